// The expectations of a scenario: the editor, the last action's windows and
// result, and the players.
#include "scenario_runner.h"

#include "scenario_values.h"
#include "unicode_text.h"

#include "messages.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

// Compares what a scenario expects with what the host, the editor model and the players recorded.
// Each handler checks its argument count, turns the tokens into values, picks the record or figure
// meant and compares. A mismatch goes to expected, with the wanted and the seen side as text,
// while a mistake in the scenario itself throws ScenarioError, so the two can be told apart.
// Several helpers use a value right after reporting that it is missing, so expected must not
// return. Handlers read records the last action left, so they have to run before the next one
// replaces them.
void same(const std::string &what, long long wanted, long long seen)
{
    if (wanted != seen) expected(what + " " + std::to_string(wanted), std::to_string(seen));
}

// Both sides are quoted in the report, so an empty text or one with blanks at its end can still be
// told from its neighbour.
void sameText(const std::string &what, const std::string &wanted, const std::string &seen)
{
    if (wanted != seen) expected(what + " " + quoteText(wanted), quoteText(seen));
}

// For lines too long to show whole: where they first differ, and a few bytes
// of each from there.
void sameLongText(const std::string &what, const std::string &wanted, const std::string &seen)
{
    // Equal texts leave here, so below there is always a first difference, even if it is only that
    // one text ends earlier.
    if (wanted == seen) return;
    constexpr std::size_t shown = 40;
    // With "abcdef" wanted and "abcxef" seen, at stops at 3 and the report shows "def" against
    // "xef". If one text is the beginning of the other, at stops at the shorter length and that
    // side shows as an empty quote.
    std::size_t at = 0;
    while (at < wanted.size() && at < seen.size() && wanted[at] == seen[at]) ++at;
    // Shows at most 40 bytes from the difference on; the dots are added only where the text goes
    // on beyond them.
    const auto from = [&](const std::string &text) {
        return quoteText(text.substr(std::min(at, text.size()), shown)) +
               (text.size() > at + shown ? "..." : "");
    };
    expected(what + " (" + std::to_string(wanted.size()) + " bytes) " + from(wanted) + " at byte " +
                 std::to_string(at),
             std::to_string(seen.size()) + " bytes, " + from(seen));
}

// Names a line's end mark the way `expect eol` writes it. An empty mark is "none", as on a last
// line without a line break; any other sequence is "?", which a scenario cannot ask for.
const char *markName(const std::string &eol)
{
    if (eol == "\r\n") return "crlf";
    if (eol == "\n") return "lf";
    if (eol == "\r") return "cr";
    return eol.empty() ? "none" : "?";
}

// Element i of values, counted from first (0 or 1) as the scenario counts
// them; fails as "expected item 3, seen 2 items" where there is none.
template <typename T>
const T &element(const std::vector<T> &values, int i, int first, const std::string &kind)
{
    // The lower bound is tested first, so i - first is not negative in the second test. With first
    // 1 and two values, 1 and 2 pass while 0 and 3 are reported.
    if (i < first || i - first >= static_cast<int>(values.size()))
        expected(kind + " " + std::to_string(i), std::to_string(values.size()) + " " + kind + "s");
    return values[i - first];
}

// K-th (from 1) of the records of the last action.
template <typename Record>
const Record &nth(const std::vector<Record> &records, const Token &token, const char *kind)
{
    // The reference points into the host's own record list, so it must not be kept once that list
    // changes.
    return element(records, intValue(token), 1, kind);
}

// The last action made as many records of a kind as the one argument says.
template <typename Record>
void sameCount(const ScenarioCommand &c, const char *kind, const std::vector<Record> &records)
{
    wantArgs(c, 1, 1);
    same(kind, intValue(c.args[0]), static_cast<long long>(records.size()));
}

