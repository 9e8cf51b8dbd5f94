// Timing pass: leads, closing gaps and overlaps and snapping to cuts over
// Shift's four scopes and the styles ticked, in one dialog, then a preview of
// every change before anything is written. The whole file is read once, one
// compact record per timed dialogue line, since a line outside the scope
// still stops a lead; only lines whose times changed are written, each once.
#include "commands.h"
#include "scope_menu.h"
#include "timing_boxes.h"
#include "timing_pass_dialog.h"

#include "../editor/current_editor.h"
#include "frame_rate.h"
#include "../editor/lasting_settings.h"
#include "../script/dialogue_line.h"
#include "../script/frames.h"
#include "../script/line_times.h"
#include "../script/script_text.h"
#include "../script/style_line.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr Timestamp kMillisecond = kHundredth / 10;
// A preview longer than this is no list anyone reads; the rest is counted.
constexpr std::size_t kPreviewRows = 10000;
// The summary names this many lines left alone, then says how many more.
constexpr std::size_t kNamedLines = 12;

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

// The style field of a dialogue line, a view into it; empty when it has none.
HostText styleField(HostText line)
{
    const std::size_t open = findComma(2, line);
    if (open == line.size()) return {};
    const std::size_t close = line.find(static_cast<HostChar>(','), open + 1);
    if (close == HostText::npos) return {};
    return line.substr(open + 1, close - open - 1);
}

// The script as the pass reads it: a record for each timed dialogue line, and
// the styles, the defined ones in file order, then those only lines name.
struct ReadScript {
    std::vector<PassLine> lines;
    std::vector<HostString> styles;
    std::map<std::string, std::uint16_t, std::less<>> numbers;  // style key to its index

    std::uint16_t styleNumber(HostText name)
    {
        const std::string key = styleKey(name);
        if (const auto it = numbers.find(key); it != numbers.end()) return it->second;
        // Past the numbers a record holds, a style shares the last one's tick.
        const auto n = static_cast<std::uint16_t>(
            std::min<std::size_t>(styles.size(), std::numeric_limits<std::uint16_t>::max()));
        // Shown without the '*' that names the same style.
        if (!name.empty() && name.front() == static_cast<HostChar>('*')) name.remove_prefix(1);
        if (styles.size() < std::numeric_limits<std::uint16_t>::max()) styles.emplace_back(name);
        numbers.emplace(key, n);
        return n;
    }
};

ReadScript readScript(Scope scope, const EditorState &saved)
{
    ReadScript script;
    script.lines.reserve(static_cast<std::size_t>(std::max(saved.totalLines, 0)));
    int number = 0;
    HostString name;
    currentEditor.forEachLine(0, -1, [&](const EditorLine &line) {
        const int at = number++;
        const HostText text = line.view();
        if (!isDialogueLine(text)) {
            if (readStyleName(text, name)) script.styleNumber(name);
            return;
        }
        const auto [start, end] = readTimes(text);
        if (start < 0 || end < 0) return;
        PassLine record;
        record.oldStart = record.start = start;
        record.oldEnd = record.end = end;
        record.number = at;
        record.inScope = inScope(scope, line, at, saved.curLine);
        // A style already met is looked up without a copy of its name.
        const HostText field = styleField(text);
        const auto it = script.numbers.find(styleKeyView(field));
        record.style = it != script.numbers.end() ? it->second : script.styleNumber(field);
        script.lines.push_back(record);
    });
    return script;
}

// A distance of the dialog in 100 ns units, by the rate when in frames.
Timestamp distanceOf(const PassMemory::Field &field, const std::optional<FrameRate> &rate,
                     bool frames)
{
    if (frames && rate) return frameStart(*rate, field.value);
    return field.value * kMillisecond;
}

PassSettings settingsOf(const PassMemory &memory, bool haveKeyframes,
                        const std::optional<FrameRate> &rate)
{
    auto value = [&](PassStep step) -> std::optional<Timestamp> {
        const PassMemory::Field &field = memory.fields[step];
        if (!field.on || (step >= StartBefore && !haveKeyframes)) return std::nullopt;
        return distanceOf(field, rate, field.inFrames);
    };
    PassSettings s;
    s.leadIn = value(LeadIn);
    s.leadOut = value(LeadOut);
    s.closeGap = value(CloseGap);
    s.closeOverlap = value(CloseOverlap);
    s.bias = static_cast<int>(memory.fields[Bias].value);
    // Rounded up to whole hundredths: the gap the script can write is never less.
    const Timestamp gap = distanceOf(memory.fields[MinGap], rate, memory.fields[MinGap].inFrames);
    s.minGap = (gap + kHundredth - 1) / kHundredth * kHundredth;
    s.startBefore = value(StartBefore);
    s.startAfter = value(StartAfter);
    s.endBefore = value(EndBefore);
    s.endAfter = value(EndAfter);
    return s;
}

