// The runner's verdicts, driven through a small stand-in plugin: what passes,
// and where and how what fails is reported.
#include "scenario_runner.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

PluginStartupInfo fakeInfo;
// A copy of the last record delivered, so a test can still read it after run() has returned.
INPUT_RECORD lastInput;
// Counts across runs; run() does not zero it, so a test that checks it must do so first.
int exits = 0;

// The stand-in: a two-item menu; item 1 writes the cursor line, item 0 reports an error.
void WINAPI fakeSetStartupInfo(const PluginStartupInfo *info) { fakeInfo = *info; }
void WINAPI fakeGetPluginInfo(PluginInfo *info)
{
    // Static because info carries the pointer out of this function.
    static const char *const strings[] = {"Fake"};
    *info = PluginInfo{};
    info->Flags = PF_EDITOR;
    info->PluginMenuStrings = strings;
    info->PluginMenuStringsNumber = 1;
}
HANDLE WINAPI fakeOpenPlugin(int, std::intptr_t)
{
    // Zeroed, so item 0 carries no flag and reads as plain; only item 1 is checked.
    FarMenuItem items[2]{};
    std::strcpy(items[0].Text, "one");
    std::strcpy(items[1].Text, "two");
    items[1].Checked = 1;
    // A cancelled menu gives an index that matches neither branch, so nothing is written and no
    // box appears.
    const int chosen = fakeInfo.Menu(fakeInfo.ModuleNumber, -1, -1, 0, FMENU_WRAPMODE, "Fake",
                                     nullptr, "Top", nullptr, nullptr, items, 2);
    if (chosen == 0) {
        // The first line is the box's title and the second its text, hence "Error" "boom" in the
        // expected reports.
        const char *lines[] = {"Error", "boom"};
        fakeInfo.Message(fakeInfo.ModuleNumber, FMSG_WARNING | FMSG_MB_OK, nullptr, lines, 2, 0);
    } else if (chosen == 1) {
        // Line -1 is the cursor's line, and 6 is the length of "chosen".
        EditorSetString set{-1, "chosen", nullptr, 6};
        fakeInfo.EditorControl(ECTL_SETSTRING, &set);
    }
    // This is the -1 that `expect result -1` sees after `open`.
    return INVALID_HANDLE_VALUE;
}
int WINAPI fakeProcessEditorEvent(int, void *) { return 0; }
int WINAPI fakeProcessEditorInput(const INPUT_RECORD *rec)
{
    lastInput = *rec;
    // `expect result 1` sees this value after a key or a mouse event.
    return 1;
}
void WINAPI fakeExitFAR() { ++exits; }

// Nothing is caught here, so a scenario's mistakes have to come back as a Verdict; an exception
// would end the calling test instead.
Verdict run(const std::string &text)
{
    PluginEntryPoints plugin{fakeSetStartupInfo,     fakeGetPluginInfo,      fakeOpenPlugin,
                             fakeProcessEditorEvent, fakeProcessEditorInput, fakeExitFAR,
                             "C:\\fake.dll",         FarGeneration::Far1,    {}};
    const Scenario scenario = parseScenario("fake.scn", text);
    ScenarioRunner runner(scenario, plugin, RunnerOptions{});
    return runner.run();
}

}  // namespace

TEST(ScenarioRunner, PassesWhatHolds)
{
    exits = 0;
    // Item 1 is chosen first and writes the line; the second `open` chooses item 0 and raises the
    // box. Each group of expectations therefore follows the action it describes.
    const Verdict v =
        run("editor\ntext\nfirst\tline\nend\n"
            "menu 1\nopen\n"
            "expect result -1\nexpect menus 1\nexpect menu 1 title=\"Fake\" help=Top count=2\n"
            "expect item 1 1 \"two\" checked\nexpect item 1 0 \"one\" plain\n"
            "expect line 0 \"chosen\"\nexpect writes 1\nexpect noerror\n"
            "menu 0\nopen\nexpect error \"boom\"\n"
            "expect messages 1\nexpect message \"boom\" title=\"Error\"\n"
            "key F2\nexpect result 1\n");
    EXPECT_EQ(v.kind, Verdict::Passed) << v.line << ": " << v.text;
    // The scenario has no `exit` step, so the one call comes from the runner itself.
    EXPECT_EQ(exits, 1) << "FAR's exit ends every run";
}

