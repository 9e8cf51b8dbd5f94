// Timing pass: lead-in and lead-out, chaining and keyframe snapping over
// Shift's four scopes, in one dialog. The whole file is read, since a line
// outside the scope still stops a lead or a chain; only lines whose times
// changed are written, each once.
#include "commands.h"
#include "scope_menu.h"
#include "timing_pass_dialog.h"

#include "../editor/current_editor.h"
#include "../editor/lasting_settings.h"
#include "../script/dialogue_line.h"
#include "../script/line_times.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"

#include <string>
#include <vector>

namespace {

constexpr Timestamp kMillisecond = kHundredth / 10;

// The style a line is drawn with: a leading '*' names the same style. The
// key is only compared, so any character type goes in as its bytes.
std::string styleKey(HostText line)
{
    HostString style = readStyle(line);
    if (!style.empty() && style.front() == static_cast<HostChar>('*')) style.erase(0, 1);
    return {reinterpret_cast<const char *>(style.data()), style.size() * sizeof(HostChar)};
}

bool inScope(Scope scope, const EditorLine &line, int number, int cursorLine)
{
    switch (scope) {
    case Scope::CurrentLine: return number == cursorLine;
    case Scope::Block: return line.selected();
    case Scope::FromCursor: return number >= cursorLine;
    case Scope::WholeFile: return true;
    }
    return false;
}

// The file's timed dialogue lines and where each stands.
struct ReadScript {
    std::vector<PassLine> lines;
    std::vector<int> numbers;
};

ReadScript readScript(Scope scope, int cursorLine)
{
    ReadScript script;
    int number = 0;
    currentEditor.forEachLine(0, -1, [&](const EditorLine &line) {
        const int at = number++;
        const HostText text = line.view();
        if (!isDialogueLine(text)) return;
        const auto [start, end] = readTimes(text);
        if (start < 0 || end < 0) return;
        script.lines.push_back({start, end, styleKey(text), inScope(scope, line, at, cursorLine)});
        script.numbers.push_back(at);
    });
    return script;
}

// Writes the lines whose times the pass changed, walking only from the first
// of them to the last. Both fields read when the line was collected, so the
// times are written in place, in one buffer the whole walk reuses.
void writeChanged(const ReadScript &before, const std::vector<PassLine> &after)
{
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i].start != before.lines[i].start || after[i].end != before.lines[i].end)
            changed.push_back(i);
    if (changed.empty()) return;
    std::size_t next = 0;
    int number = before.numbers[changed.front()];
    HostString text;
    auto write = [&](const EditorLine &line) {
        const int at = number++;
        if (next == changed.size() || before.numbers[changed[next]] != at) return;
        const PassLine &times = after[changed[next++]];
        text.assign(line.view());
        overwriteTime(text, 0, times.start);
        overwriteTime(text, 1, times.end);
        currentEditor.setLine(line, text);  // compared with the line: no write for no change
    };
    currentEditor.forEachLine(number, before.numbers[changed.back()] + 1, write);
}

}  // namespace

PassSettings settingsOf(const PassMemory &memory, bool haveKeyframes)
{
    auto value = [&](PassStep step) -> std::optional<Timestamp> {
        const PassMemory::Field &field = memory.fields[step];
        if (!field.on || (step >= StartBefore && !haveKeyframes)) return std::nullopt;
        return field.milliseconds * kMillisecond;
    };
    return {value(LeadIn),     value(LeadOut),   value(Chain),   value(StartBefore),
            value(StartAfter), value(EndBefore), value(EndAfter)};
}

bool runTimingPass(EditorMemory &memory)
{
    PositionGuard guard;
    const auto [start, end] = readTimes(currentEditor.getLine().view());
    const ScopeItem scopes[] = {
        {Scope::CurrentLine, MShiftLine, start >= 0 && end >= 0},
        {Scope::Block, MShiftBlock, guard.saved().hasBlock()},
        {Scope::FromCursor, MShiftFromCursor},
        {Scope::WholeFile, MShiftFile},
    };
    const std::optional<Scope> scope =
        chooseScope(msg(MPassScopeTitle), help::TimingPass, ui::Window::PassScopeMenu, scopes);
    if (!scope) return false;

    const bool haveKeyframes = !memory.keyframes.cuts.empty();
    const std::optional<PassMemory> chosen = askPassSettings(memory.timingPass, haveKeyframes);
    if (!chosen) return true;
    memory.timingPass = *chosen;
    storeTimingPass(*chosen);

    const ReadScript script = readScript(*scope, guard.saved().curLine);
    std::vector<PassLine> lines = script.lines;
    runTimingPass(lines, settingsOf(memory.timingPass, haveKeyframes), memory.keyframes.cuts);
    writeChanged(script, lines);
    return true;
}
