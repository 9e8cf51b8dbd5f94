// The table of the scenario language's commands.
#include "scenario_commands.h"

#include "scenario_runner.h"

// Looks up a command of the scenario language by its name and gives the row that describes it: the
// kind of step, the block that follows it in the file and the handlers that carry it out. The rows
// are plain data holding pointers to ScenarioRunner members, so adding a command means adding a
// row and the member it names. One handler may serve several rows; expectCount and expectError,
// for example, read the command's name again to learn which one was meant, so renaming such a row
// also changes what its handler does.
const CommandEntry *findCommand(std::string_view name)
{
    using R = ScenarioRunner;
    using K = CommandEntry::Kind;
    using B = CommandEntry::Block;
    // The table is static, so the pointers handed out stay valid until the program ends, and
    // entries can be compared by address. Each Action row names two handlers, the second for FAR
    // 3; the other rows leave run3 null, so a caller has to look at it before calling through it.
    // The kind decides how a step is treated, not the group it is listed in: startup, restart and
    // store stand among the actions but are Scene rows. Only text and expect text read a block of
    // lines, and only dialog reads a block of steps; a wrong block value here would make the
    // parser take the following lines for something else.
    static const CommandEntry commands[] = {
        // the scene
        {"editor", K::Scene, B::None, &R::sceneEditor},
        {"switch", K::Scene, B::None, &R::sceneSwitch},
        {"text", K::Scene, B::Text, &R::sceneText},
        {"file", K::Scene, B::None, &R::sceneFile},
        {"eol", K::Scene, B::None, &R::sceneEol},
        {"codepage", K::Scene, B::None, &R::sceneCodePage},
        {"window", K::Scene, B::None, &R::sceneWindow},
        {"cursor", K::Scene, B::None, &R::sceneCursor},
        {"top", K::Scene, B::None, &R::sceneTopOrLeft},
        {"left", K::Scene, B::None, &R::sceneTopOrLeft},
        {"overtype", K::Scene, B::None, &R::sceneOvertype},
        {"lock", K::Scene, B::None, &R::sceneLock},
        {"select", K::Scene, B::None, &R::sceneSelect},
        {"player", K::Scene, B::None, &R::playerCommand},
        {"set", K::Scene, B::None, &R::playerCommand},
        {"quit", K::Scene, B::None, &R::playerQuit},
        {"advance", K::Scene, B::None, &R::playerAdvance},
        {"nextfile", K::Scene, B::None, &R::playerChangeFile},
        {"closefile", K::Scene, B::None, &R::playerChangeFile},
        {"fault", K::Scene, B::None, &R::playerFault},
        {"only", K::Scene, B::None, &R::readWithTheFile},
        {"host", K::Scene, B::None, &R::sceneHost},
        {"tools", K::Scene, B::None, &R::sceneTools},
        {"copy", K::Scene, B::None, &R::sceneCopy},
        {"console", K::Scene, B::None, &R::sceneConsole},
        {"setline", K::Scene, B::None, &R::sceneBehind},
        {"addline", K::Scene, B::None, &R::sceneBehind},
        {"delline", K::Scene, B::None, &R::sceneBehind},
        {"print", K::Scene, B::None, &R::print},
        {"wait", K::Scene, B::None, &R::sceneWait},
        // actions
        {"startup", K::Scene, B::None, &R::actionStartup},
        {"open", K::Action, B::None, &R::actionOpen, &R::actionOpen3},
        {"key", K::Action, B::None, &R::actionInput, &R::actionInput3},
        {"mouse", K::Action, B::None, &R::actionInput, &R::actionInput3},
        {"event", K::Action, B::None, &R::actionEvent, &R::actionEvent3},
        {"close", K::Action, B::None, &R::actionClose, &R::actionClose3},
        {"exit", K::Action, B::None, &R::actionExit, &R::actionExit3},
        {"tick", K::Action, B::None, &R::actionTick, &R::actionTick3},
        {"call", K::Action, B::None, &R::actionCall, &R::actionCall3},
        {"configure", K::Action, B::None, &R::actionConfigure, &R::actionConfigure3},
        {"restart", K::Scene, B::None, &R::sceneRestart},
        {"store", K::Scene, B::None, &R::sceneStore},
        // answers
        {"menu", K::Scene, B::None, &R::answerMenu},
        {"input", K::Scene, B::None, &R::answerInput},
        {"dialog", K::Scene, B::Steps, &R::answerDialog},
        // expectations
        {"expect text", K::Expectation, B::Text, &R::expectText},
        {"expect line", K::Expectation, B::None, &R::expectLine},
        {"expect contents", K::Expectation, B::None, &R::expectContents},
        {"expect eol", K::Expectation, B::None, &R::expectEol},
        {"expect lines", K::Expectation, B::None, &R::expectCount},
        {"expect cursor", K::Expectation, B::None, &R::expectCursor},
        {"expect tabpos", K::Expectation, B::None, &R::expectCount},
        {"expect top", K::Expectation, B::None, &R::expectCount},
        {"expect left", K::Expectation, B::None, &R::expectCount},
        {"expect overtype", K::Expectation, B::None, &R::expectOvertype},
        {"expect saved", K::Expectation, B::None, &R::expectCount},
        {"expect file", K::Expectation, B::None, &R::expectFile},
        {"expect writes", K::Expectation, B::None, &R::expectWrites},
        {"expect redraws", K::Expectation, B::None, &R::expectRedraws},
        {"expect undo", K::Expectation, B::None, &R::expectUndo},
        {"expect calls", K::Expectation, B::None, &R::expectCalls},
        {"expect result", K::Expectation, B::None, &R::expectResult},
        {"expect error", K::Expectation, B::None, &R::expectError},
        {"expect noerror", K::Expectation, B::None, &R::expectError},
        {"expect menus", K::Expectation, B::None, &R::expectMenus},
        {"expect menu", K::Expectation, B::None, &R::expectMenu},
        {"expect item", K::Expectation, B::None, &R::expectItem},
        {"expect dialogs", K::Expectation, B::None, &R::expectDialogs},
        {"expect dialog", K::Expectation, B::None, &R::expectDialog},
        {"expect ditem", K::Expectation, B::None, &R::expectDialogItem},
        {"expect inputs", K::Expectation, B::None, &R::expectInputs},
        {"expect input", K::Expectation, B::None, &R::expectInput},
        {"expect player", K::Expectation, B::None, &R::expectPlayer},
        {"expect message", K::Expectation, B::None, &R::expectMessage},
        {"expect messages", K::Expectation, B::None, &R::expectMessages},
        {"expect store", K::Expectation, B::None, &R::expectStore},
        {"expect took", K::Expectation, B::None, &R::expectTook},
    };
    // The whole name has to match, in the same case: "expect menu" does not find "expect menus",
    // so the order of the rows does not matter while their names differ. If two rows had the same
    // name, the first would win and the second could not be reached.
    for (const CommandEntry &command : commands)
        if (command.name == name) return &command;
    // An unknown or empty name ends here, and so does an expectation named without its "expect "
    // prefix, unless a scene command has that name: "line" gives null, while "text" gives the
    // scene command. Callers must test for null before using the entry.
    return nullptr;
}
