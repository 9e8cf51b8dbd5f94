// The runner and the emulated FAR 3 with a fake FAR 3 plugin: what FAR 3 checks
// at load, its GUIDs, its dialogs (results read before DialogFree, DN_EDITCHANGE
// after a set text), undo groups and Ctrl+Z, the synchro tick, and the files
// about one generation skipped with their reason.
#include "scenario_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using far3::FarChar;

// Drives a fake plugin made of free functions through ScenarioRunner and compares the Verdict.
// run() puts the functions into a PluginEntryPoints, parses the scenario text and plays it;
// setStartupInfo copies the host's function table into info, and open, inputBoxes and proc call
// the host back through that copy. Plain function pointers carry no state, so the switches that
// make the plugin misbehave and the results it records are globals, which SetUp puts back before a
// test.
far3::PluginStartupInfo info;
const GUID fakeGuid = {0x1234, 0x5678, 0x9abc, {1, 2, 3, 4, 5, 6, 7, 8}};
GUID pluginGuid = fakeGuid;
const GUID itemGuid = {0x1111, 0, 0, {0}};
const GUID windowGuid = {0x2222, 0, 0, {0}};
// Kept apart from pluginGuid so that a case can give Menu a foreign GUID while getGlobalInfo still
// reports the right one.
GUID menuPluginGuid = pluginGuid;  // what the fake passes to Menu
bool leaveGroupOpen = false;
bool freeDialog = true;
std::size_t messageItems = 2;  // what menu item 1's message passes
int synchroEvents = 0;
std::vector<std::string> edits;  // DN_EDITCHANGE as the procedure saw them

// Null gives an empty string. Otherwise it reads up to the first zero unit, so a buffer passed
// here must be terminated.
std::u16string u16(const FarChar *text)
{
    std::u16string out;
    while (text && *text) out += static_cast<char16_t>(*text++);
    return out;
}

// Cuts each unit to one char, so it is right for ASCII text only, which is what the scenarios
// type.
std::string narrow(const std::u16string &text) { return std::string(text.begin(), text.end()); }

// Mirrors edits of item 1 into item 2, as the time dialog keeps its boxes in step.
std::intptr_t WINAPI proc(HANDLE dialog, std::intptr_t msg, std::intptr_t param1, void *param2)
{
    if (msg == far3::DN_EDITCHANGE) {
        const auto *item = static_cast<const far3::FarDialogItem *>(param2);
        // Recorded before the set below, because a set text can call this procedure again from
        // inside SendDlgMessage; recorded afterwards, item 2's entry would come before item 1's.
        edits.push_back(std::to_string(param1) + " " + narrow(u16(item->Data)));
        if (param1 == 1)
            info.SendDlgMessage(dialog, far3::DM_SETTEXTPTR, 2, const_cast<FarChar *>(item->Data));
        // With the branch above this would bounce between the two items without end if the host
        // gave notice of each nested set.
        if (param1 == 2)
            info.SendDlgMessage(dialog, far3::DM_SETTEXTPTR, 1, const_cast<FarChar *>(item->Data));
    }
    return info.DefDlgProc(dialog, msg, param1, param2);
}

void WINAPI getGlobalInfo(far3::GlobalInfo *global)
{
    global->MinFarVersion = far3::kInterfaceVersion;
    global->Guid = pluginGuid;
    global->Title = u"Fake";
    global->Description = u"A fake";
    global->Author = u"Tests";
}
void WINAPI setStartupInfo(const far3::PluginStartupInfo *startup) { info = *startup; }
void WINAPI getPluginInfo(far3::PluginInfo *plugin)
{
    // Static because PluginMenu keeps a pointer to the array, which is read after this function
    // has returned.
    static const FarChar *const strings[] = {u"Fake"};
    plugin->Flags = far3::PF_EDITOR;
    plugin->PluginMenu = {&itemGuid, strings, 1};
}

void undoRedo(far3::EDITOR_UNDOREDO_COMMANDS command)
{
    far3::EditorUndoRedo request{sizeof request, command};
    info.EditorControl(-1, far3::ECTL_UNDOREDO, 0, &request);
}

// Three input boxes of one history, each answer (with the box's result) written
// into the line of its number: a destination of 4, then two with nothing given.
void inputBoxes()
{
    // The source text is empty in all three calls, so what a box offers comes from history "H"
    // alone; the third call's flag turns that off.
    const far3::INPUTBOXFLAGS flags[] = {0, 0, far3::FIB_NOUSELASTHISTORY};
    for (int line = 0; line < 3; ++line) {
        // Filled with 'x' and no terminator, so the line written below shows what the host put
        // here: "abcdef" must arrive as "abc" and a zero, and a cancelled box must still write the
        // zero.
        FarChar dest[4] = {'x', 'x', 'x', 'x'};
        const std::intptr_t result = info.InputBox(&pluginGuid, &windowGuid, u"Title", u"Prompt",
                                                   u"H", u"", dest, 4, nullptr, flags[line]);
        const std::u16string text = std::u16string(u16(dest)) + (result ? u" 1" : u" 0");
        far3::EditorSetString set{sizeof set, line, static_cast<std::intptr_t>(text.size()),
                                  reinterpret_cast<const FarChar *>(text.c_str()), nullptr};
        info.EditorControl(-1, far3::ECTL_SETSTRING, 0, &set);
    }
}

