// The follow index never lies: random edits (typed, pasted, lines inserted
// and deleted behind the plugin's back, the plugin's own commands, FAR 3's
// undo, a macro's late report on FAR 1.7x) mixed with follow steps, each step's
// answer checked against a walk over the same text. Built once per interface
// (follow_property_far1, follow_property_far3), the plugin driven through its
// entry points as the emulated FAR drives it.
//
//   follow_property_farN [FIRST_SEED [LAST_SEED]]     (default 1 to 40)
#include "far_host.h"
#include "plugin_binding.h"
#include "players.h"

#include "commands/commands.h"
#include "plugin/editor_registry.h"
#include "script/dialogue_line.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Ten million units make a second, so this grid is coarse enough for random lines to share starts
// and ends often.
constexpr Timestamp kHalfSecond = 5000000;

// One seeded run, holding the host, the plugin's entry points, one player and one editor. start()
// brings them up, then run() mixes edits, seeks and commands with steps, and step() holds the
// plugin's cursor against walkAnswer(), which reads the text afresh. Every random choice comes
// from the one generator, so a seed replays its run, and an added or reordered draw changes what
// each seed covers. The host's callbacks capture this, so a Case must stay where it was built.
struct Case {
    std::mt19937 random;
    FarHost host;
    const PluginEntryPoints &plugin;
    std::unique_ptr<Players> players = makePlayers();
    EditorModel *editor = nullptr;
    Timestamp position = 0;
    std::vector<std::string> log;

    Case(unsigned seed, const PluginEntryPoints &p) : random(seed), plugin(p) {}

    // Gives 0 to n - 1; n must be above zero, so callers that pass lines() rely on the editor
    // holding at least one line.
    int below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
    bool far3() const { return plugin.generation == FarGeneration::Far3; }
    int lines() const { return static_cast<int>(editor->lines.size()); }

    // The string is built from the length, since formatTime is given the bounds of the buffer and
    // no room for a terminator.
    std::string time(Timestamp t)
    {
        char text[kTimeTextLength];
        formatTime(t, text, text + kTimeTextLength);
        return {text, kTimeTextLength};
    }
    // Times on a grid of half seconds, so that lines meet, overlap and tie.
    std::string line()
    {
        // Start and end are drawn apart, 0 to 9.5 s and 0 to 10.5 s, so a line may end at or
        // before its start. One from 5 s to 3 s holds no position, yet at 4 s it can still be the
        // next line to start.
        const Timestamp start = below(20) * kHalfSecond, end = below(22) * kHalfSecond;
        const std::string times = time(start) + "," + time(end);
        // Five draws in eight give an ordinary line. The others give a comment with the same
        // fields, a section heading, and a Dialogue line whose start is well formed but whose end
        // has a letter among its digits.
        switch (below(8)) {
        case 0: return "Comment: 0," + times + ",Default,,0000,0000,0000,,Note";
        case 1: return "[Events]";
        case 2: return "Dialogue: 0," + time(start) + ",0:00:0x.00,Default,,0000,0000,0000,,Bad";
        default: return "Dialogue: 0," + times + ",Default,,0000,0000,0000,,Line";
        }
    }

    // FAR 1.7x draws the editor, reporting a change since the last drawing.
    void draw()
    {
        // FAR 3 needs no drawing here: its changes reach the plugin through the far3Change
        // callback that start() installs.
        if (!far3()) host.draw(*editor);
    }

    void input(INPUT_RECORD record)
    {
        if (far3()) {
            far3::ProcessEditorInputInfo info{};
            info.StructSize = sizeof info;
            info.Rec = record;
            plugin.far3.ProcessEditorInputW(&info);
        } else {
            plugin.ProcessEditorInput(&record);
        }
    }

