// The timing pass's dialog: items, reading the boxes back, and the note for
// a box that is not a number.
#include "timing_pass_dialog.h"

#include "../script/script_text.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"

#include <string>
#include <vector>

namespace {

// Item numbers: a line of text, then each step's check box and its box, then the buttons.
constexpr int checkOf(int step) { return 1 + 2 * step; }
constexpr int boxOf(int step) { return 2 + 2 * step; }
constexpr int kRun = boxOf(StepCount - 1) + 1;
constexpr int kCancel = kRun + 1;
constexpr int kItemCount = kCancel + 1;

constexpr int kBoxLeft = 49, kBoxRight = 55;  // five digits, with room
constexpr int kMaxDigits = 5;

constexpr MessageId kLabels[StepCount] = {MPassLeadIn,      MPassLeadOut,    MPassChain,
                                          MPassStartBefore, MPassStartAfter, MPassEndBefore,
                                          MPassEndAfter};

ui::DialogItem item(ui::DialogItem::Type type, int x1, int y, int x2, HostText text)
{
    return {.type = type, .x1 = x1, .y1 = y, .x2 = x2, .text = HostString(text)};
}

// The whole number of milliseconds the box holds, blanks around it aside; -1 if none.
long long millisecondsIn(HostText text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty() || text.size() > kMaxDigits) return -1;
    long long n = 0;
    for (const HostChar c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A label without its hot-key mark, for the note.
HostString shownLabel(MessageId id)
{
    HostString label = msg(id);
    std::erase(label, static_cast<HostChar>('&'));
    return label;
}

}  // namespace

std::optional<PassMemory> askPassSettings(const PassMemory &memory, bool haveKeyframes)
{
    using Type = ui::DialogItem::Type;
    std::vector<HostString> typed(StepCount);
    for (int s = 0; s < StepCount; ++s)
        typed[s] = ascii<HostChar>(std::to_string(memory.fields[s].milliseconds));
    PassMemory result = memory;
    for (;;) {
        std::vector<ui::DialogItem> items(kItemCount);
        items[0] = item(Type::Text, 3, 1, 55, msg(MPassSteps));
        for (int s = 0; s < StepCount; ++s) {
            const bool usable = haveKeyframes || s < StartBefore;
            ui::DialogItem &check = items[checkOf(s)];
            check = item(Type::CheckBox, 3, 2 + s, kBoxLeft - 2, msg(kLabels[s]));
            check.checked = result.fields[s].on;
            check.disabled = !usable;
            ui::DialogItem &box = items[boxOf(s)];
            box = item(Type::Edit, kBoxLeft, 2 + s, kBoxRight, typed[s]);
            box.disabled = !usable;
        }
        items[checkOf(LeadIn)].focus = true;
        if (!haveKeyframes) items.push_back(item(Type::Text, 3, 9, 55, msg(MPassNoKeyframes)));
        items[kRun] = item(Type::Button, 16, 10, 0, msg(MPassRun));
        items[kRun].defaultButton = true;
        items[kCancel] = item(Type::Button, 32, 10, 0, msg(MPassCancel));

        ui::DialogSetup setup;
        setup.width = 59;
        setup.height = 12;
        setup.helpTopic = help::TimingPass;
        setup.window = ui::Window::PassDialog;
        const int closedBy = ui::runDialog(setup, items);
        if (closedBy < 0 || closedBy == kCancel) return std::nullopt;

        int wrong = -1;
        for (int s = 0; s < StepCount; ++s) {
            typed[s] = items[boxOf(s)].text;
            const bool usable = haveKeyframes || s < StartBefore;
            if (!usable) continue;  // what the user could not change stays as kept
            result.fields[s].on = items[checkOf(s)].checked;
            const long long ms = millisecondsIn(typed[s]);
            if (ms >= 0)
                result.fields[s].milliseconds = ms;
            else if (result.fields[s].on && wrong < 0)
                wrong = s;
        }
        if (wrong < 0) return result;
        ui::showMessage(ui::MessageKind::Warning, msg(MPassTitle),
                        {msg(MPassNotMs), shownLabel(kLabels[wrong])}, help::TimingPass);
    }
}