// Menu item 0: a dialog whose item 2 is written into line 0; item 1: a message;
// item 2: input boxes.
HANDLE WINAPI open(const far3::OpenInfo *openInfo)
{
    // Comparing Data1 is enough here, since the fake's GUIDs all differ in it.
    if (!openInfo->Guid || openInfo->Guid->Data1 != itemGuid.Data1) return nullptr;
    far3::FarMenuItem items[3] = {};
    items[0].Text = u"one";
    items[1].Text = u"two";
    items[1].Flags = far3::MIF_CHECKED | 0x2022;
    items[2].Text = u"three";
    const std::intptr_t choice = info.Menu(&menuPluginGuid, &windowGuid, -1, -1, 0, 0, u"Menu",
                                           nullptr, u"Top", nullptr, nullptr, items, 3);
    if (choice == 2) inputBoxes();
    if (choice == 1) {
        const FarChar *lines[] = {u"Title", u"Line"};
        // The count is passed apart from the array, so messageItems = 1 sends a title without a
        // line. It must not exceed the array's two entries.
        info.Message(&pluginGuid, &windowGuid, far3::FMSG_MB_OK, nullptr, lines, messageItems, 0);
    }
    if (choice != 0) return nullptr;
    far3::FarDialogItem dialogItems[3] = {};
    dialogItems[0].Type = far3::DI_TEXT;
    dialogItems[0].Data = u"Label";
    dialogItems[1].Type = far3::DI_EDIT;
    dialogItems[1].Flags = far3::DIF_FOCUS;
    dialogItems[1].Data = u"a";
    dialogItems[2].Type = far3::DI_EDIT;
    dialogItems[2].Data = u"b";
    const HANDLE dialog = info.DialogInit(&pluginGuid, &windowGuid, -1, -1, 30, 6, u"Help",
                                          dialogItems, 3, 0, 0, proc, nullptr);
    const std::intptr_t result = info.DialogRun(dialog);
    // The pointer leads into text the dialog owns, so it is copied into chosen before DialogFree.
    // Item 2 is read, not the typed item 1, so the text also proves that proc's mirroring worked.
    const auto *text = reinterpret_cast<const FarChar *>(
        info.SendDlgMessage(dialog, far3::DM_GETCONSTTEXTPTR, 2, nullptr));
    const std::u16string chosen = u16(text);
    // Stands before the check of result, so that a cancelled dialog is freed too.
    if (freeDialog) info.DialogFree(dialog);
    if (result < 0) return nullptr;
    undoRedo(far3::EUR_BEGIN);
    // Three writes, two of them to the same line, must make one undo step: the scenario expects
    // `undo 1`, and a single Ctrl+Z brings back both old lines.
    for (int line : {0, 0, 1}) {
        far3::EditorSetString set{sizeof set, line, static_cast<std::intptr_t>(chosen.size()),
                                  reinterpret_cast<const FarChar *>(chosen.c_str()), u""};
        info.EditorControl(-1, far3::ECTL_SETSTRING, 0, &set);
    }
    if (!leaveGroupOpen) undoRedo(far3::EUR_END);
    return nullptr;
}
// Zero leaves the key to the editor, so the scenario's Ctrl+Z reaches the emulator's own undo.
std::intptr_t WINAPI processInput(const far3::ProcessEditorInputInfo *) { return 0; }
std::intptr_t WINAPI processEvent(const far3::ProcessEditorEventInfo *) { return 0; }
std::intptr_t WINAPI processSynchro(const far3::ProcessSynchroEventInfo *)
{
    ++synchroEvents;
    return 0;
}
void WINAPI exitFar(const far3::ExitInfo *) {}
// Asks for a synchro event, which the host answers by calling processSynchro; one `tick` in a
// scenario therefore raises synchroEvents by one.
void period() { info.AdvControl(&pluginGuid, far3::ACTL_SYNCHRO, 0, nullptr); }

Verdict run(const std::string &text)
{
    PluginEntryPoints plugin;
    plugin.generation = FarGeneration::Far3;
    plugin.modulePath = "C:\\fake.dll";
    // The initializers go by position, so their order must stay that of the table's members.
    plugin.far3 = {getGlobalInfo, setStartupInfo, getPluginInfo, open,  processInput,
                   processEvent,  processSynchro, exitFar,       period};
    const Scenario scenario = parseScenario("fake.scn", text);
    ScenarioRunner runner(scenario, plugin, RunnerOptions{});
    return runner.run();
}

struct Far3Runner : ::testing::Test {
    void SetUp() override
    {
        pluginGuid = fakeGuid;
        menuPluginGuid = fakeGuid;
        leaveGroupOpen = false;
        freeDialog = true;
        messageItems = 2;
        synchroEvents = 0;
        edits.clear();
    }
};

}  // namespace

