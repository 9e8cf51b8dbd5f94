// The timing pass's dialog: its items, reading them back, and the note for
// a box that is not a number. One screen of 80x25 in either language: the
// steps on the left, the styles on the right and, past fifteen, under the steps.
#include "timing_pass_dialog.h"

#include "../script/script_text.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Item numbers: two headings, then each step's tick (or label), its box and
// its unit, the note, the buttons, and the styles' ticks last. The frame's
// record comes before them.
constexpr int kStepsHeading = 0, kStylesHeading = 1;
// Each step owns three consecutive items: step 0 has 2, 3 and 4, step 1 has 5, 6 and 7. The
// constants below follow from the last step's unit, so a new step moves the note, the buttons and
// the styles along by itself.
constexpr int labelOf(int step) { return 2 + 3 * step; }
constexpr int boxOf(int step) { return 3 + 3 * step; }
constexpr int unitOf(int step) { return 4 + 3 * step; }
constexpr int kNote = unitOf(StepCount - 1) + 1;
constexpr int kRun = kNote + 1;
constexpr int kCancel = kRun + 1;
constexpr int kFirstStyle = kCancel + 1;

constexpr int kWidth = 76, kHeight = 22;
constexpr int kLeft = 5, kRight = kWidth - 5;  // inside the frame
constexpr int kBoxLeft = 38, kBoxRight = 43, kUnitLeft = 45;
constexpr int kFirstRow = 3;
constexpr int kNoteRow = 18, kButtonRow = 19;
// Five digits hold the largest limit in the step table, 99999; a larger limit there could never be
// typed.
constexpr int kMaxDigits = 5;

// Where the styles' ticks go: a column on the right, then rows under the steps.
constexpr int kStyleColumn = 57, kStyleColumnRows = 15;
// These rows start below the last step and end just above the note. Three columns of 17 from
// column 5 start at 5, 22 and 39, and end before the right-hand style column at 57.
constexpr int kUnderRow = 15, kUnderRows = 3, kUnderColumns = 3, kUnderWidth = 17;
constexpr int kStyleSlots = kStyleColumnRows + kUnderRows * kUnderColumns;

struct Slot {
    int x, y, width;
};

// Slots 0 to 14 run down the right-hand column. Slot 19 becomes 4 after the subtraction: column 4
// % 3 = 1, row 4 / 3 = 1, so it stands at x 22, y 16. The width is one less than the column step,
// which leaves a blank between neighbours.
Slot styleSlot(int i)
{
    if (i < kStyleColumnRows) return {kStyleColumn, kFirstRow + i, kRight - kStyleColumn + 1};
    i -= kStyleColumnRows;
    return {kLeft + (i % kUnderColumns) * kUnderWidth, kUnderRow + i / kUnderColumns,
            kUnderWidth - 1};
}

}  // namespace

// Rows are indexed by step number, so their order must match the step enumeration. A step without
// a tick counts as always on. EndGap has no unit to choose, yet its value is in frames; Bias has
// none because it is a percentage.
const PassStepShape kPassSteps[StepCount] = {
    {MPassLeadIn, true, true, 99999},      {MPassLeadOut, true, true, 99999},
    {MPassCloseGap, true, true, 99999},    {MPassCloseOverlap, true, true, 99999},
    {MPassBias, false, false, 100},        {MPassMinGap, false, true, 99999},
    {MPassStartBefore, true, true, 99999}, {MPassStartAfter, true, true, 99999},
    {MPassEndBefore, true, true, 99999},   {MPassEndAfter, true, true, 99999},
    {MPassEndGap, true, false, 99999},
};

namespace {

const PassStepShape (&kSteps)[StepCount] = kPassSteps;

// Relies on the enumeration keeping the keyframe steps together at the end, from StartBefore on.
bool isKeyframeStep(int step) { return step >= StartBefore; }

ui::DialogItem item(ui::DialogItem::Type type, int x1, int y, int x2, HostText text)
{
    return {.type = type, .x1 = x1, .y1 = y, .x2 = x2, .text = HostString(text)};
}

}  // namespace

