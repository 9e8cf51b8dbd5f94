// The expectations of a scenario: the editor, the last action's windows and
// result, and the players.
#include "scenario_runner.h"

#include "scenario_values.h"
#include "unicode_text.h"

#include <sstream>

namespace {

void same(const std::string &what, long long wanted, long long seen)
{
    if (wanted != seen) expected(what + " " + std::to_string(wanted), std::to_string(seen));
}

void sameText(const std::string &what, const std::string &wanted, const std::string &seen)
{
    if (wanted != seen) expected(what + " " + quoteText(wanted), quoteText(seen));
}

const char *markName(const std::string &eol)
{
    if (eol == "\r\n") return "crlf";
    if (eol == "\n") return "lf";
    if (eol == "\r") return "cr";
    return eol.empty() ? "none" : "?";
}

// K-th (from 1) of the records of the last action.
template <typename Record>
const Record &nth(const std::vector<Record> &records, const Token &token, const char *kind)
{
    const int k = intValue(token);
    if (k < 1 || k > static_cast<int>(records.size()))
        expected(std::string(kind) + " " + std::to_string(k), std::to_string(records.size()) + " " + kind + "s");
    return records[k - 1];
}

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

const char *stateName(PlayerState s)
{
    return s == PlayerState::Running ? "running" : s == PlayerState::Paused ? "paused" : "stopped";
}

// `a,b,c` (or nothing) as a list of tokens of the same kind.
std::vector<Token> listOf(const Token &token)
{
    std::vector<Token> out;
    std::stringstream in(token.text);
    for (std::string part; std::getline(in, part, ',');) out.push_back(Token{"", part, false, false});
    return out;
}

}  // namespace

const std::string &ScenarioRunner::message(const Token &reference)
{
    if (reference.quoted || reference.text.size() < 2 || reference.text[0] != '#')
        throw ScenarioError("expected a message #N, not `" + reference.text + "`");
    const int id = intValue(Token{"", reference.text.substr(1), false, false});
    if (id < 0 || id >= static_cast<int>(host_.messages().size()))
        throw ScenarioError("the language file has no message " + std::to_string(id));
    return host_.messages()[id];
}

void ScenarioRunner::expect(const ScenarioCommand &c)
{
    const std::string what = c.name.substr(7);
    if (what == "player") return expectPlayer(c);
    if (what == "menu" || what == "item" || what == "menus") return expectMenu(c);
    if (what == "dialog" || what == "ditem" || what == "dialogs") return expectDialog(c);
    if (what == "input" || what == "inputs") return expectInput(c);
    if (what == "message" || what == "messages") return expectMessage(c);
    if (what == "redraws") {
        wantArgs(c, 1, 1);
        return same("redraws", intValue(c.args[0]), host_.redraws);
    }
    if (what == "undo") {
        wantArgs(c, 1, 1);
        if (plugin_.generation != FarGeneration::Far3)
            throw ScenarioError("`expect undo` counts FAR 3's undo steps: mark the file `only far3`");
        return same("undo steps", intValue(c.args[0]),
                    static_cast<long long>(host_.far3Editor(editor()).undoSteps()));
    }
    if (what == "result") {
        wantArgs(c, 1, 1);
        if (!result_) expected("result " + c.args[0].text, "an action without a result");
        return same("result", intValue(c.args[0]), *result_);
    }
    if (what == "error" || what == "noerror") {
        wantArgs(c, what == "error" ? 1 : 0, what == "error" ? 1 : 0);
        const MessageRecord *box = nullptr;
        for (const MessageRecord &m : host_.messageBoxes)
            if ((m.flags & FMSG_WARNING) && !m.items.empty() && m.items[0] == "Error" && !box) box = &m;
        const std::string seen = !box ? "none" : "an error box " + quoteText(box->items.size() > 1 ? box->items[1] : "");
        if (what == "noerror") {
            if (box) expected("no error box", seen);
            return;
        }
        const std::string wanted = stringValue(c.args[0]);
        if (!box || box->items.size() != 2 || box->items[1] != wanted) expected("an error box " + quoteText(wanted), seen);
        return;
    }

    EditorModel &ed = editor();
    const int count = static_cast<int>(ed.lines.size());
    if (what == "text") {
        for (int i = 0; i < count && i < static_cast<int>(c.block.size()); ++i)
            sameText("line " + std::to_string(i), c.block[i], ed.lines[i].text);
        return same("lines", static_cast<long long>(c.block.size()), count);
    }
    if (what == "line" || what == "eol") {
        wantArgs(c, 2, 2);
        const int n = intValue(c.args[0]);
        if (n < 0 || n >= count) expected("line " + std::to_string(n), std::to_string(count) + " lines");
        if (what == "line") return sameText("line " + std::to_string(n), stringValue(c.args[1]), ed.lines[n].text);
        const std::string mark = c.args[1].text;
        if (mark != "crlf" && mark != "lf" && mark != "cr" && mark != "none")
            throw ScenarioError("expected crlf, lf, cr or none, not `" + mark + "`");
        if (mark != markName(ed.lines[n].eol)) expected("line " + std::to_string(n) + " mark " + mark, markName(ed.lines[n].eol));
        return;
    }
    if (what == "cursor") {
        wantArgs(c, 2, 2);
        const int line = intValue(c.args[0]), pos = intValue(c.args[1]);
        const int seenPos = ed.curLine >= 0 && ed.curLine < static_cast<int>(ed.lines.size())
                                ? characterColumn(ed.lines[ed.curLine].text, ed.curPos)
                                : ed.curPos;
        if (line != ed.curLine || pos != seenPos)
            expected("cursor " + std::to_string(line) + " " + std::to_string(pos),
                     std::to_string(ed.curLine) + " " + std::to_string(seenPos));
        return;
    }
    if (what == "overtype") {
        wantArgs(c, 1, 1);
        const bool on = onOffValue(c.args[0]);
        if (on != ed.overtype) expected(std::string("overtype ") + (on ? "on" : "off"), ed.overtype ? "on" : "off");
        return;
    }
    wantArgs(c, 1, 1);
    const int wanted = intValue(c.args[0]);
    if (what == "lines") return same("lines", wanted, count);
    if (what == "tabpos") return same("tabpos", wanted, ed.tabPos());
    if (what == "top") return same("top", wanted, ed.topLine);
    if (what == "left") return same("left", wanted, ed.leftPos);
    if (what == "saved") return same("saved", wanted, ed.saves);
}

