// Expectations on the last action's notes (message boxes beyond the Error box,
// with their kind and every line) and on how many lines it wrote.
#include "scenario_runner.h"

#include "scenario_values.h"

namespace {

std::string shown(const MessageRecord &box)
{
    std::string out = (box.flags & FMSG_WARNING) ? "a warning" : "a plain box";
    for (const std::string &item : box.items) out += ' ' + quoteText(item);
    return out;
}

}  // namespace

void ScenarioRunner::expectMessage(const ScenarioCommand &c)
{
    if (c.name == "expect writes") {
        wantArgs(c, 1, 1);
        const int wanted = intValue(c.args[0]);
        if (wanted != host_.lineWrites)
            expected("line writes " + std::to_string(wanted), std::to_string(host_.lineWrites));
        return;
    }
    const auto &boxes = host_.messageBoxes;
    if (c.name == "expect messages") {
        wantArgs(c, 1, 1);
        const int wanted = intValue(c.args[0]);
        if (wanted != static_cast<int>(boxes.size()))
            expected("message boxes " + std::to_string(wanted), std::to_string(boxes.size()));
        return;
    }
    wantArgs(c, 2, 64);
    const int k = intValue(c.args[0]);
    if (k < 1 || k > static_cast<int>(boxes.size()))
        expected("message box " + std::to_string(k), std::to_string(boxes.size()) + " message boxes");
    const MessageRecord &box = boxes[k - 1];

    std::vector<std::string> items;
    for (std::size_t i = 1; i < c.args.size(); ++i) {
        const Token &t = c.args[i];
        if (!t.quoted && t.key.empty() && (t.text == "warning" || t.text == "plain")) {
            if (((box.flags & FMSG_WARNING) != 0) != (t.text == "warning"))
                expected("message box " + std::to_string(k) + " " + t.text, shown(box));
        } else if (t.key == "help") {
            if (stringValue(t) != box.helpTopic)
                expected("message box help " + quoteText(stringValue(t)), quoteText(box.helpTopic));
        } else {
            items.push_back(t.quoted ? t.text : message(t));
        }
    }
    if (items != box.items) {
        std::string wanted = "message box " + std::to_string(k);
        for (const std::string &item : items) wanted += ' ' + quoteText(item);
        expected(wanted, shown(box));
    }
}