// T is deduced from the vector and from the function alike, so show has to be a plain function
// taking exactly T by value. A lambda passed directly would not compile, which is why showInt and
// showTime exist.
template <typename T>
std::string joined(const std::vector<T> &values, std::string (*show)(T))
{
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += show(values[i]);
    }
    return out;
}

std::string showInt(int v) { return std::to_string(v); }
std::string showTime(std::int64_t v) { return formatTimeValue(v); }

// The names are the ones a scenario writes after `state=`, so expectPlayer can compare the text
// directly.
const char *stateName(PlayerState s)
{
    return s == PlayerState::Running ? "running" : s == PlayerState::Paused ? "paused" : "stopped";
}

// `a,b,c` (or nothing) as a list of tokens of the same kind.
std::vector<Token> listOf(const Token &token)
{
    // An empty text gives no tokens at all, so `commands=` stands for "none were sent". "1,,2"
    // gives an empty token in the middle, while a comma at the very end adds nothing.
    std::vector<Token> out;
    std::stringstream in(token.text);
    for (std::string part; std::getline(in, part, ',');)
        out.push_back(Token{"", part, false, false});
    return out;
}

// How many editor calls of that command the last action made.
int callsOf(const std::map<int, int> &calls, int command)
{
    // A command the action did not use has no entry in the map and counts as 0, so `expect calls
    // ECTL_NAME 0` works.
    const auto seen = calls.find(command);
    return seen == calls.end() ? 0 : seen->second;
}

}  // namespace

// Resolves a reference such as #12 to text 12 of the loaded language file, counted from 0.
// Scenarios that use it hold in whichever language the run has.
const std::string &ScenarioRunner::message(const Token &reference)
{
    // A quoted "#12" is literal text and not a reference, and a lone # has no number to read; both
    // are refused as mistakes in the scenario.
    if (reference.quoted || reference.text.size() < 2 || reference.text[0] != '#')
        throw ScenarioError("expected a message #N, not `" + reference.text + "`");
    const int id = intValue(Token{"", reference.text.substr(1), false, false});
    if (id < 0 || id >= static_cast<int>(host_.messages().size()))
        throw ScenarioError("the language file has no message " + std::to_string(id));
    return host_.messages()[id];
}

// A quoted token is compared as written; an unquoted one has to be a #N reference, so a forgotten
// quote is reported instead of being compared as text. The result may refer to the token itself
// and lives no longer than it does.
const std::string &ScenarioRunner::textOrMessage(const Token &token)
{
    return token.quoted ? token.text : message(token);
}

void ScenarioRunner::expectWrites(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    // Only ECTL_SETSTRING counts as a line write; inserted or deleted lines are checked by naming
    // their own command in `expect calls`.
    same("line writes", intValue(c.args[0]), callsOf(host_.editorCalls, ECTL_SETSTRING));
}

// expect calls ECTL_NAME N: the last action made N such editor calls.
void ScenarioRunner::expectCalls(const ScenarioCommand &c)
{
    wantArgs(c, 2, 2);
    const std::string &name = c.args[0].text;
    // The name is looked up by trying the command numbers from 0 to ECTL_QUIT. A command numbered
    // above ECTL_QUIT would need a higher bound here to be found.
    int command = -1;
    for (int k = 0; k <= ECTL_QUIT && command < 0; ++k)
        if (name == editorCommandName(k)) command = k;
    // Without this a misspelled name with a count of 0 would pass, since nothing is ever recorded
    // under it.
    if (command < 0) throw ScenarioError("no editor command `" + name + "`");
    same(name + " calls", intValue(c.args[1]), callsOf(host_.editorCalls, command));
}

void ScenarioRunner::expectRedraws(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    same("redraws", intValue(c.args[0]), host_.redraws);
}

void ScenarioRunner::expectResult(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    // An action that returned nothing is not the same as one that returned 0: `expect result 0`
    // fails after it. The value is read on the next line, so this check has to come first.
    if (!result_) expected("result " + c.args[0].text, "an action without a result");
    same("result", intValue(c.args[0]), *result_);
}