void ScenarioRunner::expectMenu(const ScenarioCommand &c)
{
    if (c.name == "expect menus") {
        wantArgs(c, 1, 1);
        return same("menus", intValue(c.args[0]), static_cast<long long>(host_.menus.size()));
    }
    if (c.name == "expect menu") {
        wantArgs(c, 1, 4);
        const MenuRecord &menu = nth(host_.menus, c.args[0], "menu");
        for (std::size_t i = 1; i < c.args.size(); ++i) {
            const Token &t = c.args[i];
            if (t.key == "title") sameText("title", t.quoted ? t.text : message(t), menu.title);
            else if (t.key == "help") sameText("help", t.text, menu.helpTopic);
            else if (t.key == "count") same("count", intValue(t), static_cast<long long>(menu.items.size()));
            else throw ScenarioError("unknown menu option `" + t.key + "`");
        }
        return;
    }
    // expect item K I #M|"TEXT" FLAGS
    if (c.args.size() < 4) throw ScenarioError("`expect item` takes a menu, an item, a text and its marks");
    const MenuRecord &menu = nth(host_.menus, c.args[0], "menu");
    const int i = intValue(c.args[1]);
    if (i < 0 || i >= static_cast<int>(menu.items.size()))
        expected("item " + std::to_string(i), std::to_string(menu.items.size()) + " items");
    const MenuRecord::Item &item = menu.items[i];
    sameText("item " + std::to_string(i), c.args[2].quoted ? c.args[2].text : message(c.args[2]), item.text);
    MenuRecord::Item marks;
    for (std::size_t k = 3; k < c.args.size(); ++k) {
        const std::string &m = c.args[k].text;
        if (m == "checked") marks.checked = true;
        else if (m == "selected") marks.selected = true;
        else if (m == "disabled") marks.disabled = true;
        else if (m == "separator") marks.separator = true;
        else if (m != "plain" || c.args.size() != 4) throw ScenarioError("unknown item mark `" + m + "`");
    }
    auto show = [](const MenuRecord::Item &x) {
        std::string s;
        for (auto [on, name] : {std::pair{x.checked, "checked"}, {x.selected, "selected"},
                                {x.disabled, "disabled"}, {x.separator, "separator"}})
            if (on) {
                if (!s.empty()) s += ' ';
                s += name;
            }
        return s.empty() ? std::string("plain") : s;
    };
    if (show(marks) != show(item)) expected("item " + std::to_string(i) + " " + show(marks), show(item));
}

