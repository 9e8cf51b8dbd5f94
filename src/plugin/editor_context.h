// The state of one editor window: the player it is linked to. Every command of
// the plugin is an operation of the context of the editor it runs in.
#pragma once

#include "../commands/timing_pass_memory.h"
#include "../platform/com_ref.h"
#include "../player/player_kind.h"
#include "../platform/host_text.h"
#include "../script/timestamp.h"

#include <optional>
#include <vector>

class EditorContext {
public:
    // Attached when not 0; the other three fields are then set too.
    DWORD playerProcessId = 0;
    ComRef<IMediaControl> mediaControl;
    ComRef<IMediaSeeking> mediaSeeking;  // ends first: members end in reverse order
    HWND playerWindow = nullptr;
    // The start times a follow step's walk read, kept for its fallback and
    // reused by the next step.
    std::vector<Timestamp> followStarts;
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
    // With an amount: Shift's scope menu and walk without the dialog.
    bool shiftTimes(std::optional<Timestamp> amount = std::nullopt);
    void changeDuration();
    bool showPhraseMenu();
    void splitLineTimed();
    void splitLine();
    void joinNextLine();
    void moveLineUp();
    void moveLineDown();
    void editPhrases();
    void extractSharedPhrases();

    // Timing tools (commands/), and what they keep for this editor.
    bool syncByTwoLines();
    void snapToNextLine();
    void goToNextOverlap();
    void showReadingSpeed();
    void goToNextTooFast();
    bool repeatLastShift();
    void loadKeyframes();
    bool runTimingPass();  // false when its scope menu was cancelled
    // The reading limit, asked with the limit so far; kept when typed. -1 on Esc or a bad entry.
    long long askSpeedLimit(const HostChar *title, const char *topic);

    struct SyncPoint {
        int line = 0;
        Timestamp oldStart = 0, newStart = 0;
    };
    std::optional<SyncPoint> syncFirstPoint;               // until the second point uses it
    std::optional<Timestamp> lastShift;                    // the amount of this editor's last Shift
    static constexpr long long kDefaultSpeedLimit = 1500;  // 15 characters per second
    long long snapGap = 0;                                 // hundredths of a second
    std::optional<long long> speedLimit;  // hundredths of a character per second, once typed
    KeyframeMemory keyframes;             // the list loaded into this editor
    PassMemory passMemory;                // the timing pass's fields as last run
};