// expect error "TEXT", expect noerror: the plugin's own error box, titled "Error".
void ScenarioRunner::expectError(const ScenarioCommand &c)
{
    // One handler serves both names: `expect error` takes the text, `expect noerror` takes no
    // argument.
    const bool wantsBox = c.name == "expect error";
    wantArgs(c, wantsBox ? 1 : 0, wantsBox ? 1 : 0);
    // The box is titled in the language of the run, so a Russian run finds its own title.
    const auto &messages = host_.messages();
    // A language file too short to hold the title's index falls back to the English word, so the
    // lookup cannot run past its end.
    const std::string title =
        MErrorTitle < static_cast<int>(messages.size()) ? messages[MErrorTitle] : "Error";
    // The first box that has the warning flag and the error title is taken; later ones are
    // ignored. Warnings with another title do not count as errors, so `expect noerror` lets them
    // through.
    const MessageRecord *box = nullptr;
    for (const MessageRecord &m : host_.messageBoxes)
        if ((m.flags & FMSG_WARNING) && !m.items.empty() && m.items[0] == title && !box) box = &m;
    const std::string seen =
        !box ? "none" : "an error box " + quoteText(box->items.size() > 1 ? box->items[1] : "");
    if (!wantsBox) {
        if (box) expected("no error box", seen);
        return;
    }
    const std::string wanted = stringValue(c.args[0]);
    // The box has to hold exactly the title and one text. A box with more items fails even if its
    // second item matches, although the report shows only that second item.
    if (!box || box->items.size() != 2 || box->items[1] != wanted)
        expected("an error box " + quoteText(wanted), seen);
}

void ScenarioRunner::expectText(const ScenarioCommand &c)
{
    EditorModel &ed = editor();
    const int count = static_cast<int>(ed.lines.size());
    for (int i = 0; i < count && i < static_cast<int>(c.block.size()); ++i)
        sameText("line " + std::to_string(i), c.block[i], ed.lines[i].text);
    same("lines", static_cast<long long>(c.block.size()), count);
}

// expect file NAME: every line and its mark as the file beside the scenario has them.
void ScenarioRunner::expectFile(const ScenarioCommand &c)
{
    EditorModel &ed = editor();
    const int count = static_cast<int>(ed.lines.size());
    wantArgs(c, 1, 1);
    // The file is loaded into a model of its own, so it is split into lines and marks by the
    // model's own rules, and the editor under test is not touched.
    EditorModel wanted(0);
    wanted.loadBytes(readFile(std::filesystem::path(scenarioDir()) / c.args[0].text));
    for (int i = 0; i < count && i < static_cast<int>(wanted.lines.size()); ++i) {
        sameLongText("line " + std::to_string(i), wanted.lines[i].text, ed.lines[i].text);
        // The marks themselves are compared, not their names, because two different unusual marks
        // would both be named "?".
        if (wanted.lines[i].eol != ed.lines[i].eol)
            expected("line " + std::to_string(i) + " mark " + markName(wanted.lines[i].eol),
                     markName(ed.lines[i].eol));
    }
    same("lines", static_cast<long long>(wanted.lines.size()), count);
}

namespace {

// Line n of the editor, for expect line and expect eol.
const EditorModelLine &nthLine(EditorModel &ed, int n)
{
    // Lines count from 0, so in an editor of 3 lines, 2 is the last valid number and 3 is reported
    // as missing.
    const int count = static_cast<int>(ed.lines.size());
    if (n < 0 || n >= count)
        expected("line " + std::to_string(n), std::to_string(count) + " lines");
    return ed.lines[n];
}

}  // namespace

void ScenarioRunner::expectLine(const ScenarioCommand &c)
{
    EditorModel &ed = editor();
    wantArgs(c, 2, 2);
    const int n = intValue(c.args[0]);
    // Only the text is compared; the line's end mark has `expect eol`.
    sameText("line " + std::to_string(n), stringValue(c.args[1]), nthLine(ed, n).text);
}

