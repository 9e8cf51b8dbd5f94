// Message numbers of the language files (CuewrightEng.lng, CuewrightRus.lng):
// the only place where the numbers appear.
#pragma once

enum MessageId : int {
    MTitle,  // main menu title
    MAttach,
    MPause,
    MSeek,
    MPhrase,
    MStyle,
    MTiming,
    MAttachTitle,
    MNoPlayer,  // Attach menu: detach / no player
    MSeekTitle,
    MSeekStart,
    MSeekEnd,
    MFrameBack,     // player command 892
    MFrameForward,  // player command 891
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
    MReserved36,  // kept so the numbers stay those of earlier language files
    MReserved37,
    MShiftBy,  // time dialog labels
    MChangeBy,
    MStartTime,
    MEndTime,
    MDurationTime,
    MReserved43,
    MReserved44,
    MPlayerNoPosition,   // a command needs the player's position and gets none
    MPlayerUnreachable,  // a chosen player's graph cannot be reached: two lines
    MPlayerNotAttached,
    MErrorTitle,      // the title of a box that says why a command did nothing
    MEndBeforeStart,  // Duration on a line whose end is before its start
    MSyncTwoLines,    // Timing menu, appended: the timing tools
    MSnapToNext,
    MNextOverlap,
    MReadingSpeed,
    MNextTooFast,
    MRepeatShift,
    MSyncTitle,  // Sync by two lines
    MSyncFirstTitle,
    MSyncSecondTitle,
    MSyncPrompt,
    MSyncFirstKept,
    MSyncThenSecond,
    MSyncScopeTitle,
    MSyncSameLine,
    MSyncSameStart,
    MSyncReversed,
    MSyncStartAgain,
    MSnapTitle,  // Snap end to next line
    MSnapPrompt,
    MNoNextLine,
    MSnapBeforeStart,
    MOverlapTitle,  // Next overlap
    MNoOverlap,
    MSpeedTitle,  // Reading speed; %s stands for a figure
    MSpeedPrompt,
    MSpeedCharacters,
    MSpeedDuration,
    MSpeedRate,
    MSpeedNoTime,
    MSpeedShortest,
    MSpeedOverLimit,
    MTooFastTitle,  // Next line too fast
    MNoFastLine,
    MNotATime,  // Entries that do not read
    MNotANumber,
    MOriginal,  // time dialog buttons: back to no change, take the player's position
    MCurrent,
    MMpvPipeItem,  // Attach menu, appended: mpv by the name of its pipe
    MMpvPipeTitle,
    MMpvPipePrompt,
    MMpvBadName,
    MMpvNameRule,
    MMpvNoPipe,
    MMpvStartHint,
    MMpvNoAnswer,  // the pipe broke under a command: one line, then the pipe's name
    MMpvClosed,
    MMpvUnreadable,
    MMpvReloadRefused,  // F2 with mpv: two lines
    MMpvReloadFileOnly,
    MMpvPipeRefused,  // the pipe is there, but its server refuses FAR: two lines and the name
    MMpvSameUser,
    MStartFrameEarlier,  // Timing menu, appended: the frame commands; then their boxes
    MStartFrameLater,
    MEndFrameEarlier,
    MEndFrameLater,
    MSnapFrames,
    MSnapFramesTitle,
    MFrameRateTitle,
    MFrameRatePrompt,
    MNotAFrameRate,
    MFrameRateFromPlayer,  // %s: the rate
    MPlay,                 // main menu, after Seek
    MPlayTitle,            // Play menu
    MPlayLine,
    MPlayBefore,
    MPlayAfter,
    MPlayFromStart,
    MPlayToEnd,
    MPlayLead,
    MRateHalf,
    MRateThreeQuarters,
    MRateNormal,
    MRateOneAndHalf,
    MRateDouble,
    MFrameRateItem,
    MLeadTitle,
    MLeadPrompt,
    MNotALead,
    MRateRefused,  // %s: the speed asked, then the one kept
    MNoPlayerAttached,
    MPlayerNotAnswering,
    MPlayerClosedFile,
    MLoadKeyframes,  // Timing menu, appended: keyframes and the timing pass
    MTimingPass,
    MKeyframesTitle,  // Load keyframes
    MKeyframesPrompt,
    MKeyframesUnreadable,
    MKeyframesUnknown,
    MKeyframesKnown,
    MKeyframesEmpty,
    MKeyframesKept,
    MKeyframesLoaded,
    MKeyframesBadRate,
    MPassTitle,  // Timing pass: its scope menu, then its dialog
    MPassScopeTitle,
    MPassSteps,
    MPassLeadIn,
    MPassLeadOut,
    MPassCloseGap,
    MPassStartBefore,
    MPassStartAfter,
    MPassEndBefore,
    MPassEndAfter,
    MPassRun,
    MPassCancel,
    MPassNotMs,
    MPassNoKeyframes,
    MKeyframesNoRate,    // Load keyframes: a list without a rate, and none given
    MKeyframesTitleFor,  // Load keyframes, with the player's video named
    MConfigTitle,      // the settings dialog (Plugins configuration)
    MConfigLead,
    MConfigLimit,
    MConfigGap,
    MConfigRate,
    MConfigPass,
    MConfigPipe,
    MConfigKeyframes,
    MConfigOk,
    MConfigBadValue,
    MConfigNotStored,
    MMpvSilentPipes,     // Attach: %s: how many mpv pipes did not answer in time
    MMakeKeyframes,  // Timing menu, appended: keyframes made from the video; then its menu and messages
    MMakeTitle,
    MMakeTitleFor,
    MMakeOwnKeyFrames,
    MMakeSceneChanges,
    MMakeNoVideo,
    MMakeNoTool,
    MMakeGetTool,
    MMakeCannotStart,
    MMakeNotAVideo,
    MMakeNoVideoStream,
    MMakeNoRate,
    MMakeFailed,
    MMakeReadingKeyFrames,
    MMakeFindingScenes,
    MMakeEscStops,
    MMakeStopped,
    MMakeMade,
    MMakeUnwritable,
    MSetEndNext,         // main menu, appended: Set end, then the next dialogue line
    MSetEndStartNext,
    MSeekPrevKeyframe,   // Seek menu, appended: the cuts around the player's position
    MSeekNextKeyframe,
    MSnapToScene,        // Timing menu, appended: the line on them
    MStartAtCutBefore,
    MEndAtCutAfter,
    MCutsTitle,
    MNoCutBefore,
    MNoCutAfter,
    MPassCloseOverlap,  // Timing pass, appended: the closing steps, units, styles
    MPassBias,
    MPassMinGap,
    MPassEndGap,
    MPassFrames,
    MPassPercent,
    MPassStyles,
    MPassNotBias,
    MPassMoreStyles,    // %s: how many styles the dialog has no room for
    MPassPreviewBottom, // the preview: its bottom line, the fields, the reasons
    MPassStartField,
    MPassEndField,
    MReasonLeadIn,
    MReasonLeadOut,
    MReasonGap,
    MReasonOverlap,
    MReasonCut,
    MPassPreviewMore,   // %s: the changes not listed
    MPassChanged,       // the summary: %s lines
    MPassReversed,      // %s lines, then their numbers on a line of their own
    MPassNothing,
    MSortByStart,       // Timing menu, appended: Sort by start time, then its scope menu
    MSortTitle,
    MPhrasesShown,      // phrase editor pages: %s-%s of %s phrases, then the page buttons
    MPhrasesBack,
    MPhrasesOn,
    MConfigTools,         // settings dialog, appended: FFmpeg's tools folder, then Make keyframes
    MMakeNoToolInFolder,  // without them there: the tool, then the folder
    MessageCount
};
