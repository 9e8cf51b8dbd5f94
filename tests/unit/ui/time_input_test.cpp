// Asking for a time in the host's input box: the box it shows and what each
// kind of entry gives back.
#include "ui/time_input.h"

#include "../editor/emulated_editor.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr Timestamp fallback = 2 * kSecond + 50 * kHundredth;

class TimeInput : public EmulatedEditor {
protected:
    std::optional<Timestamp> ask(std::optional<std::string> answer)
    {
        host.inputAnswers.push_back(std::move(answer));
        return askTime(fallback, "Title", "Prompt", "Cuewright.Seek", "Topic",
                       ui::Window::SeekTimeBox);
    }
};

}  // namespace

TEST_F(TimeInput, ShowsTheDefaultInABoxOfTenCharacters)
{
    ask(std::nullopt);
    ASSERT_EQ(host.inputs.size(), 1u);
    const InputRecord &box = host.inputs[0];
    EXPECT_EQ(box.source, "0:00:02.50");
    EXPECT_EQ(box.title, "Title");
    EXPECT_EQ(box.prompt, "Prompt");
    EXPECT_EQ(box.history, "Cuewright.Seek");
    EXPECT_EQ(
        box.helpTopic,
        "</plugins/Cuewright.dll>Topic");  // the box has no plugin number: the topic names the module
    EXPECT_EQ(box.destLength, 11);
    EXPECT_EQ(box.flags, 0u);
}

TEST_F(TimeInput, GivesTheEntryNoTimeForABadOneAndNothingOnEsc)
{
    const struct {
        std::optional<std::string> entry;
        std::optional<Timestamp> expected;
    } cases[] = {
        {std::string("1:00:00.00"), kHour},
        {std::string("0:75:00.00"), 75 * kMinute},
        {std::string("1:00:00.00999"), kHour},  // the box keeps ten characters
        {std::string("1:00:00"), kNoTime},      // its terminator sits inside the ten
        {std::string("1:00:00,00"), kNoTime},
        {std::string(""), std::nullopt},  // confirmed empty: the host answers as for Esc
        {std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry ? '"' + *c.entry + '"' : std::string("Esc"));
        EXPECT_EQ(ask(c.entry), c.expected);
    }
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(TimeInput, RefusesANegativeDefaultBeforeAnyBox)
{
    host.inputAnswers.push_back(std::string("1:00:00.00"));
    try {
        askTime(kNoTime, "Title", "Prompt", "Cuewright.Seek", "Topic", ui::Window::SeekTimeBox);
        FAIL() << "no exception";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "Negative time passed to formatTime");
    }
    EXPECT_TRUE(host.inputs.empty());
    host.inputAnswers.clear();
}
