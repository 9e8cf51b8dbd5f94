// Message numbers of the language files (CuewrightEng.lng, CuewrightRus.lng):
// the only place where the numbers appear.
#pragma once

enum MessageId : int {
    MTitle,             // main menu title
    MAttach,
    MPause,
    MSeek,
    MPhrase,
    MStyle,
    MTiming,
    MAttachTitle,
    MNoPlayer,          // Attach menu: detach / no player
    MSeekTitle,
    MSeekStart,
    MSeekEnd,
    MFrameBack,         // player command 892
    MFrameForward,      // player command 891
    MSeekTyped,
    MSeekInputTitle,
    MSeekInputPrompt,
    MPhraseTitle,
    MEditPhrases,
    MSplitTimed,
    MSplit,
    MJoin,
    MExtractShared,
    MMoveUp,
    MMoveDown,
    MStyleTitle,
    MTimingTitle,
    MSetStart,
    MSetEnd,
    MShift,
    MDuration,
    MShiftTitle,
    MShiftLine,
    MShiftBlock,
    MShiftFromCursor,
    MShiftFile,
    MReserved36,        // kept so the numbers stay those of earlier language files
    MReserved37,
    MShiftBy,           // time dialog labels
    MChangeBy,
    MStartTime,
    MEndTime,
    MDurationTime,
    MReserved43,
    MReserved44,
    MPlayerNoPosition,  // a command needs the player's position and gets none
    MPlayerUnreachable, // a chosen player's graph cannot be reached: two lines
    MPlayerNotAttached,
    MessageCount
};