TEST(ScenarioRunner, FailsAtTheLineWithWhatWasExpectedAndSeen)
{
    struct Case {
        const char *scenario;
        int line;
        const char *text;
    };
    // Writes count for the latest action alone: after `menu 1`, `open`, `menu cancel`, `open`, the
    // count is 0 although the first `open` wrote a line.
    const Case cases[] = {
        {"editor\nopen\n", 2, "unexpected menu \"Fake\""},
        {"editor\nmenu 1\nmenu 0\nopen\n", 3, "unused answer: no window took it"},
        {"editor\nmenu 1\n", 2, "unused answer: no action followed it"},
        {"editor\nmenu 5\nopen\n", 3, "menu \"Fake\": item 5 does not exist (2 items)"},
        {"editor\nmenu 1\nopen\nexpect line 0 \"x\"\n", 4,
         "expected line 0 \"x\", seen \"chosen\""},
        {"editor\nmenu 1\nopen\nexpect item 1 1 \"two\" plain\n", 4,
         "expected item 1 plain, seen checked"},
        {"editor\nmenu 0\nopen\nexpect noerror\n", 4,
         "expected no error box, seen an error box \"boom\""},
        {"editor\nmenu cancel\nopen\nexpect error \"boom\"\n", 4,
         "expected an error box \"boom\", seen none"},
        {"editor\nmenu cancel\nopen\nexpect menu 2\n", 4, "expected menu 2, seen 1 menus"},
        {"editor\ncursor 1 0\n", 2, "the cursor goes on one of the 1 lines"},
        {"open\n", 1, "no editor is open"},
        {"editor\nexit\nopen\n", 3, "the plugin has had ExitFAR"},
        {"editor\nmenu 0\nopen\nexpect message \"bang\"\n", 4,
         "expected a message box \"bang\", seen a box \"Error\" \"boom\""},
        {"editor\nmenu 0\nopen\nexpect message \"boom\" title=\"Fake\"\n", 4,
         "expected a message box \"Fake\" \"boom\", seen a box \"Error\" \"boom\""},
        {"editor\nmenu cancel\nopen\nexpect messages 1\n", 4, "expected 1 message boxes, seen 0"},
        {"editor\nmenu 1\nopen\nexpect writes 2\n", 4, "expected line writes 2, seen 1"},
        {"editor\nmenu 1\nopen\nmenu cancel\nopen\nexpect writes 1\n", 6,
         "expected line writes 1, seen 0"},
        {"player A kind=vlc\n", 1, "expected mpc, mpc-hc, mpc-be or mpv, not `vlc`"},
        {"player A address=12\n", 1, "address has 8 or 16 digits"},
        {"player A\nset A kind=mpc-be\n", 2, "`set` changes only position, state and fault"},
    };
    for (const Case &c : cases) {
        const Verdict v = run(c.scenario);
        EXPECT_EQ(v.kind, Verdict::Failed) << c.scenario;
        EXPECT_EQ(v.line, c.line) << c.scenario;
        EXPECT_EQ(v.text, c.text) << c.scenario;
    }
}

TEST(ScenarioRunner, BuildsKeyEventsAsTheConsoleDoes)
{
    struct Case {
        const char *line;
        WORD type, virtualKey, scanCode;
        char character;
        DWORD state;
        BOOL down;
    };
    // A letter's key code is the capital whatever the modifiers, while the character follows them:
    // `a` with shift gives 'A', with ctrl gives 1, the letter's place in the alphabet. Function
    // keys carry character 0.
    const Case cases[] = {
        {"key F2", KEY_EVENT, 0x71, 0x3C, 0, 0, TRUE},
        {"key F12 shift ctrl alt", KEY_EVENT, 0x7B, 0x58, 0,
         SHIFT_PRESSED | LEFT_CTRL_PRESSED | LEFT_ALT_PRESSED, TRUE},
        {"key a shift", KEY_EVENT, 'A', 0x1E, 'A', SHIFT_PRESSED, TRUE},
        {"key a ctrl", KEY_EVENT, 'A', 0x1E, 1, LEFT_CTRL_PRESSED, TRUE},
        {"key 0", KEY_EVENT, '0', 0x0B, '0', 0, TRUE},
        {"key Enter up", KEY_EVENT, 0x0D, 0x1C, '\r', 0, FALSE},
        // FAR's idle record: every field zero.
        {"key none", KEY_EVENT, 0, 0, 0, 0, FALSE},
        {"key none scrolllock type=0x8001", 0x8001, 0, 0, 0, SCROLLLOCK_ON, FALSE},
    };
    for (const Case &c : cases) {
        std::vector<Token> args = tokenize(c.line);
        // keyEvent takes only what follows the word `key`.
        args.erase(args.begin());
        const INPUT_RECORD r = keyEvent(args);
        EXPECT_EQ(r.EventType, c.type) << c.line;
        EXPECT_EQ(r.Event.KeyEvent.wVirtualKeyCode, c.virtualKey) << c.line;
        EXPECT_EQ(r.Event.KeyEvent.wVirtualScanCode, c.scanCode) << c.line;
        EXPECT_EQ(r.Event.KeyEvent.uChar.AsciiChar, c.character) << c.line;
        EXPECT_EQ(r.Event.KeyEvent.dwControlKeyState, c.state) << c.line;
        EXPECT_EQ(r.Event.KeyEvent.bKeyDown, c.down) << c.line;
    }
    // In turn: no key at all, a function key past F12, two letters as one key, and an unknown
    // modifier. The bare `key` leaves an empty list, which must throw too.
    for (const char *bad : {"key", "key F13", "key ab", "key F1 wobble"}) {
        std::vector<Token> args = tokenize(bad);
        args.erase(args.begin());
        EXPECT_THROW(keyEvent(args), ScenarioError) << bad;
    }
    // The mouse record is checked by way of a whole run: fakeProcessEditorInput stores it in
    // lastInput and returns the 1 expected here.
    const Verdict v = run("editor\nmouse scrolllock\nexpect result 1\n");
    EXPECT_EQ(v.kind, Verdict::Passed) << v.text;
    EXPECT_EQ(lastInput.EventType, MOUSE_EVENT);
    EXPECT_EQ(lastInput.Event.MouseEvent.dwControlKeyState, DWORD(SCROLLLOCK_ON));
}