// The cuts with each end put the end gap's frames before its cut.
std::vector<Keyframe> cutsFor(const KeyframeMemory &keyframes, const PassMemory &memory,
                              const std::optional<FrameRate> &rate)
{
    std::vector<Keyframe> cuts = keyframes.cuts;
    const PassMemory::Field &gap = memory.fields[EndGap];
    if (!gap.on || gap.value == 0 || !rate) return cuts;
    for (Keyframe &cut : cuts) {
        const std::int64_t frame = frameAt(*rate, cut.at);
        cut.end = frameTimeText(*rate, std::max<std::int64_t>(frame - gap.value, 0));
    }
    return cuts;
}

// The rate the frames of the dialog go by: the video's, the one typed for
// this editor, the keyframe list's, or one asked now.
std::optional<FrameRate> passRate(PlayerLink &player, EditorMemory &memory)
{
    if (const std::optional<FrameRate> rate = playerFrameRate(player)) return rate;
    if (memory.typedFrameRate) return memory.typedFrameRate;
    if (memory.keyframes.rate) return memory.keyframes.rate;
    return frameRateFor(player, memory);
}

HostString reasonsOf(std::uint8_t moves)
{
    static constexpr std::pair<PassReason, MessageId> kNames[] = {
        {ReasonLeadIn, MReasonLeadIn}, {ReasonLeadOut, MReasonLeadOut}, {ReasonGap, MReasonGap},
        {ReasonOverlap, MReasonOverlap}, {ReasonCut, MReasonCut}};
    HostString out;
    for (const auto &[reason, name] : kNames) {
        if (!(moves & reason)) continue;
        if (!out.empty()) out += ascii<HostChar>(", ");
        out += msg(name);
    }
    return out;
}

HostString timeText(Timestamp t) { return HostString(HostText(TimeText<HostChar>(t))); }

// One row of the preview: the line's number as the editor shows it, which
// time, its old and new value, and what moved it.
HostString previewRow(const PassLine &line, bool start, std::size_t fieldWidth)
{
    HostString row = ascii<HostChar>(std::to_string(line.number + 1));
    if (row.size() < 7) row.insert(0, 7 - row.size(), static_cast<HostChar>(' '));
    row += ascii<HostChar>("  ");
    HostString field = msg(start ? MPassStartField : MPassEndField);
    if (field.size() < fieldWidth) field.append(fieldWidth - field.size(), static_cast<HostChar>(' '));
    row += field;
    row += ascii<HostChar>("  ");
    row += timeText(start ? line.oldStart : line.oldEnd);
    row += ascii<HostChar>(" -> ");
    row += timeText(start ? line.start : line.end);
    row += ascii<HostChar>("  ");
    row += reasonsOf(start ? line.startMoves : line.endMoves);
    return row;
}

// Shows every changed time; true on Enter.
bool previewAccepted(const std::vector<PassLine> &lines, std::size_t changedTimes)
{
    const std::size_t fieldWidth =
        std::max(HostText(msg(MPassStartField)).size(), HostText(msg(MPassEndField)).size());
    std::vector<HostString> rows;
    rows.reserve(std::min(changedTimes, kPreviewRows) + 1);
    for (const PassLine &line : lines) {
        if (rows.size() >= kPreviewRows) break;
        if (line.start != line.oldStart) rows.push_back(previewRow(line, true, fieldWidth));
        if (line.end != line.oldEnd && rows.size() < kPreviewRows)
            rows.push_back(previewRow(line, false, fieldWidth));
    }
    if (changedTimes > rows.size())
        rows.push_back(fillIn(msg(MPassPreviewMore),
                              {ascii<HostChar>(std::to_string(changedTimes - rows.size()))}));
    std::vector<ui::MenuItem> items(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) items[i].text = rows[i];
    ui::MenuSetup menu;
    menu.title = msg(MPassTitle);
    menu.bottom = msg(MPassPreviewBottom);
    menu.helpTopic = help::TimingPass;
    menu.window = ui::Window::PassPreviewMenu;
    return ui::showMenu(menu, items) >= 0;
}