void ScenarioRunner::expectEol(const ScenarioCommand &c)
{
    EditorModel &ed = editor();
    wantArgs(c, 2, 2);
    const int n = intValue(c.args[0]);
    const EditorModelLine &line = nthLine(ed, n);
    const std::string mark = c.args[1].text;
    // A misspelled mark is the scenario's mistake; without this test it would show up as a wrong
    // mark in the editor.
    if (mark != "crlf" && mark != "lf" && mark != "cr" && mark != "none")
        throw ScenarioError("expected crlf, lf, cr or none, not `" + mark + "`");
    if (mark != markName(line.eol))
        expected("line " + std::to_string(n) + " mark " + mark, markName(line.eol));
}

void ScenarioRunner::expectCursor(const ScenarioCommand &c)
{
    EditorModel &ed = editor();
    wantArgs(c, 2, 2);
    // The line and the column both count from 0 and are compared together, so a report gives the
    // full position on both sides. The model's own column is converted from the line's text first;
    // if the cursor's line lies outside the text there is nothing to convert by, and the raw
    // column is used.
    const int line = intValue(c.args[0]), pos = intValue(c.args[1]);
    // In the line's characters, as the scenario counts them.
    const int seenPos = ed.curLine >= 0 && ed.curLine < static_cast<int>(ed.lines.size())
                            ? characterColumn(ed.lines[ed.curLine].text, ed.curPos)
                            : ed.curPos;
    if (line != ed.curLine || pos != seenPos)
        expected("cursor " + std::to_string(line) + " " + std::to_string(pos),
                 std::to_string(ed.curLine) + " " + std::to_string(seenPos));
}

void ScenarioRunner::expectUndo(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    // Stops on FAR 1 before far3Editor is asked for a state that only FAR 3 runs use.
    if (!far3())
        throw ScenarioError("`expect undo` counts FAR 3's undo steps: mark the file `only far3`");
    same("undo steps", intValue(c.args[0]),
         static_cast<long long>(host_.far3Editor(editor()).undoSteps()));
}

void ScenarioRunner::expectOvertype(const ScenarioCommand &c)
{
    EditorModel &ed = editor();
    wantArgs(c, 1, 1);
    // Reads the argument as on or off, so both states can be expected explicitly.
    const bool on = onOffValue(c.args[0]);
    if (on != ed.overtype)
        expected(std::string("overtype ") + (on ? "on" : "off"), ed.overtype ? "on" : "off");
}

// expect lines|tabpos|top|left|saved N: one figure of the editor.
void ScenarioRunner::expectCount(const ScenarioCommand &c)
{
    EditorModel &ed = editor();
    wantArgs(c, 1, 1);
    const int wanted = intValue(c.args[0]);
    // "expect tabpos" leaves "tabpos" after the seven characters of the prefix. The last branch
    // below takes whatever name is left, which is "saved" for the present rows; a new row sent
    // here without a branch of its own would be compared with the number of saves.
    const std::string what = c.name.substr(std::string_view("expect ").size());
    const long long seen = what == "lines"    ? static_cast<long long>(ed.lines.size())
                           : what == "tabpos" ? ed.tabPos()
                           : what == "top"    ? ed.topLine
                           : what == "left"   ? ed.leftPos
                                              : ed.saves;
    same(what, wanted, seen);
}

void ScenarioRunner::expectMenus(const ScenarioCommand &c) { sameCount(c, "menus", host_.menus); }

