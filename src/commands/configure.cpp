// The settings dialog of Options, Plugins configuration: every value that
// outlasts FAR in one framed dialog, opened on what is stored. A value that
// cannot be used is named and the dialog opens again with what was typed;
// a store that takes nothing is told of, and the values still hold until FAR exits.
#include "commands.h"

#include "timing_pass_dialog.h"

#include "../editor/lasting_settings.h"
#include "../player/peer_text.h"
#include "../script/reading_speed.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"

#include <string>
#include <vector>

namespace {

using Type = ui::DialogItem::Type;

// Item numbers: a label and a box for each of the first four; the pass's
// label, then for each step its tick (or label), its box and its unit; the two
// names; the tools' folder; the buttons. The frame's record comes before them.
enum Item {
    kLeadLabel,
    kLead,
    kLimitLabel,
    kLimit,
    kGapLabel,
    kGap,
    kRateLabel,
    kRate,
    kPassLabel,
    kFirstStep,  // tick, box and unit of each step, in PassStep order
    kPipeLabel = kFirstStep + 3 * StepCount,
    kPipe,
    kNamesLabel,
    kNames,
    kToolsLabel,
    kTools,
    kOk,
    kCancel,
    kItemCount
};
constexpr int checkOf(int step) { return kFirstStep + 3 * step; }
constexpr int boxOf(int step) { return kFirstStep + 3 * step + 1; }
constexpr int unitOf(int step) { return kFirstStep + 3 * step + 2; }

constexpr int kWidth = 72, kHeight = 25;
constexpr int kLeft = 5, kRight = kWidth - 6;  // inside the frame
constexpr int kBoxLeft = 51;
constexpr int kStepBoxLeft = 45, kUnitLeft = 52;
constexpr int kToolsLeft = 30;

// The pass's labels here carry no hot key: the dialog's own use its letters.
HostString stepLabel(int step)
{
    HostString label = msg(kPassSteps[step].label);
    std::erase(label, static_cast<HostChar>('&'));
    return label;
}

ui::DialogItem item(Type type, int x1, int y, int x2, HostText text)
{
    return {.type = type, .x1 = x1, .y1 = y, .x2 = x2, .text = HostString(text)};
}

HostText trimmed(HostText text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A whole number up to high, blanks around it aside; -1 if none.
long long wholeIn(HostText text, long long high)
{
    text = trimmed(text);
    if (text.empty() || text.size() > 6) return -1;
    long long n = 0;
    for (const HostChar c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n <= high ? n : -1;
}

HostString number(long long n) { return ascii<HostChar>(std::to_string(n)); }

// The texts the boxes open with.
std::vector<HostString> textsOf(const LastingSettings &s)
{
    std::vector<HostString> texts(kItemCount);
    texts[kLead] = number(s.playLeadMs);
    texts[kLimit] = ascii<HostChar>(formatHundredths(s.speedLimit.value_or(kDefaultSpeedLimit)));
    texts[kGap] = ascii<HostChar>(formatHundredths(s.snapGap));
    if (s.frameRate) texts[kRate] = ascii<HostChar>(formatFrameRate(*s.frameRate));
    for (int step = 0; step < StepCount; ++step)
        texts[boxOf(step)] = number(s.timingPass.fields[step].value);
    texts[kPipe] = s.mpvPipe;
    texts[kNames] = s.keyframeNames;
    texts[kTools] = s.toolFolder;
    return texts;
}

std::vector<ui::DialogItem> itemsOf(const std::vector<HostString> &texts, const PassMemory &ticks)
{
    std::vector<ui::DialogItem> items(kItemCount);
    const std::pair<Item, MessageId> figures[] = {
        {kLead, MConfigLead}, {kLimit, MConfigLimit}, {kGap, MConfigGap}, {kRate, MConfigRate}};
    int y = 2;
    for (const auto &[box, label] : figures) {
        items[box - 1] = item(Type::Text, kLeft, y, kBoxLeft - 2, msg(label));
        items[box] = item(Type::Edit, kBoxLeft, y, kBoxLeft + 10, texts[box]);
        ++y;
    }
    items[kLead].focus = true;
    items[kPassLabel] = item(Type::Text, kLeft, y++, kRight, msg(MConfigPass));
    for (int step = 0; step < StepCount; ++step, ++y) {
        const PassStepShape &shape = kPassSteps[step];
        ui::DialogItem &label = items[checkOf(step)];
        if (shape.ticked) {
            label = item(Type::CheckBox, kLeft, y, kStepBoxLeft - 2, stepLabel(step));
            label.checked = ticks.fields[step].on;
        } else {
            label = item(Type::Text, kLeft + 4, y, kStepBoxLeft - 2, stepLabel(step));
        }
        items[boxOf(step)] = item(Type::Edit, kStepBoxLeft, y, kStepBoxLeft + 5, texts[boxOf(step)]);
        ui::DialogItem &unit = items[unitOf(step)];
        if (shape.unit) {
            unit = item(Type::CheckBox, kUnitLeft, y, kRight, msg(MPassFrames));
            unit.checked = ticks.fields[step].inFrames;
        } else {
            unit = item(Type::Text, kUnitLeft + 4, y, kRight,
                        msg(step == Bias ? MPassPercent : MPassFrames));
        }
    }
    items[kPipeLabel] = item(Type::Text, kLeft, y, 38, msg(MConfigPipe));
    items[kPipe] = item(Type::Edit, 40, y++, kRight, texts[kPipe]);
    items[kNamesLabel] = item(Type::Text, kLeft, y++, kRight, msg(MConfigKeyframes));
    items[kNames] = item(Type::Edit, kLeft, y++, kRight, texts[kNames]);
    items[kToolsLabel] = item(Type::Text, kLeft, y, kToolsLeft - 2, msg(MConfigTools));
    items[kTools] = item(Type::Edit, kToolsLeft, y++, kRight, texts[kTools]);
    items[kOk] = item(Type::Button, 27, y, 0, msg(MConfigOk));
    items[kOk].defaultButton = true;
    items[kCancel] = item(Type::Button, 34, y, 0, msg(MPassCancel));
    return items;
}

// A label without its hot-key mark and its colon, for the note.
HostString shownLabel(MessageId id)
{
    HostString label = msg(id);
    std::erase(label, static_cast<HostChar>('&'));
    if (!label.empty() && label.back() == ':') label.pop_back();
    return label;
}

// The settings the dialog holds, or the label of the first box that cannot be used.
struct Reading {
    LastingSettings settings;
    std::optional<MessageId> wrong;
};

Reading read(const std::vector<ui::DialogItem> &items, LastingSettings s)
{
    auto fail = [&](MessageId id) { return Reading{s, id}; };
    const long long lead = wholeIn(items[kLead].text, kMaxLeadMs);
    if (lead <= 0) return fail(MConfigLead);
    s.playLeadMs = lead;
    const long long limit = parseHundredths(HostText(items[kLimit].text));
    if (limit <= 0) return fail(MConfigLimit);
    s.speedLimit = limit;
    const long long gap = parseHundredths(HostText(items[kGap].text));
    if (gap < 0) return fail(MConfigGap);
    s.snapGap = gap;
    const HostText rate = trimmed(items[kRate].text);
    s.frameRate.reset();  // empty: asked for when a video gives none
    if (!rate.empty()) {
        s.frameRate = parseFrameRate(rate);
        if (!s.frameRate) return fail(MConfigRate);
    }
    for (int step = 0; step < StepCount; ++step) {
        const PassStepShape &shape = kPassSteps[step];
        PassMemory::Field &field = s.timingPass.fields[step];
        if (shape.ticked) field.on = items[checkOf(step)].checked;
        if (shape.unit) field.inFrames = items[unitOf(step)].checked;
        const long long n = passNumberIn(items[boxOf(step)].text);
        if (n >= 0 && n <= shape.max)
            field.value = n;
        else if (field.on || !shape.ticked)  // an unticked step keeps what it had
            return fail(shape.label);
    }
    const HostText pipe = trimmed(items[kPipe].text);
    if (!player::pipePathOf(pipe)) return fail(MConfigPipe);
    s.mpvPipe = HostString(pipe);
    const HostText names = trimmed(items[kNames].text);
    if (names.empty() || names.size() > kMaxNamesLength) return fail(MConfigKeyframes);
    s.keyframeNames = HostString(names);
    std::optional<HostString> tools = toolFolderIn(items[kTools].text);
    if (!tools) return fail(MConfigTools);
    s.toolFolder = std::move(*tools);
    return {s, std::nullopt};
}

}  // namespace

std::optional<LastingSettings> configureSettings()
{
    const LastingSettings stored = readSettings();
    std::vector<HostString> texts = textsOf(stored);
    PassMemory ticks = stored.timingPass;
    const ui::DialogSetup setup{.width = kWidth,
                                .height = kHeight,
                                .title = msg(MConfigTitle),
                                .frameFirst = true,
                                .helpTopic = help::Config,
                                .window = ui::Window::ConfigDialog};
    return ui::askValues<LastingSettings>(
        setup, kCancel, [&] { return itemsOf(texts, ticks); },
        [&](const std::vector<ui::DialogItem> &items) -> std::optional<LastingSettings> {
            for (int i = 0; i < kItemCount; ++i) texts[i] = items[i].text;
            for (int step = 0; step < StepCount; ++step) {
                if (kPassSteps[step].ticked) ticks.fields[step].on = items[checkOf(step)].checked;
                if (kPassSteps[step].unit)
                    ticks.fields[step].inFrames = items[unitOf(step)].checked;
            }
            const Reading reading = read(items, stored);
            if (reading.wrong) {
                ui::showMessage(ui::MessageKind::Warning, msg(MConfigTitle),
                                {msg(MConfigBadValue), shownLabel(*reading.wrong)}, help::Config);
                return std::nullopt;
            }
            if (!storeSettings(reading.settings))
                ui::showMessage(ui::MessageKind::Warning, msg(MConfigTitle),
                                {msg(MConfigNotStored)}, help::Config);
            return reading.settings;
        });
}