// Writes the lines whose times the pass changed, walking only from the first
// of them to the last; each time is written in place, in one buffer the whole
// walk reuses.
void writeChanged(const std::vector<PassLine> &lines)
{
    auto next = std::find_if(lines.begin(), lines.end(), [](const PassLine &l) { return l.changed(); });
    if (next == lines.end()) return;
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const PassLine &l) {
        return l.changed();
    });
    int number = next->number;
    HostString text;
    currentEditor.forEachLine(number, last->number + 1, [&](const EditorLine &line) {
        const int at = number++;
        if (next == lines.end() || next->number != at) return;
        const PassLine &times = *next;
        next = std::find_if(next + 1, lines.end(), [](const PassLine &l) { return l.changed(); });
        text.assign(line.view());
        overwriteTime(text, 0, times.start);
        overwriteTime(text, 1, times.end);
        currentEditor.setLine(line, text);
    });
}

// The lines left alone for ending before they start, by their numbers.
HostString reversedNames(const std::vector<PassLine> &lines)
{
    HostString out;
    std::size_t named = 0;
    for (const PassLine &line : lines) {
        if (!line.inScope || !line.ticked || !line.reversed()) continue;
        if (named == kNamedLines) {
            out += ascii<HostChar>(", ...");
            break;
        }
        if (named++ > 0) out += ascii<HostChar>(", ");
        out += ascii<HostChar>(std::to_string(line.number + 1));
    }
    return out;
}

void showSummary(const std::vector<PassLine> &lines, std::size_t changed)
{
    const auto reversed = static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(),
        [](const PassLine &l) { return l.inScope && l.ticked && l.reversed(); }));
    std::vector<HostString> texts;
    if (changed == 0)
        texts.push_back(msg(MPassNothing));
    else
        texts.push_back(fillIn(msg(MPassChanged), {ascii<HostChar>(std::to_string(changed))}));
    if (reversed > 0) {
        texts.push_back(fillIn(msg(MPassReversed), {ascii<HostChar>(std::to_string(reversed))}));
        texts.push_back(reversedNames(lines));
    }
    const std::vector<HostText> views(texts.begin(), texts.end());
    ui::showMessage(ui::MessageKind::Info, msg(MPassTitle), views, help::TimingPass);
}

}  // namespace

bool runTimingPass(EditorMemory &memory, PlayerLink &player)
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

    ReadScript script = readScript(*scope, guard.saved());
    const bool haveKeyframes = !memory.keyframes.cuts.empty();
    for (;;) {
        const std::optional<PassMemory> chosen =
            askPassSettings(memory.timingPass, haveKeyframes, script.styles);
        if (!chosen) return true;
        memory.timingPass = *chosen;
        storeTimingPass(*chosen);

        std::optional<FrameRate> rate;
        if (needsFrameRate(memory.timingPass, haveKeyframes)) {
            rate = passRate(player, memory);
            if (!rate) return true;
        }
        std::vector<bool> ticked(script.styles.size() + 1, true);
        for (std::size_t i = 0; i < script.styles.size(); ++i)
            ticked[i] = std::find(memory.timingPass.untickedStyles.begin(),
                                  memory.timingPass.untickedStyles.end(),
                                  styleKey(script.styles[i])) ==
                        memory.timingPass.untickedStyles.end();
        for (PassLine &line : script.lines)
            line.ticked = ticked[std::min<std::size_t>(line.style, ticked.size() - 1)];

        const std::vector<Keyframe> cuts = cutsFor(memory.keyframes, memory.timingPass, rate);
        runTimingPass(script.lines, settingsOf(memory.timingPass, haveKeyframes, rate), cuts);

        std::size_t changed = 0, changedTimes = 0;
        for (const PassLine &line : script.lines) {
            changed += line.changed();
            changedTimes += (line.start != line.oldStart) + (line.end != line.oldEnd);
        }
        if (changed == 0) {
            showSummary(script.lines, 0);
            return true;
        }
        if (!previewAccepted(script.lines, changedTimes)) continue;  // Esc: back to the values
        writeChanged(script.lines);
        showSummary(script.lines, changed);
        return true;
    }
}
