// Scenario lines read as the scenario language writes them: words, strings
// with escapes, options, times, blocks, and errors placed at their line.
#include "scenario_parser.h"
#include "scenario_values.h"

#include <gtest/gtest.h>

// Covers the scenario language from the bottom up: `tokenize` splits one line into tokens,
// `timeValue` and `intValue` turn a token into a number, and `parseScenario` builds commands with
// their blocks and steps. All of them report bad input by throwing `ScenarioError`. A token
// remembers whether it was quoted and whether it had a key, because later stages treat "x" and x
// differently even when the text is the same.
TEST(ScenarioParser, SplitsWordsStringsAndOptions)
{
    // The title mixes escaped quotes, a hex escape (\x41 is A), a tab and a backslash. The space
    // after `commands=` ends that option with an empty value, so the "" that follows is a token of
    // its own.
    const std::vector<Token> tokens =
        tokenize("player  A title=\"a \\\"b\\\" \\x41\\t\\\\\" position=0:00:01.50 commands= \"\"");
    ASSERT_EQ(tokens.size(), 6u);
    EXPECT_EQ(tokens[0].text, "player");
    EXPECT_EQ(tokens[2].key, "title");
    EXPECT_EQ(tokens[2].text, "a \"b\" A\t\\");
    EXPECT_TRUE(tokens[2].quoted && tokens[2].hasKey);
    EXPECT_EQ(tokens[3].key, "position");
    EXPECT_EQ(tokens[3].text, "0:00:01.50");
    EXPECT_FALSE(tokens[3].quoted);
    EXPECT_TRUE(tokens[4].hasKey && tokens[4].text.empty()) << "an empty list";
    EXPECT_TRUE(tokens[5].quoted && tokens[5].text.empty());

    // In turn: no closing quote, an unknown escape, a hex escape with one digit, a word running
    // into a string, and a string running into a word.
    for (const char *bad : {"\"open", "\"a\\q\"", "\"\\x4\"", "a\"b\"", "\"a\"b"})
        EXPECT_THROW(tokenize(bad), ScenarioError) << bad;
}

TEST(ScenarioParser, ReadsTimesAndNumbers)
{
    struct Case {
        const char *text;
        std::int64_t time;
    };
    // Times count units of 100 ns, 10000000 to the second: 12:34:56.78 is 45296.78 seconds, which
    // gives 452967800000. A bare number is taken as the count itself.
    const Case times[] = {
        {"0:00:01.50", 15000000},   {"15000000", 15000000},        {"1:00:00.00", 36000000000},
        {"-0:00:02.00", -20000000}, {"12:34:56.78", 452967800000}, {"0", 0},
    };
    for (const Case &c : times)
        EXPECT_EQ(timeValue(Token{"", c.text, false, false}), c.time) << c.text;
    EXPECT_EQ(formatTimeValue(452967800000), "12:34:56.78");
    EXPECT_EQ(formatTimeValue(-1), "-1") << "no time is shown as the count";
    // One unit past 1.5 seconds can't be written in hundredths, so the plain count is printed
    // rather than a rounded time.
    EXPECT_EQ(formatTimeValue(15000001), "15000001");
    for (const char *bad :
         {"0:0:01.50", "0:00:60.00", "1:00:00.0", "0:00:01,50", "abc", "", "1:00:00.00x"})
        EXPECT_THROW(timeValue(Token{"", bad, false, false}), ScenarioError) << bad;
    // Only the last field, `quoted`, differs from a token accepted above.
    EXPECT_THROW(timeValue(Token{"", "0:00:01.50", false, true}), ScenarioError)
        << "a string is no time";

    EXPECT_EQ(intValue(Token{"", "0x8001", false, false}), 0x8001);
    EXPECT_EQ(intValue(Token{"", "-1", false, false}), -1);
    // "99999999999" is all digits but doesn't fit an int, and "0x" and "-" have no digits after
    // the prefix.
    for (const char *bad : {"1x", "0x", "99999999999", "-", ""})
        EXPECT_THROW(intValue(Token{"", bad, false, false}), ScenarioError) << bad;
}

TEST(ScenarioParser, KeepsTextBlocksVerbatimAndPlacesErrorsAtTheirLine)
{
    const Scenario s = parseScenario("x.scn",
                                     "# what it proves\r\n"
                                     "editor\n"
                                     "text\n"
                                     "  # not a comment here \n"
                                     "\n"
                                     "end\n"
                                     "dialog\n"
                                     "  # a comment in a dialog\n"
                                     "  type 1 \"0:00:01.00\"\n"
                                     "  accept\n"
                                     "end\n"
                                     "  expect line 0 \"x\"\n"
                                     "only native\n");
    // The five are editor, text, dialog, expect line and `only native`, which is kept as a command
    // besides setting `onlyNative`. Comments outside a text block leave no command but still count
    // as lines.
    ASSERT_EQ(s.commands.size(), 5u);
    EXPECT_EQ(s.commands[1].block, (std::vector<std::string>{"  # not a comment here ", ""}));
    ASSERT_EQ(s.commands[2].steps.size(), 2u);
    EXPECT_EQ(s.commands[2].steps[0].kind, DialogStep::Type);
    EXPECT_EQ(s.commands[2].steps[0].sourceLine, 9);
    EXPECT_EQ(s.commands[3].name, "expect line");
    EXPECT_EQ(s.commands[3].line, 12);
    EXPECT_TRUE(s.onlyNative);

    struct Bad {
        const char *text;
        int line;
    };
    // A block without its `end` is blamed on the line that opened it, while a bad step inside a
    // dialog is blamed on its own line.
    const Bad bad[] = {
        {"editor\nbogus\n", 2},
        {"editor\nexpect nothing\n", 2},
        {"text\na\n", 1},  // no end
        {"dialog\n accept\n wiggle 3\nend\n", 3},
        {"dialog\n type 1 text\nend\n", 2},  // the text is not a string
        {"only wine\n", 1},
    };
    for (const Bad &b : bad) {
        // Caught by hand rather than with EXPECT_THROW because the line carried by the exception
        // is what matters here.
        try {
            parseScenario("x.scn", b.text);
            ADD_FAILURE() << b.text;
        } catch (const ScenarioError &e) {
            EXPECT_EQ(e.line, b.line) << b.text;
        }
    }
}
