// What the editing fuzzer does around the commands: the block, the answers to
// queue for menus and dialogs, key events, and the player's own life.
#pragma once

#include "edit_script.h"
#include "fuzz_support.h"

#include "far_host.h"
#include "players.h"
#include "commands/player_commands.h"

#include <string>
#include <vector>

namespace edit_steps {

inline const char *const kTimeTexts[] = {
    " 0:00:02.00", "-0:00:02.00", "-0:00:05.00", " 0:00:00.00", "0:00:10.00",
    "0:00:01.00",  "0:00:0 .00",  "-9:99:99.99", "9:59:59.99",  "",
    "-",           " 0:60:00.00",
};

inline std::string_view pickTimeText(FuzzedDataProvider &in)
{
    return edit_script::pick(in, kTimeTexts);
}

inline void select(FuzzedDataProvider &in, EditorModel &editor)
{
    const int last = static_cast<int>(editor.lines.size()) - 1;
    const int kind = in.ConsumeIntegralInRange(0, 2);
    if (kind == 0) {
        editor.selectNone();
        return;
    }
    const int l1 = in.ConsumeIntegralInRange(0, last), l2 = in.ConsumeIntegralInRange(l1, last);
    const int p1 = in.ConsumeIntegralInRange(0, 60), p2 = in.ConsumeIntegralInRange(0, 60);
    if (kind == 1)
        editor.selectStream(l1, p1, l2, p2);
    else
        editor.selectColumn(l1, p1, l2, p2);
}

// Typing and clicking in the time dialog, then Enter or Esc.
inline std::vector<DialogStep> timeDialog(FuzzedDataProvider &in)
{
    std::vector<DialogStep> steps;
    for (int i = in.ConsumeIntegralInRange(0, 4); i > 0; --i) {
        DialogStep s{};
        if (in.ConsumeBool()) {
            s.kind = DialogStep::Type;
            s.item = 1 + 2 * in.ConsumeIntegralInRange(0, 2);  // the three boxes
            s.text = in.ConsumeBool() ? std::string(pickTimeText(in))
                                      : edit_script::hostBytes(in.ConsumeRandomLengthString(14));
        } else {
            s.kind = DialogStep::Click;
            s.item = in.ConsumeIntegralInRange(6, 7);
        }
        steps.push_back(std::move(s));
    }
    DialogStep end{};
    end.kind = in.ConsumeBool() ? DialogStep::Accept : DialogStep::Cancel;
    steps.push_back(end);
    return steps;
}

// Rewriting rows of the phrase editor (a long row now and then), then Enter or Esc.
inline std::vector<DialogStep> phraseRows(FuzzedDataProvider &in)
{
    std::vector<DialogStep> steps;
    for (int i = in.ConsumeIntegralInRange(0, 4); i > 0; --i) {
        DialogStep s{};
        s.kind = DialogStep::Type;
        s.item = in.ConsumeIntegralInRange(0, 4);
        s.text = in.ConsumeBool() ? edit_script::text(in)
                                  : std::string(in.ConsumeIntegralInRange(0, 600), 'x');
        steps.push_back(std::move(s));
    }
    DialogStep end{};
    end.kind = in.ConsumeBool() ? DialogStep::Accept : DialogStep::Cancel;
    steps.push_back(end);
    return steps;
}

inline INPUT_RECORD keyEvent(FuzzedDataProvider &in)
{
    INPUT_RECORD rec{};
    const int kind = in.ConsumeIntegralInRange(0, 2);
    rec.EventType = kind == 2 ? MOUSE_EVENT : in.ConsumeBool() ? KEY_EVENT : 0x8001;
    const DWORD state =
        (in.ConsumeBool() ? SCROLLLOCK_ON : 0) | in.ConsumeIntegralInRange<DWORD>(0, 0x1F);
    if (rec.EventType == MOUSE_EVENT) {
        rec.Event.MouseEvent.dwControlKeyState = state;
        return rec;
    }
    rec.Event.KeyEvent.bKeyDown = in.ConsumeBool();
    rec.Event.KeyEvent.wVirtualKeyCode = kind == 0 ? 0 : VK_F2;
    rec.Event.KeyEvent.dwControlKeyState = state;
    return rec;
}

inline PlayerOptions playerA(FuzzedDataProvider &in)
{
    PlayerOptions o;
    o.name = o.title = "A";
    o.position = in.ConsumeIntegralInRange<std::int64_t>(0, 7) * 5000000;
    o.state = static_cast<PlayerState>(in.ConsumeIntegralInRange(0, 2));
    o.interfaces = static_cast<PlayerInterfaces>(in.ConsumeIntegralInRange(0, 3));
    return o;
}

struct PlayerA {
    bool started = false, alive = false;
};

// Starts player A and picks it in the Attach menu (item 2, after "no player" and the separator).
inline void attach(FuzzedDataProvider &in, Players &players, FarHost &host, PlayerLink &link,
                   PlayerA &player)
{
    players.start(playerA(in));
    player.started = player.alive = true;
    host.menuAnswers.push_back(2);
    attachPlayer(link);
    host.menuAnswers.clear();
    host.failures.clear();
    host.clearRecords();
}

// The player's user plays, pauses or seeks, or the player quits.
inline void playerEvent(FuzzedDataProvider &in, Players &players, PlayerA &player)
{
    if (!player.alive) return;
    if (in.ConsumeIntegralInRange(0, 3) == 0) {
        players.quit("A");
        player.alive = false;
        return;
    }
    players.set("A", in.ConsumeIntegralInRange<std::int64_t>(0, 7) * 5000000,
                static_cast<PlayerState>(in.ConsumeIntegralInRange(0, 2)));
}

// What the host recorded as failures: answers that did not fit what the
// command showed are the fuzzer's doing; anything else is the plugin's.
inline void requireSoundHost(const FarHost &host)
{
    static const std::string_view answerTrouble[] = {
        "unexpected ", "unused answer", "menu ", "item ", "the dialog ",
    };
    for (const std::string &failure : host.failures) {
        bool ours = false;
        for (std::string_view prefix : answerTrouble) ours = ours || failure.starts_with(prefix);
        if (!ours) {
            std::fprintf(stderr, "host failure: %s\n", failure.c_str());
            std::abort();
        }
    }
}

inline void requireReleased(Players &players, const PlayerA &player)
{
    if (!player.started) return;
    const std::optional<int> refs = players.refs("A", true);
    FUZZ_REQUIRE(refs.value_or(0) == 0);
}

}  // namespace edit_steps