void ScenarioRunner::expectMenu(const ScenarioCommand &c)
{
    // The menu's number, counted from 1, and up to three options. Only the options given are
    // compared, so `expect menu 1` alone checks just that the last action showed a menu.
    wantArgs(c, 1, 4);
    const MenuRecord &menu = nth(host_.menus, c.args[0], "menu");
    for (std::size_t i = 1; i < c.args.size(); ++i) {
        const Token &t = c.args[i];
        if (t.key == "title")
            sameText("title", textOrMessage(t), menu.title);
        else if (t.key == "help")
            sameText("help", t.text, menu.helpTopic);
        else if (t.key == "count")
            same("count", intValue(t), static_cast<long long>(menu.items.size()));
        else
            throw ScenarioError("unknown menu option `" + t.key + "`");
    }
}

// expect item K I #M|"TEXT" FLAGS
void ScenarioRunner::expectItem(const ScenarioCommand &c)
{
    // At least one mark is required, so an item without marks has to be called plain explicitly.
    if (c.args.size() < 4)
        throw ScenarioError("`expect item` takes a menu, an item, a text and its marks");
    const MenuRecord &menu = nth(host_.menus, c.args[0], "menu");
    // Menus count from 1, but their items count from 0, as the menu's own item indexes do.
    const int i = intValue(c.args[1]);
    const MenuRecord::Item &item = element(menu.items, i, 0, "item");
    sameText("item " + std::to_string(i), textOrMessage(c.args[2]), item.text);
    MenuRecord::Item marks;
    // The marks are collected first and compared as a set afterwards, so a mark the item has but
    // the scenario leaves out is a failure too. The word plain is accepted only as the single
    // mark; "plain checked" is refused.
    for (std::size_t k = 3; k < c.args.size(); ++k) {
        const std::string &m = c.args[k].text;
        if (m == "checked")
            marks.checked = true;
        else if (m == "selected")
            marks.selected = true;
        else if (m == "disabled")
            marks.disabled = true;
        else if (m == "separator")
            marks.separator = true;
        else if (m != "plain" || c.args.size() != 4)
            throw ScenarioError("unknown item mark `" + m + "`");
    }
    // Writes the marks in a fixed order, so "selected checked" in a scenario equals "checked
    // selected" on the item, and the same text serves for comparing and for the report.
    auto show = [](const MenuRecord::Item &x) {
        std::string s;
        // The first entry spells out std::pair because the list's element type is deduced from it;
        // the braces after it take that type.
        for (auto [on, name] : {std::pair{x.checked, "checked"},
                                {x.selected, "selected"},
                                {x.disabled, "disabled"},
                                {x.separator, "separator"}})
            if (on) {
                if (!s.empty()) s += ' ';
                s += name;
            }
        return s.empty() ? std::string("plain") : s;
    };
    if (show(marks) != show(item))
        expected("item " + std::to_string(i) + " " + show(marks), show(item));
}

void ScenarioRunner::expectDialogs(const ScenarioCommand &c)
{
    sameCount(c, "dialogs", host_.dialogs);
}

void ScenarioRunner::expectDialog(const ScenarioCommand &c)
{
    wantArgs(c, 1, 4);
    // Dialogs count from 1, like menus, and a number beyond those the last action showed is
    // reported with the count.
    const DialogRecord &dialog = nth(host_.dialogs, c.args[0], "dialog");
    for (std::size_t i = 1; i < c.args.size(); ++i) {
        const Token &t = c.args[i];
        if (t.key == "help")
            sameText("help", t.text, dialog.helpTopic);
        else if (t.key == "count")
            same("count", intValue(t), static_cast<long long>(dialog.items.size()));
        else if (t.key == "size") {
            // The size is compared as text, so a scenario has to write it in this form: width 76
            // and height 12 are 76x12, without blanks or leading zeros.
            const std::string seen =
                std::to_string(dialog.width) + "x" + std::to_string(dialog.height);
            if (t.text != seen) expected("size " + t.text, seen);
        } else
            throw ScenarioError("unknown dialog option `" + t.key + "`");
    }
}