    // The text is set before the plugin gets its startup information and before the change
    // callbacks exist, so the first lines are not reported as edits. The plugin has to learn them
    // by reading the editor.
    void start()
    {
        editor = &host.openEditor(1);
        std::vector<std::string> texts(static_cast<std::size_t>(1 + below(24)));
        for (std::string &t : texts) t = line();
        editor->setLines(texts);
        editor->windowHeight = 1 + below(30);
        if (far3()) {
            // The plugin is asked for its GUID first, because the startup information made for it
            // is built from that GUID.
            far3::GlobalInfo global{};
            global.StructSize = sizeof global;
            plugin.far3.GetGlobalInfoW(&global);
            const far3::PluginStartupInfo info = host.startupInfo3(plugin.modulePath, global.Guid);
            plugin.far3.SetStartupInfoW(&info);
            host.far3Change = [this](int id, far3::EDITOR_CHANGETYPE type, int line) {
                far3::EditorChange change{sizeof change, type, line};
                event3(far3::EE_CHANGE, id, &change);
            };
            event3(far3::EE_GOTFOCUS, 1, nullptr);
        } else {
            const PluginStartupInfo info = host.startupInfo(plugin.modulePath);
            plugin.SetStartupInfo(&info);
            // FAR 1.7x passes the redraw's kind as a number in the pointer argument, hence the
            // cast by way of intptr_t.
            host.far1Redraw = [this](int param) {
                plugin.ProcessEditorEvent(
                    EE_REDRAW, reinterpret_cast<void *>(static_cast<std::intptr_t>(param)));
            };
        }
        // The player must be running and the answers queued before open(): the menu reads both
        // during the call, and open() drops whatever answers are left.
        PlayerOptions a;
        a.name = a.title = "A";
        a.state = PlayerState::Running;
        players->start(a);
        host.menuAnswers = {0, 2};  // Attach, the first player
        open();
        // FAR 1.7x's idle record in step() has no control keys set, so among the records sent only
        // this one and the typed 'x' say that Scroll Lock is on.
        INPUT_RECORD mouse{};
        mouse.EventType = MOUSE_EVENT;
        mouse.Event.MouseEvent.dwControlKeyState = SCROLLLOCK_ON;
        input(mouse);
    }

    void event3(int event, int id, void *param)
    {
        far3::ProcessEditorEventInfo info{};
        info.StructSize = sizeof info;
        info.Event = event;
        info.Param = param;
        info.EditorID = id;
        plugin.far3.ProcessEditorEventW(&info);
    }

    // Opens the plugin from the editor as its menu would, using the first GUID of the plugin's own
    // menu on FAR 3. Answers must be queued beforehand; with none queued this is the cancelled
    // menu that run() uses.
    void open()
    {
        if (far3()) {
            far3::PluginInfo info{};
            info.StructSize = sizeof info;
            plugin.far3.GetPluginInfoW(&info);
            far3::OpenInfo open{};
            open.StructSize = sizeof open;
            open.OpenFrom = far3::OPEN_EDITOR;
            open.Guid = &info.PluginMenu.Guids[0];
            plugin.far3.OpenW(&open);
        } else {
            plugin.OpenPlugin(OPEN_EDITOR, 0);
            editor->textChanged = true;  // FAR's mark after any command
        }
        draw();
        // An answer left unused would otherwise be taken by a later command's menu or dialog.
        host.menuAnswers.clear();
        host.dialogAnswers.clear();
        host.inputAnswers.clear();
    }

    // What a walk from the top finds at the player's position; -1: nothing.
    int walkAnswer() const
    {
        const std::vector<std::string> texts = editor->texts();
        // Both times must be readable for a line to count. s and e may hold an earlier line's
        // values after a false result, so the callers test the result before they compare.
        auto timesOf = [](const std::string &text, Timestamp &s, Timestamp &e) {
            if (!isDialogueLine(text)) return false;
            s = readStartTime(text);
            e = readEndTime(text);
            return s != kNoTime && e != kNoTime;
        };
        Timestamp s, e;
        // A line holds its start but not its end, and where lines overlap the topmost wins.
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (timesOf(texts[i], s, e) && s <= position && position < e)
                return static_cast<int>(i);
        // With no line at the position, the answer is the first in text order that starts later,
        // not the one that starts soonest. At 4 s, with lines from 6 s and then from 5 s, it is
        // the line from 6 s.
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (timesOf(texts[i], s, e) && position < s) return static_cast<int>(i);
        return -1;
    }