long long passNumberIn(HostText text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // The length is checked after trimming and before any arithmetic, so the sum cannot overflow.
    // It counts characters, not value: "000100" is refused although it means 100.
    if (text.empty() || text.size() > kMaxDigits) return -1;
    long long n = 0;
    for (const HostChar c : text) {
        // A sign, a decimal point or a blank between digits ends up here, so a negative number
        // gives -1 like any other text that is no number.
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

namespace {

// A label without its hot-key mark, for the note.
HostString shownLabel(MessageId id)
{
    HostString label = msg(id);
    std::erase(label, static_cast<HostChar>('&'));
    return label;
}

bool unticked(const PassMemory &memory, const std::string &key)
{
    return std::find(memory.untickedStyles.begin(), memory.untickedStyles.end(), key) !=
           memory.untickedStyles.end();
}

}  // namespace

std::string_view styleKeyView(HostText name)
{
    // Only one leading star goes: "*Default" and "Default" share a key, while "**Default" keeps
    // its second star.
    if (!name.empty() && name.front() == static_cast<HostChar>('*')) name.remove_prefix(1);
    // The view points into the name's own storage, so it must not outlive it. The size is in
    // bytes: with two-byte characters a name of 7 gives 14.
    return {reinterpret_cast<const char *>(name.data()), name.size() * sizeof(HostChar)};
}

bool needsFrameRate(const PassMemory &memory, bool haveKeyframes)
{
    for (int s = 0; s < StepCount; ++s) {
        const PassMemory::Field &f = memory.fields[s];
        if (isKeyframeStep(s) && !haveKeyframes) continue;
        // A step without a tick has nothing to switch it off, so whatever its stored flag says, it
        // counts as on.
        const bool on = f.on || !kSteps[s].ticked;
        // A zero amount needs no conversion and so no rate. EndGap is named apart because its
        // table row has no unit choice, and the unit test alone would miss it.
        if (on && f.value > 0 && (s == EndGap || (kSteps[s].unit && f.inFrames))) return true;
    }
    return false;
}

std::optional<PassMemory> askPassSettings(const PassMemory &memory, bool haveKeyframes,
                                          std::span<const HostString> styles)
{
    using Type = ui::DialogItem::Type;
    // The boxes' raw text is kept apart from the parsed values, so that a refused entry can be
    // shown again as it was typed.
    std::vector<HostString> typed(StepCount);
    for (int s = 0; s < StepCount; ++s)
        typed[s] = ascii<HostChar>(std::to_string(memory.fields[s].value));
    std::vector<std::string> keys;
    keys.reserve(styles.size());
    for (const HostString &style : styles) keys.push_back(styleKey(style));
    // When the styles outnumber the slots, the last slot is given up for the line that counts the
    // rest: 24 styles all get a tick, 25 get 23 ticks and "2" in that line.
    const std::size_t shownStyles =
        styles.size() <= kStyleSlots ? styles.size() : std::size_t{kStyleSlots - 1};
    std::vector<bool> ticked(shownStyles);
    for (std::size_t i = 0; i < shownStyles; ++i) ticked[i] = !unticked(memory, keys[i]);

    // Starting from a copy means that whatever the dialog does not change, such as disabled steps,
    // comes back with its old value.
    PassMemory result = memory;
    const ui::DialogSetup setup{.width = kWidth,
                                .height = kHeight,
                                .title = msg(MPassTitle),
                                .frameFirst = true,
                                .helpTopic = help::TimingPass,
                                .window = ui::Window::PassDialog};
    // Builds the items from result, typed and ticked, which readBack updates, so a repeated dialog
    // shows the user's last entries rather than the values it opened with.
    auto itemsNow = [&] {
        // Sized for the fixed items only; the style ticks are appended after them, so style i
        // lands at kFirstStyle + i, where readBack looks for it.
        std::vector<ui::DialogItem> items(kFirstStyle);
        items[kStepsHeading] = item(Type::Text, kLeft, 2, kUnitLeft + 9, msg(MPassSteps));
        items[kStylesHeading] = item(Type::Text, kStyleColumn, 2, kRight, msg(MPassStyles));
        for (int s = 0; s < StepCount; ++s) {
            const bool usable = haveKeyframes || !isKeyframeStep(s);
            const int y = kFirstRow + s;
            ui::DialogItem &label = items[labelOf(s)];
            if (kSteps[s].ticked) {
                label = item(Type::CheckBox, kLeft, y, kBoxLeft - 2, msg(kSteps[s].label));
                label.checked = result.fields[s].on;
            } else {
                label = item(Type::Text, kLeft + 4, y, kBoxLeft - 2, msg(kSteps[s].label));
            }
            label.disabled = !usable;
            ui::DialogItem &box = items[boxOf(s)];
            box = item(Type::Edit, kBoxLeft, y, kBoxRight, typed[s]);
            box.disabled = !usable;
            ui::DialogItem &unit = items[unitOf(s)];
            if (kSteps[s].unit) {
                unit = item(Type::CheckBox, kUnitLeft, y, kUnitLeft + 12, msg(MPassFrames));
                unit.checked = result.fields[s].inFrames;
            } else {
                unit = item(Type::Text, kUnitLeft + 4, y, kUnitLeft + 12,
                            msg(s == Bias ? MPassPercent : MPassFrames));
            }
            unit.disabled = !usable;
        }
        items[labelOf(LeadIn)].focus = true;
        // The item is there even when it has no text, since the numbers after it count on its
        // place.
        items[kNote] =
            item(Type::Text, kLeft, kNoteRow, kRight, haveKeyframes ? HostText() : msg(MPassNoKeyframes));
        items[kRun] = item(Type::Button, 26, kButtonRow, 0, msg(MPassRun));
        items[kRun].defaultButton = true;
        items[kCancel] = item(Type::Button, 42, kButtonRow, 0, msg(MPassCancel));
        for (std::size_t i = 0; i < shownStyles; ++i) {
            const Slot slot = styleSlot(static_cast<int>(i));
            HostString text;
            // The tick's own mark takes four columns of the slot, which leaves 11 characters for a
            // name on the right and 12 under the steps.
            appendMenuLiteral<HostChar>(text, styles[i], static_cast<std::size_t>(slot.width - 4));
            ui::DialogItem &tick =
                items.emplace_back(item(Type::CheckBox, slot.x, slot.y, slot.x + slot.width - 1, text));
            tick.checked = ticked[i];
        }
        if (shownStyles < styles.size()) {
            const Slot slot = styleSlot(kStyleSlots - 1);
            const HostString more = ascii<HostChar>(std::to_string(styles.size() - shownStyles));
            HostString text = msg(MPassMoreStyles);
            const auto at = text.find(ascii<HostChar>("%s"));
            if (at != HostString::npos) text.replace(at, 2, more);
            // Appended after the last tick, so it does not shift the items that readBack reads by
            // number.
            items.push_back(item(Type::Text, slot.x, slot.y, slot.x + slot.width - 1, text));
        }
        return items;
    };
    // Takes over ticks and numbers step by step, and returns the memory only when no active step
    // has a bad box. Otherwise it warns about the first such step and returns nothing, with the
    // entries kept for the next showing.
    auto readBack = [&](const std::vector<ui::DialogItem> &items) -> std::optional<PassMemory> {
        int wrong = -1;
        for (int s = 0; s < StepCount; ++s) {
            typed[s] = items[boxOf(s)].text;
            const bool usable = haveKeyframes || !isKeyframeStep(s);
            if (!usable) continue;  // what the user could not change stays as kept
            PassMemory::Field &field = result.fields[s];
            // The tick must be read before the number is judged, because the test below asks
            // whether the step is on now.
            if (kSteps[s].ticked) field.on = items[labelOf(s)].checked;
            if (kSteps[s].unit) field.inFrames = items[unitOf(s)].checked;
            const long long n = passNumberIn(typed[s]);
            // A bad number in a step that is switched off is passed over and the earlier value
            // stays. Bias has no tick, so 150 there, above its limit of 100, is always reported.
            if (n >= 0 && n <= kSteps[s].max)
                field.value = n;
            else if ((field.on || !kSteps[s].ticked) && wrong < 0)
                wrong = s;
        }
        for (std::size_t i = 0; i < shownStyles; ++i)
            ticked[i] = items[kFirstStyle + static_cast<int>(i)].checked;
        if (wrong < 0) {
            // Styles not listed here keep the tick they had.
            std::erase_if(result.untickedStyles, [&](const std::string &key) {
                // Only the keys of listed styles are dropped, to be added again below from their
                // present ticks. Searching all keys would also forget the styles that are merely
                // counted in the last slot.
                return std::find(keys.begin(), keys.begin() + static_cast<long>(shownStyles),
                                 key) != keys.begin() + static_cast<long>(shownStyles);
            });
            // Where two listed styles share a key, one cleared tick is enough to store it, and
            // both then open unticked next time.
            for (std::size_t i = 0; i < shownStyles; ++i)
                if (!ticked[i]) result.untickedStyles.push_back(keys[i]);
            return result;
        }
        ui::showMessage(
            ui::MessageKind::Warning, msg(MPassTitle),
            {msg(wrong == Bias ? MPassNotBias : MPassNotMs), shownLabel(kSteps[wrong].label)},
            help::TimingPass);
        return std::nullopt;
    };
    return ui::askValues<PassMemory>(setup, kCancel, itemsNow, readBack);
}
