// The state of one editor window: the player it is linked to. Every command of
// the plugin is an operation of the context of the editor it runs in.
#pragma once

#include "../platform/com_ref.h"
#include "../player/player_kind.h"
#include "../script/timestamp.h"

#include <optional>

class EditorContext {
public:
    // Attached when not 0; the other three fields are then set too.
    DWORD playerProcessId = 0;
    ComRef<IMediaControl> mediaControl;
    ComRef<IMediaSeeking> mediaSeeking;  // ends first: members end in reverse order
    HWND playerWindow = nullptr;
    // Which command numbers playerWindow understands; set with it by Attach.
    player::Kind playerKind = player::Kind::MediaPlayerClassic;

    bool attached() const { return playerProcessId != 0; }

    // Main menu (plugin/main_menu.cpp). Sub-commands return true when done,
    // which closes the menus above them, false when cancelled.
    bool showMainMenu();
    void togglePause();

    // Styles (commands/style_menu.cpp).
    bool showStyleMenu();

    // Player link (player/).
    bool attachPlayer();
    Timestamp playerPosition();
    // For a command that cannot go on without the position: nothing, after
    // telling the user, when the player gives none (it quit, or cannot be reached).
    std::optional<Timestamp> requirePlayerPosition();
    bool showSeekMenu();
    int processInput(const INPUT_RECORD *rec);
    void followPlayback();

    // Editing commands (commands/).
    bool showTimingMenu();
    bool shiftTimes();
    void changeDuration();
    bool showPhraseMenu();
    void splitLineTimed();
    void splitLine();
    void joinNextLine();
    void moveLineUp();
    void moveLineDown();
    void editPhrases();
    void extractSharedPhrases();
};
