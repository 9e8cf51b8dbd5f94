// Arbitrary sequences of the editing commands on a small script in the host
// emulator, with arbitrary cursor, block, menu and dialog answers and a player
// that may play, pause or quit in between. After each command the lines it may
// not touch are unchanged, the line count moved only as it may, and what it
// wrote is still a dialogue line, a follow step lands where a walk from the top
// lands; at the end every player reference is released. The same source drives
// FAR 3's build (editing_far3_fuzzer.cpp).
#include "edit_checks.h"
#include "edit_script.h"
#include "edit_steps.h"

#include "editor/current_editor.h"
#include "far_host.h"
#include "players.h"
#include "plugin/editor_registry.h"
#include "plugin/main_menu.h"
#include "commands/commands.h"
#include "commands/player_commands.h"
#include "plugin_binding.h"

#if defined(CUEWRIGHT_HOST_FAR3)
#  include "platform/far3/far3_host.h"
#else
#  include "platform/far1/host_info.h"
#endif

#include <stdexcept>

using namespace edit_checks;

namespace {

const char *const kOpNames[] = {
    "split", "timed split", "join",     "move up", "move down", "extract",      "phrase editor",
    "shift", "style",       "duration", "follow",  "key",       "player event", "main menu",
};

enum Op {
    Split,
    SplitTimed,
    Join,
    MoveUp,
    MoveDown,
    Extract,
    EditPhrases,
    Shift,
    Style,
    Duration,
    Follow,
    Key,
    PlayerEvent,
    MainMenu,
    OpCount
};

struct Run {
    FuzzedDataProvider &in;
    FarHost &host;
    EditorModel &editor;
    EditorData &editorData;
    Players &players;
    edit_steps::PlayerA &player;
    std::vector<std::string> log;  // the commands so far, for a failure report
};

void report(const Run &run, const Lines &before, const Lines &after)
{
    for (const std::string &entry : run.log) std::fprintf(stderr, "  %s\n", entry.c_str());
    std::fprintf(stderr, "before:\n");
    for (const std::string &line : before) std::fprintf(stderr, "  %s\n", quoteText(line).c_str());
    std::fprintf(stderr, "after:\n");
    for (const std::string &line : after) std::fprintf(stderr, "  %s\n", quoteText(line).c_str());
}

// Calls the command; the only exception a command may end with is the
// formatter's refusal of a negative time, which leaves the text as it was.
template <typename Command>
bool runCommand(Command command)
{
    try {
        command();
        return true;
    } catch (const std::runtime_error &e) {
        if (std::string(e.what()) != "Negative time passed to formatTime") throw;
        return false;
    }
}

void checkSplit(const Lines &before, const Lines &after, std::size_t l, bool timed)
{
    if (!isDialogueLine(before[l])) {
        FUZZ_REQUIRE(after == before);
        return;
    }
    FUZZ_REQUIRE(sameOutside(before, after, l, l + 1, +1));
    const std::string &upper = after[l], &lower = after[l + 1];
    FUZZ_REQUIRE(wellFormed(upper, commas(before[l])));
    FUZZ_REQUIRE(wellFormed(lower, 9));
    const Timestamp s = readStartTime(before[l]), e = readEndTime(before[l]);
    FUZZ_REQUIRE(readStyle(lower) == readStyle(before[l]));
    // A line with all nine commas is copied field for field (but the timed
    // split's start); a shorter one gives the default line, whose times read.
    const bool copied = commas(before[l]) == 9;
    const std::string_view fieldsBefore =
        std::string_view(before[l]).substr(0, findComma(8, before[l]) + 1);
    const std::string_view fieldsLower = std::string_view(lower).substr(0, findComma(8, lower) + 1);
    FUZZ_REQUIRE(readEndTime(lower) == (copied ? e : std::max<Timestamp>(e, 0)));
    if (timed) {
        FUZZ_REQUIRE(readStartTime(upper) == s);
        if (s >= 0 && e >= 0) FUZZ_REQUIRE(readEndTime(upper) == readStartTime(lower));
        if (copied) FUZZ_REQUIRE(onlyFields(fieldsBefore, fieldsLower, 0, 0, true));
        return;
    }
    FUZZ_REQUIRE(readStartTime(lower) == (copied ? s : std::max<Timestamp>(s, 0)));
    if (copied) FUZZ_REQUIRE(fieldsLower == fieldsBefore);
    // The text is cut, not lost: the upper line and the lower line's text make the old line.
    const std::size_t lowerText = findComma(8, lower) + 1;
    FUZZ_REQUIRE(upper + lower.substr(lowerText) == before[l]);
}

void checkJoin(const Lines &before, const Lines &afterAll, std::size_t l)
{
    const bool joinable = isDialogueLine(before[l]) && l + 1 < before.size() &&
                          isDialogueLine(before[l + 1]) && commas(before[l + 1]) == 9;
    if (!joinable) {
        FUZZ_REQUIRE(afterAll == before);
        return;
    }
    const Lines after = withoutEmptiedLast(before, afterAll, l + 2);
    FUZZ_REQUIRE(sameOutside(before, after, l, l + 2, -1));
    const std::string &second = before[l + 1];
    const std::string tail = "\\N" + second.substr(findComma(8, second) + 1);
    const std::string &joined = after[l];
    FUZZ_REQUIRE(joined.size() >= tail.size() && joined.ends_with(tail));
    FUZZ_REQUIRE(wellFormed(joined, commas(before[l])));
    // Apart from the appended text, only the end time may differ from the first line.
    FUZZ_REQUIRE(onlyFields(
        before[l], std::string_view(joined).substr(0, joined.size() - tail.size()), 1, 1, true));
}

void checkMove(const Lines &before, const Lines &after, std::size_t l, bool down, int cursor)
{
    // The empty line after the file's last line end holds nothing to move up.
    const bool emptyLast = l + 1 == before.size() && before[l].empty();
    const bool movable = down ? l + 1 < before.size() : l > 0 && !emptyLast;
    if (!movable) {
        FUZZ_REQUIRE(after == before);
        return;
    }
    const std::size_t target = down ? l + 1 : l - 1;
    // Moving the last line up deletes it first, and the host only empties a
    // last line: one empty line more stays at the end.
    Lines moved = after;
    if (!down && l + 1 == before.size() && moved.size() == before.size() + 1 &&
        moved.back().empty())
        moved.pop_back();
    Lines expected = before;
    std::swap(expected[l], expected[target]);
    FUZZ_REQUIRE(moved == expected);  // byte for byte, NUL bytes and bytes 0x80 and above too
    FUZZ_REQUIRE(cursor == static_cast<int>(target));
}

void checkExtract(const Lines &before, const Lines &afterAll, std::size_t l)
{
    if (afterAll == before) return;
    const Lines after = withoutEmptiedLast(before, afterAll, l + 2);
    const int delta = static_cast<int>(after.size()) - static_cast<int>(before.size());
    FUZZ_REQUIRE(delta >= -1 && delta <= 1 && l + 1 < before.size());
    FUZZ_REQUIRE(sameOutside(before, after, l, l + 2, delta));
    for (std::size_t i = l; i < l + 2 + delta; ++i) FUZZ_REQUIRE(wellFormed(after[i], 9));
}

// Only line l may change, and only where allowed says.
template <typename Allowed>
void checkOneLine(const Lines &before, const Lines &after, std::size_t l, Allowed allowed)
{
    FUZZ_REQUIRE(sameOutside(before, after, l, l + 1, 0));
    FUZZ_REQUIRE(after[l] == before[l] || allowed(before[l], after[l]));
}

void checkPhraseEditor(const Lines &before, const Lines &after, std::size_t l)
{
    checkOneLine(before, after, l, [](const std::string &was, const std::string &now) {
        const std::size_t text = findComma(8, was) + 1;
        return commas(was) == 9 && isDialogueLine(was) && now.compare(0, text, was, 0, text) == 0;
    });
}

// Shift: the lines of the chosen scope, in their times only.
void checkShift(const Lines &before, const Lines &after, std::size_t l, int scope,
                const std::vector<bool> &selected)
{
    FUZZ_REQUIRE(after.size() == before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (after[i] == before[i]) continue;
        const bool inScope = scope == 0   ? i == l
                             : scope == 1 ? selected[i]
                             : scope == 2 ? i >= l
                                          : scope == 3;
        FUZZ_REQUIRE(inScope && isDialogueLine(before[i]));
        FUZZ_REQUIRE(onlyFields(before[i], after[i], 0, 1, true));
    }
}

void step(Run &run)
{
    FuzzedDataProvider &in = run.in;
    EditorModel &editor = run.editor;
    FarHost &host = run.host;
    const Op op = static_cast<Op>(in.ConsumeIntegralInRange(0, OpCount - 1));
    const int lineCount = static_cast<int>(editor.lines.size());
    editor.setCursor(in.ConsumeIntegralInRange(0, lineCount - 1), in.ConsumeIntegralInRange(0, 90));
    editor.overtype = in.ConsumeBool();
    edit_steps::select(in, editor);

    const Lines before = editor.texts();
    const std::size_t l = static_cast<std::size_t>(editor.curLine);
    const int cursorPos = editor.curPos;
    std::vector<bool> selected(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const EditorModel::Selection s = editor.selection(static_cast<int>(i));
        selected[i] = s.start != -1 && (s.end > s.start || s.end == -1);
    }
    PlayerLink &link = run.editorData.player;
    EditorMemory &memory = run.editorData.memory;
    int shiftScope = -1;
    int followAnswer = -1;
    bool completed = true;
    switch (op) {
    case Split: completed = runCommand([&] { splitLine(); }); break;
    case SplitTimed: completed = runCommand([&] { splitLineTimed(link, memory); }); break;
    case Join: completed = runCommand([&] { joinNextLine(); }); break;
    case MoveUp: completed = runCommand([&] { moveLineUp(); }); break;
    case MoveDown: completed = runCommand([&] { moveLineDown(); }); break;
    case Extract: completed = runCommand([&] { extractSharedPhrases(); }); break;
    case EditPhrases:
        host.dialogAnswers.push_back(edit_steps::phraseRows(in));
        completed = runCommand([&] { editPhrases(link); });
        break;
    case Shift:
        host.menuAnswers.push_back(in.ConsumeIntegralInRange(-1, 3));
        host.dialogAnswers.push_back(edit_steps::timeDialog(in));
        completed = runCommand([&] { shiftTimes(memory, link); });
        if (!host.menus.empty()) shiftScope = host.menus.back().result;
        break;
    case Style:
        host.menuAnswers.push_back(in.ConsumeIntegralInRange(-1, 6));
        completed = runCommand([&] { showStyleMenu(); });
        break;
    case Duration:
        host.dialogAnswers.push_back(edit_steps::timeDialog(in));
        completed = runCommand([&] { changeDuration(memory, link); });
        break;
    case Follow:
        // Where a walk from the top lands, at the time the player gives.
        followAnswer = walkAnswer(
            before, link.attached() && run.player.alive ? run.players.position("A") : kNoTime);
        completed = runCommand([&] { followPlayback(link, run.editorData.follow); });
        break;
    case Key: {
        const INPUT_RECORD rec = edit_steps::keyEvent(in);
        completed = runCommand(
            [&] { processInput(link, run.editorData.follow, rec, currentEditor.state()); });
        break;
    }
    case PlayerEvent: edit_steps::playerEvent(in, run.players, run.player); break;
    case MainMenu:
        for (int i = in.ConsumeIntegralInRange(0, 4); i > 0; --i)
            host.menuAnswers.push_back(in.ConsumeIntegralInRange(-1, 8));
        host.dialogAnswers.push_back(edit_steps::timeDialog(in));
        host.inputAnswers.push_back(std::string(edit_steps::pickTimeText(in)));
        completed = runCommand([&] { showMainMenu(run.editorData); });
        break;
    case OpCount: break;
    }

    const Lines after = editor.texts();
    run.log.push_back(std::string(kOpNames[op]) + " at line " + std::to_string(l) + " pos " +
                      std::to_string(cursorPos) +
                      (shiftScope >= 0 ? " scope " + std::to_string(shiftScope) : ""));
    failureReport = [&] { report(run, before, after); };
    FUZZ_REQUIRE(!after.empty());
    if (!completed) FUZZ_REQUIRE(after == before);
    switch (op) {
    case Split: checkSplit(before, after, l, false); break;
    case SplitTimed: checkSplit(before, after, l, true); break;
    case Join: checkJoin(before, after, l); break;
    case MoveUp: checkMove(before, after, l, false, editor.curLine); break;
    case MoveDown: checkMove(before, after, l, true, editor.curLine); break;
    case Extract: checkExtract(before, after, l); break;
    case EditPhrases: checkPhraseEditor(before, after, l); break;
    case Shift: checkShift(before, after, l, shiftScope, selected); break;
    case Style:
        checkOneLine(before, after, l,
                     [](auto &was, auto &now) { return onlyFields(was, now, 2, 2, false); });
        break;
    case Duration:
        checkOneLine(before, after, l,
                     [](auto &was, auto &now) { return onlyFields(was, now, 1, 1, true); });
        break;
    case Follow:
        FUZZ_REQUIRE(after == before);
        FUZZ_REQUIRE(editor.curLine == (followAnswer >= 0 ? followAnswer : static_cast<int>(l)));
        break;
    case Key:
    case PlayerEvent: FUZZ_REQUIRE(after == before); break;
    case MainMenu:
    case OpCount: break;
    }
    // The commands with a position guard leave the cursor on the line where they began.
    if (op <= Duration && op != MoveUp && op != MoveDown)
        FUZZ_REQUIRE(editor.curLine == static_cast<int>(l));

    // FAR draws the editor after each command and event, and reports a change.
    host.draw(editor);
    edit_steps::requireSoundHost(host);
    host.failures.clear();
    host.menuAnswers.clear();
    host.dialogAnswers.clear();
    host.inputAnswers.clear();
    host.clearRecords();
    failureReport = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static FarHost host;  // made once: it reads the language file
    static const bool traced = std::getenv("CUEWRIGHT_FUZZ_TRACE") != nullptr;
    if (traced)
        host.trace = [](const std::string &call) { std::fprintf(stderr, "%s\n", call.c_str()); };
    // The plugin hears of changes through its entry points, as from FAR.
    static const PluginEntryPoints plugin = linkedPlugin();
#if defined(CUEWRIGHT_HOST_FAR3)
    far3host::info = host.startupInfo3("/plugins/Cuewright.dll", far3host::kPluginGuid);
    host.far3Change = [](int id, far3::EDITOR_CHANGETYPE type, int line) {
        far3::EditorChange change{sizeof change, type, line};
        far3::ProcessEditorEventInfo event{};
        event.StructSize = sizeof event;
        event.Event = far3::EE_CHANGE;
        event.Param = &change;
        event.EditorID = id;
        plugin.far3.ProcessEditorEventW(&event);
    };
#else
    hostInfo = host.startupInfo("/plugins/Cuewright.dll");
    host.far1Redraw = [](int param) {
        plugin.ProcessEditorEvent(EE_REDRAW,
                                  reinterpret_cast<void *>(static_cast<std::intptr_t>(param)));
    };
#endif
    FuzzedDataProvider in(data, size);
    const std::unique_ptr<Players> players = makePlayers();
    EditorModel &editor = host.openEditor(1);
    editor.setLines(edit_script::script(in), in.ConsumeBool() ? "\r\n" : "\n");
    editor.codePage = in.ConsumeBool() ? CodePage::Ansi : CodePage::Oem;
    editor.windowHeight = in.ConsumeIntegralInRange(1, 40);
    // Now and then a host that reports the dialog's own text changes back to it.
    host.setTextNotifies = in.ConsumeBool();
    host.failures.clear();
    edit_steps::PlayerA player;
    {
        // Kept where the entry points find it, so that FAR's reports reach its index.
        EditorData &editorData = editorRegistry.lookup(editor.id);
        Run run{in, host, editor, editorData, *players, player, {}};
        if (in.ConsumeBool()) edit_steps::attach(in, *players, host, editorData.player, player);
        for (int i = 0; i < 16 && in.remaining_bytes() > 0; ++i) step(run);
    }
    editorRegistry.erase(editor.id);
    // The editor's data has gone: no reference on the player may remain.
    edit_steps::requireReleased(*players, player);
    return 0;
}