TEST_F(Far3Runner, RunsDialogsUndoGroupsAndTheTick)
{
    const Verdict v =
        run("editor\ntext\nold zero\nold one\nend\n"
            "menu 0\ndialog\ntype 1 \"typed\"\ncheck 2 \"typed\"\naccept\nend\nopen\n"
            "expect result -1\nexpect menu 1 title=\"Menu\" help=Top count=3\n"
            "expect item 1 1 \"two\" checked\nexpect dialog 1 help=Help size=30x6 count=3\n"
            "expect ditem 1 1 text=\"a\" focus\n"
            "expect line 0 \"typed\"\nexpect line 1 \"typed\"\nexpect undo 1\n"
            "key z ctrl\nexpect text\nold zero\nold one\nend\nexpect undo 0\n"
            "tick\nexpect result 1\n");
    EXPECT_EQ(v.kind, Verdict::Passed) << v.line << ": " << v.text;
    // Typing sends item 1's notice; setting item 2 sends item 2's, whose write-back
    // into item 1 finds item 1's own hook off.
    EXPECT_EQ(edits, (std::vector<std::string>{"1 typed", "2 typed"}));
    EXPECT_EQ(synchroEvents, 1);
}

// FAR 3's input box: a long entry cut to the destination and terminated; with a
// history and nothing given, the last entry is offered, unless the flag says not;
// Esc writes "".
TEST_F(Far3Runner, AnswersInputBoxesAsFar3Does)
{
    // Box 1 gets "abcdef", keeps "abc" and returns 1, hence "abc 1". Boxes 2 and 3 are cancelled,
    // hence an empty text and " 0". Box 2 was offered "abc", so the history holds the entry as cut
    // to the destination.
    const Verdict v = run("editor\ntext\na\nb\nc\nend\nmenu 2\n"
                          "input \"abcdef\"\ninput cancel\ninput cancel\nopen\n"
                          "expect text\nabc 1\n 0\n 0\nend\n"
                          "expect input 1 text=\"\"\nexpect input 2 text=\"abc\"\n"
                          "expect input 3 text=\"\"\n");
    EXPECT_EQ(v.kind, Verdict::Passed) << v.line << ": " << v.text;
}

TEST_F(Far3Runner, FailsWhatFar3WouldRefuseOrAPluginLeavesBehind)
{
    struct Case {
        // A plain function pointer: the lambdas capture nothing and change the globals directly.
        void (*setUp)();
        const char *scenario;
        int line;
        const char *text;
    };
    // The expected line is that of `open` in each case, counted from 1: in "editor, menu 0,
    // dialog, accept, end, open" it is 6, even though the dialog's steps stand earlier.
    const Case cases[] = {
        {[] { pluginGuid = GUID{}; }, "editor\nopen\n", 2,
         "GetGlobalInfoW gave no plugin GUID: FAR 3 would unload the plugin"},
        {[] { menuPluginGuid.Data1 = 0x9999; }, "editor\nmenu cancel\nopen\n", 3,
         "Menu called with the GUID {00009999-5678-9ABC-0102-030405060708}, not the plugin's "
         "{00001234-5678-9ABC-0102-030405060708}"},
        {[] { leaveGroupOpen = true; }, "editor\nmenu 0\ndialog\naccept\nend\nopen\n", 6,
         "editor 1 has 1 undo group(s) left open (EUR_BEGIN without EUR_END)"},
        {[] { freeDialog = false; }, "editor\nmenu 0\ndialog\ncancel\nend\nopen\n", 6,
         "1 dialog(s) made by DialogInit were never freed"},
        {[] {}, "editor\nmenu 0\nopen\n", 3, "unexpected dialog \"Help\""},
        {[] { messageItems = 1; }, "editor\nmenu 1\nopen\n", 3,
         "Message with 1 items: FAR 3 shows nothing without a title and a line"},
    };
    for (const Case &c : cases) {
        // Called by hand because gtest runs it once per test, not per case; without it one case's
        // switch would still be set in the next.
        SetUp();
        c.setUp();
        const Verdict v = run(c.scenario);
        EXPECT_EQ(v.kind, Verdict::Failed) << c.scenario;
        EXPECT_EQ(v.line, c.line) << c.scenario;
        EXPECT_EQ(v.text, c.text) << c.scenario;
    }
}

TEST_F(Far3Runner, SkipsAFileAboutTheOtherGenerationAndSaysWhy)
{
    const Verdict skipped = run("only far1 \"code pages\"\neditor\nopen\n");
    EXPECT_EQ(skipped.kind, Verdict::Skipped);
    EXPECT_EQ(skipped.text, "FAR 1.7x only: code pages");
    const Verdict ran = run("only far3 \"grouped undo\"\neditor\nmenu cancel\nopen\n");
    EXPECT_EQ(ran.kind, Verdict::Passed) << ran.line << ": " << ran.text;
    // Refused while parsing, before a plugin is involved: no reason, an unknown generation, an
    // empty reason, and two `only` lines in one file.
    for (const char *bad : {"only far3\n", "only far2 \"x\"\n", "only far3 \"\"\n",
                            "only far1 \"a\"\nonly far3 \"b\"\n"})
        EXPECT_THROW(parseScenario("bad.scn", bad), ScenarioError) << bad;
}