void ScenarioRunner::expectDialog(const ScenarioCommand &c)
{
    if (c.name == "expect dialogs") {
        wantArgs(c, 1, 1);
        return same("dialogs", intValue(c.args[0]), static_cast<long long>(host_.dialogs.size()));
    }
    if (c.name == "expect dialog") {
        wantArgs(c, 1, 4);
        const DialogRecord &dialog = nth(host_.dialogs, c.args[0], "dialog");
        for (std::size_t i = 1; i < c.args.size(); ++i) {
            const Token &t = c.args[i];
            if (t.key == "help") sameText("help", t.text, dialog.helpTopic);
            else if (t.key == "count") same("count", intValue(t), static_cast<long long>(dialog.items.size()));
            else if (t.key == "size") {
                const std::string seen = std::to_string(dialog.width) + "x" + std::to_string(dialog.height);
                if (t.text != seen) expected("size " + t.text, seen);
            } else throw ScenarioError("unknown dialog option `" + t.key + "`");
        }
        return;
    }
    // expect ditem K I [text="..."] [focus] [default] [disabled]
    wantArgs(c, 2, 6);
    const DialogRecord &dialog = nth(host_.dialogs, c.args[0], "dialog");
    const int i = intValue(c.args[1]);
    if (i < 0 || i >= static_cast<int>(dialog.items.size()))
        expected("item " + std::to_string(i), std::to_string(dialog.items.size()) + " items");
    const FarDialogItem &item = dialog.items[i];
    bool focus = false, isDefault = false, disabled = false;
    for (std::size_t k = 2; k < c.args.size(); ++k) {
        const Token &t = c.args[k];
        if (t.key == "text")
            sameText("item " + std::to_string(i), stringValue(t),
                     dialog.texts.empty() ? itemText(item) : dialog.texts[static_cast<std::size_t>(i)]);
        else if (!t.hasKey && t.text == "focus") focus = true;
        else if (!t.hasKey && t.text == "default") isDefault = true;
        else if (!t.hasKey && t.text == "disabled") disabled = true;
        else throw ScenarioError("unknown dialog item option `" + t.text + "`");
    }
    auto show = [](bool f, bool d, bool x) {
        std::string s = std::string(f ? " focus" : "") + (d ? " default" : "") + (x ? " disabled" : "");
        return s.empty() ? std::string("none of focus, default, disabled") : s.substr(1);
    };
    const std::string wanted = show(focus, isDefault, disabled);
    const std::string seen = show(item.Focus != 0, item.DefaultButton != 0, (item.Flags & DIF_DISABLE) != 0);
    if (wanted != seen) expected("item " + std::to_string(i) + " " + wanted, seen);
}

void ScenarioRunner::expectInput(const ScenarioCommand &c)
{
    if (c.name == "expect inputs") {
        wantArgs(c, 1, 1);
        return same("input boxes", intValue(c.args[0]), static_cast<long long>(host_.inputs.size()));
    }
    wantArgs(c, 1, 6);
    const InputRecord &input = nth(host_.inputs, c.args[0], "input box");
    for (std::size_t i = 1; i < c.args.size(); ++i) {
        const Token &t = c.args[i];
        auto text = [&] { return t.quoted ? t.text : message(t); };
        if (t.key == "title") sameText("title", text(), input.title);
        else if (t.key == "prompt") sameText("prompt", text(), input.prompt);
        else if (t.key == "history") sameText("history", stringValue(t), input.history);
        else if (t.key == "text") sameText("text", stringValue(t), input.source);
        else if (t.key == "help") {
            std::string wanted = stringValue(t);
            // FAR 3 finds a bare topic in the help of the plugin whose GUID the box
            // carries: "<{module}>Topic" and "Topic" name the same topic there.
            if (far3() && wanted.rfind("<{module}>", 0) == 0 && input.helpTopic.find('<') == std::string::npos)
                wanted.erase(0, 10);
            for (std::size_t at; (at = wanted.find("{module}")) != std::string::npos;)
                wanted.replace(at, 8, host_.modulePath());
            sameText("help", wanted, input.helpTopic);
        } else throw ScenarioError("unknown input option `" + t.key + "`");
    }
}

void ScenarioRunner::expectPlayer(const ScenarioCommand &c)
{
    wantArgs(c, 2, 2);
    if (!players_) players_ = makePlayers();
    const std::string name = c.args[0].text;
    const Token &t = c.args[1];
    if (t.key == "position") {
        const std::int64_t wanted = timeValue(t), seen = players_->position(name);
        if (wanted != seen) expected("position " + formatTimeValue(wanted), formatTimeValue(seen));
    } else if (t.key == "state") {
        if (t.text != "running" && t.text != "paused" && t.text != "stopped")
            throw ScenarioError("expected running, paused or stopped, not `" + t.text + "`");
        const char *seen = stateName(players_->state(name));
        if (t.text != seen) expected("state " + t.text, seen);
    } else if (t.key == "commands") {
        std::vector<int> wanted;
        for (const Token &part : listOf(t)) wanted.push_back(intValue(part));
        const std::vector<int> seen = players_->commands(name);
        if (wanted != seen) expected("commands " + joined(wanted, showInt), "commands " + joined(seen, showInt));
    } else if (t.key == "seeks") {
        std::vector<std::int64_t> wanted;
        for (const Token &part : listOf(t)) wanted.push_back(timeValue(part));
        const std::vector<std::int64_t> seen = players_->seeks(name);
        if (wanted != seen) expected("seeks " + joined(wanted, showTime), "seeks " + joined(seen, showTime));
    } else if (t.key == "refs") {
        const std::optional<int> seen = players_->refs(name);
        if (seen) same("refs", intValue(t), *seen);  // not countable in this build: skipped
    } else {
        throw ScenarioError("unknown player expectation `" + t.key + "`");
    }
}
