// The expectations on the message boxes of the last action, whatever their title.
#include "scenario_runner.h"

#include "scenario_values.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

// The lines under the title, one "\n" between two.
std::string bodyOf(const MessageRecord &box)
{
    std::string body;
    for (std::size_t i = 1; i < box.items.size(); ++i) {
        if (i > 1) body += '\n';
        body += box.items[i];
    }
    return body;
}

}  // namespace

void ScenarioRunner::expectMessages(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    const int wanted = intValue(c.args[0]);
    if (wanted != static_cast<int>(host_.messageBoxes.size()))
        expected(std::to_string(wanted) + " message boxes",
                 std::to_string(host_.messageBoxes.size()));
}

void ScenarioRunner::expectTook(const ScenarioCommand &c)
{
    // expect took T: the last action came back within T.
    wantArgs(c, 1, 1);
    const std::int64_t bound = timeValue(c.args[0]) / 10000;
    if (static_cast<std::int64_t>(tookMs_) > bound)
        expected("the action back within " + std::to_string(bound) + " ms",
                 std::to_string(tookMs_) + " ms");
}

void ScenarioRunner::sceneWait(const ScenarioCommand &c)
{
    // wait T: real time passes (a measurement on the wall clock, Windows only).
    wantArgs(c, 1, 1);
#if defined(_WIN32)
    Sleep(static_cast<DWORD>(timeValue(c.args[0]) / 10000));
#else
    throw ScenarioError("wait: real time passes only under Windows, with clock=wall players");
#endif
}

void ScenarioRunner::expectMessage(const ScenarioCommand &c)
{
    const std::vector<MessageRecord> &boxes = host_.messageBoxes;
    // expect message #M|"TEXT" [title=#M|"TEXT"]
    wantArgs(c, 1, 2);
    const std::string body = withEditorFolder(textOrMessage(c.args[0]));
    std::optional<std::string> title;
    if (c.args.size() == 2) {
        if (c.args[1].key != "title") throw ScenarioError("unknown option `" + c.args[1].key + "`");
        title = textOrMessage(c.args[1]);
    }
    for (const MessageRecord &box : boxes)
        if (bodyOf(box) == body && (!title || (!box.items.empty() && box.items[0] == *title)))
            return;
    std::string seen = boxes.empty() ? "none" : "";
    for (const MessageRecord &box : boxes) {
        if (!seen.empty()) seen += ", ";
        seen += "a box " + quoteText(box.items.empty() ? "" : box.items[0]) + " " +
                quoteText(bodyOf(box));
    }
    expected("a message box " + (title ? quoteText(*title) + " " : "") + quoteText(body), seen);
}