    // One follow step: FAR 1.7x's idle event or FAR 3's tick; or, untrusted,
    // a keyless event that is not the idle one.
    bool step(bool idle)
    {
        // Both values are taken before the event, which may move the cursor: the old line is the
        // right answer when the walk finds nothing.
        const int expected = walkAnswer();
        const int before = editor->curLine;
        if (!idle) {
            INPUT_RECORD key{};
            key.EventType = KEY_EVENT;
            key.Event.KeyEvent.bKeyDown = TRUE;
            key.Event.KeyEvent.uChar.AsciiChar = 'x';
            key.Event.KeyEvent.dwControlKeyState = SCROLLLOCK_ON;
            input(key);
        } else if (far3()) {
            plugin.far3.synchroPeriod();
            // Delivers as many synchro events as the plugin asked for during the tick. With no
            // request nothing is delivered, and the cursor must then already be on the wanted
            // line.
            for (int n = host.takeSynchroRequests(); n > 0; --n) {
                far3::ProcessSynchroEventInfo info{};
                info.StructSize = sizeof info;
                info.Event = far3::SE_COMMONSYNCHRO;
                plugin.far3.ProcessSynchroEventW(&info);
            }
        } else {
            INPUT_RECORD none{};
            none.EventType = KEY_EVENT;
            input(none);
        }
        const int seen = editor->curLine;
        const int want = expected >= 0 ? expected : before;
        if (seen == want) return true;
        std::printf("step %s at %s: the walk finds line %d, the cursor went to %d (was %d)\n",
                    idle ? "on the idle event" : "on another event", time(position).c_str(),
                    expected, seen, before);
        return false;
    }

    // Changes the text through the host, not through a plugin command. Each branch must log one
    // entry, because the macro case in run() appends to the last one.
    void behind()
    {
        const int n = lines(), kind = below(4);
        // A lone line is never deleted: the draw turns into a paste, so that below(lines()) keeps
        // a positive argument.
        if (kind == 0 || n == 1) {
            const int at = below(n + 1);
            // The count, 1 to 3, is drawn once. Each line goes in at the same index, so the last
            // one made ends up on top.
            for (int k = 1 + below(3); k > 0; --k)  // a paste: several lines at once
                host.changeBehind(*editor, FarHost::Behind::Insert, at, line());
            log.push_back("paste at " + std::to_string(at));
        } else if (kind == 1) {
            const int at = below(n);
            host.changeBehind(*editor, FarHost::Behind::Remove, at);
            log.push_back("delete " + std::to_string(at));
        } else if (kind == 2) {
            const int at = below(n);
            host.changeBehind(*editor, FarHost::Behind::Replace, at, line());
            log.push_back("replace " + std::to_string(at));
        } else {
            // A key typed into a line: a time's digit, or any other character.
            const int at = below(n);
            std::string text = editor->lines[static_cast<std::size_t>(at)].text;
            const std::size_t pos =
                text.empty() ? 0 : static_cast<std::size_t>(below(static_cast<int>(text.size())));
            // Overwriting keeps the length, while an insertion moves the rest of the line along,
            // and a comma among the fields shifts those after it. An empty line can only take an
            // insertion.
            if (!text.empty() && below(2))
                text[pos] = static_cast<char>('0' + below(10));
            else
                text.insert(pos, 1, below(2) ? ',' : 'D');
            host.changeBehind(*editor, FarHost::Behind::Replace, at, text);
            log.push_back("type into " + std::to_string(at));
        }
    }