// expect ditem K I [text="..."] [focus] [default] [disabled] [checked]
void ScenarioRunner::expectDialogItem(const ScenarioCommand &c)
{
    // The dialog, the item and up to five options.
    wantArgs(c, 2, 7);
    const DialogRecord &dialog = nth(host_.dialogs, c.args[0], "dialog");
    const int i = intValue(c.args[1]);
    const FarDialogItem &item = element(dialog.items, i, 0, "item");
    // These start as false and are compared in every case, so `expect ditem 1 3 text="OK"` also
    // demands that item 3 has no focus, is not the default, is not disabled and is not checked.
    bool focus = false, isDefault = false, disabled = false, checked = false;
    for (std::size_t k = 2; k < c.args.size(); ++k) {
        const Token &t = c.args[k];
        // The index was checked against items only, so texts has to hold one entry for each item.
        if (t.key == "text")
            sameText("item " + std::to_string(i), stringValue(t), dialog.texts[i]);
        else if (!t.hasKey && t.text == "focus")
            focus = true;
        else if (!t.hasKey && t.text == "default")
            isDefault = true;
        else if (!t.hasKey && t.text == "disabled")
            disabled = true;
        else if (!t.hasKey && t.text == "checked")
            checked = true;
        else
            throw ScenarioError("unknown dialog item option `" + t.text + "`");
    }
    // Each word brings a blank before it, and substr(1) drops the first one; the empty case is
    // handled apart because it has nothing to drop.
    auto show = [](bool f, bool d, bool x, bool c) {
        std::string s = std::string(f ? " focus" : "") + (d ? " default" : "") +
                        (x ? " disabled" : "") + (c ? " checked" : "");
        return s.empty() ? std::string("none of focus, default, disabled") : s.substr(1);
    };
    const std::string wanted = show(focus, isDefault, disabled, checked);
    // Selected counts only for a check box; for other item types it is left out of the comparison,
    // so expecting "checked" on them fails.
    const bool isChecked = item.Type == DI_CHECKBOX && item.Selected != 0;
    const std::string seen =
        show(item.Focus != 0, item.DefaultButton != 0, (item.Flags & DIF_DISABLE) != 0, isChecked);
    if (wanted != seen) expected("item " + std::to_string(i) + " " + wanted, seen);
}

void ScenarioRunner::expectInputs(const ScenarioCommand &c)
{
    sameCount(c, "input boxes", host_.inputs);
}

void ScenarioRunner::expectInput(const ScenarioCommand &c)
{
    // The box's number from 1 and up to five options; as with menus, the ones left out are not
    // compared.
    wantArgs(c, 1, 6);
    const InputRecord &input = nth(host_.inputs, c.args[0], "input box");
    for (std::size_t i = 1; i < c.args.size(); ++i) {
        const Token &t = c.args[i];
        if (t.key == "title")
            sameText("title", textOrMessage(t), input.title);
        else if (t.key == "prompt")
            sameText("prompt", textOrMessage(t), input.prompt);
        else if (t.key == "history")
            sameText("history", stringValue(t), input.history);
        else if (t.key == "text")
            sameText("text", withEditorFolder(stringValue(t)), input.source);
        else if (t.key == "help") {
            // A copy, since the wanted topic is rewritten below before it is compared. On FAR 3,
            // if the box was given a bare topic, the ten characters of "<{module}>" are cut off
            // the wanted one: "<{module}>Topic" becomes "Topic". A topic that was recorded with a
            // "<" is compared in full.
            std::string wanted = stringValue(t);
            // FAR 3 finds a bare topic in the help of the plugin whose GUID the box
            // carries: "<{module}>Topic" and "Topic" name the same topic there.
            if (far3() && wanted.rfind("<{module}>", 0) == 0 &&
                input.helpTopic.find('<') == std::string::npos)
                wanted.erase(0, 10);
            // Any placeholder still left, eight characters long, becomes the path the host gave
            // the plugin, so scenarios do not depend on where it lies.
            for (std::size_t at; (at = wanted.find("{module}")) != std::string::npos;)
                wanted.replace(at, 8, host_.modulePath());
            sameText("help", wanted, input.helpTopic);
        } else
            throw ScenarioError("unknown input option `" + t.key + "`");
    }
}