    // Calls a command directly, with the player and memory the registry holds for editor 1, so it
    // bypasses the menu and the change mark that open() sets.
    void command()
    {
        editor->setCursor(below(lines()), below(70));
        EditorData &data = editorRegistry.lookup(1);
        const int which = below(6);
        // Logged before the call, since the command may move the cursor or throw.
        log.push_back("command " + std::to_string(which) + " at " +
                      std::to_string(editor->curLine));
        try {
            switch (which) {
            case 0: splitLine(); break;
            case 1: splitLineTimed(data.player, data.memory); break;
            case 2: joinNextLine(); break;
            case 3: moveLineUp(); break;
            case 4: moveLineDown(); break;
            default:
                host.menuAnswers = {below(4)};  // the scope
                // Shifts by -1 s to +1 s in half seconds, zero included, so shifted times stay on
                // the grid.
                shiftTimes(data.memory, data.player,
                           static_cast<Timestamp>(below(5) - 2) * kHalfSecond);
            }
        } catch (const std::exception &) {
            // A time the formatter refuses leaves the text as it was.
        }
        // A random command may well be refused, so its failures are dropped, not counted against
        // the run.
        host.menuAnswers.clear();
        host.failures.clear();
    }

    bool run(int operations)
    {
        start();
        // Without this check a failed attachment would show up later as a wrong step, hiding the
        // cause.
        if (!editorRegistry.lookup(1).player.attached()) {
            std::printf("the player was not attached: no step would follow it\n");
            return false;
        }
        for (int i = 0; i < operations; ++i) {
            // Of twenty draws, six are idle steps, one another event, three seeks, four edits
            // behind the plugin, two commands, one a cursor move, one an undo or a macro, and two
            // a cancelled menu.
            const int op = below(20);
            bool ok = true;
            if (op < 6) {
                ok = step(true);
            } else if (op < 7) {
                ok = step(false);
            } else if (op < 10) {
                // Reaches 11.5 s, past the last end line() can write, so that some walks find
                // nothing. A third of the positions lie one unit off the grid, finer than the
                // hundredths in a line's text.
                position = below(24) * kHalfSecond + (below(3) == 0 ? 1 : 0);
                // The player must be given the same position the walk reads, or the two answers
                // would be for different times.
                players->set("A", position, std::nullopt);
                log.push_back("seek " + time(position));
            } else if (op < 14) {
                behind();
                draw();
            } else if (op < 16) {
                command();
                draw();
            } else if (op < 17) {
                editor->setCursor(below(lines()), 0);
            } else if (op < 18 && far3()) {
                far3::EditorUndoRedo undo{};
                undo.StructSize = sizeof undo;
                undo.Command = far3::EUR_UNDO;
                host.far3Editor(*editor).control(far3::ECTL_UNDOREDO, 0, &undo);
                log.push_back("undo");
            } else if (op < 18) {
                // A macro: its changes come before its keys, FAR's drawing after them.
                behind();
                log.back() += " in a macro";
                // The step comes before the drawing, so the plugin must answer for text whose
                // change no redraw has reported yet.
                ok = step(false);
                draw();
            } else {
                open();  // a command that changes nothing: the main menu cancelled
                log.push_back("menu");
            }
            if (!ok) {
                for (const std::string &entry : log) std::printf("  %s\n", entry.c_str());
                for (const std::string &text : editor->texts())
                    std::printf("  | %s\n", text.c_str());
                return false;
            }
            // Added after each operation that did not fail, whether or not it was a step.
            log.push_back("step ok");
        }
        if (far3()) {
            far3::ExitInfo info{sizeof info, nullptr};
            plugin.far3.ExitFARW(&info);
        } else {
            plugin.ExitFAR();
        }
        return true;
    }
};

}  // namespace

int main(int argc, char **argv)
{
    const unsigned first = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 1;
    const unsigned last = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 40;
    int failed = 0;
    for (unsigned seed = first; seed <= last; ++seed) {
        // Each seed gets a fresh plugin, so no registry or index state passes from one to the
        // next. The Case lives inside the callback and is gone before the plugin is released.
        const Verdict v =
            runWithFreshPlugin(defaultPluginPath(), [seed](const PluginEntryPoints &p) {
                Case c(seed, p);
                return c.run(120)
                           ? Verdict{}
                           : Verdict{Verdict::Failed, 0, "a step's answer was not the walk's"};
            });
        if (v.kind != Verdict::Passed) {
            std::printf("seed %u: FAIL %s\n", seed, v.text.c_str());
            ++failed;
        }
    }
    std::printf("%u seeds, %d failed\n", last - first + 1, failed);
    return failed ? 1 : 0;
}