void ScenarioRunner::expectPlayer(const ScenarioCommand &c)
{
    wantArgs(c, 2, 2);
    // A scenario may ask about a player before it has started one; the players object is then made
    // here, so that an unknown name is reported by it and no null pointer is used.
    if (!players_) players_ = makePlayers();
    const std::string name = c.args[0].text;
    const Token &t = c.args[1];
    if (t.key == "position") {
        // Positions are compared to the exact unit, without a tolerance.
        const std::int64_t wanted = timeValue(t), seen = players_->position(name);
        if (wanted != seen) expected("position " + formatTimeValue(wanted), formatTimeValue(seen));
    } else if (t.key == "state") {
        // A misspelled state is refused here instead of being reported as the player's fault.
        if (t.text != "running" && t.text != "paused" && t.text != "stopped")
            throw ScenarioError("expected running, paused or stopped, not `" + t.text + "`");
        const char *seen = stateName(players_->state(name));
        if (t.text != seen) expected("state " + t.text, seen);
    } else if (t.key == "commands") {
        std::vector<int> wanted;
        for (const Token &part : listOf(t)) wanted.push_back(intValue(part));
        // The order and the number of commands both matter: 1,2 differs from 2,1 and from 1,2,2.
        const std::vector<int> seen = players_->commands(name);
        if (wanted != seen)
            expected("commands " + joined(wanted, showInt), "commands " + joined(seen, showInt));
    } else if (t.key == "seeks") {
        std::vector<std::int64_t> wanted;
        // Each part is read as a time, so the list is compared in the same units the player
        // recorded, again in order.
        for (const Token &part : listOf(t)) wanted.push_back(timeValue(part));
        const std::vector<std::int64_t> seen = players_->seeks(name);
        if (wanted != seen)
            expected("seeks " + joined(wanted, showTime), "seeks " + joined(seen, showTime));
    } else if (t.key == "mpv") {
        std::vector<std::string> wanted;
        for (const Token &part : listOf(t)) wanted.push_back(part.text);
        // The list holds names without their arguments and leaves out get_property, so the
        // plugin's polling does not have to be written into the scenario.
        const std::vector<std::string> seen = players_->mpvCommands(name);
        auto show = [](const std::vector<std::string> &v) {
            std::string out;
            for (const std::string &s : v) out += (out.empty() ? "" : ",") + s;
            return "mpv " + out;
        };
        if (wanted != seen) expected(show(wanted), show(seen));
    } else if (t.key == "rate") {
        // The two doubles have to be equal exactly; a rate that is merely close fails, even if
        // both print alike.
        const double wanted = rateValue(t), seen = players_->rate(name);
        if (wanted != seen)
            expected("rate " + formatRateValue(wanted), "rate " + formatRateValue(seen));
    } else if (t.key == "refs") {
        const int wanted = intValue(t);
        // Passing wanted == 0 lets the build wait briefly for a release still on its way, which
        // would otherwise make `refs=0` fail by chance.
        const std::optional<int> seen = players_->refs(name, wanted == 0);
        if (!seen) {
            // not countable in this build: skipped
        } else if (players_->refsExact()) {
            // Where the build counts exactly, the numbers have to agree.
            same("refs", wanted, *seen);
        } else if ((wanted > 0) != (*seen > 0)) {
            // Otherwise only none and some are told apart: `refs=2` passes with 1 seen, and fails
            // only if none are held.
            expected(wanted > 0 ? "some refs" : "refs 0",
                     *seen > 0 ? "some (graphs held: " + std::to_string(*seen) + ")" : "refs 0");
        }
    } else {
        // Only one option is taken for each command, so checking a position and a state needs two
        // lines in the scenario.
        throw ScenarioError("unknown player expectation `" + t.key + "`");
    }
}
