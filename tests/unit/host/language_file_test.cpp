// The language file is read with FAR 1.7x's rules: quoted lines numbered in
// order, everything else skipped, FAR's escapes.
#include "far_host.h"
#include "messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

// Language files are written to the test directory byte for byte and loaded into a `FarHost`,
// whose message list is then compared. Binary mode keeps the mix of CRLF and LF endings, and the
// stream is a temporary, so the file is closed before its path is returned. A fresh host already
// has a file loaded, which lets the tests see whether a refused load leaves it alone.
std::string writeTemp(const std::string &name, const std::string &bytes)
{
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace

TEST(LanguageFile, NumbersQuotedLinesAndUnescapesThem)
{
    const std::string path = writeTemp("lang_rules.lng",
                                       ".Language=English,English\r\n"
                                       "// a comment, skipped\r\n"
                                       "   \"Trimmed\"   \r\n"
                                       "\"Tab\\tnew\\nline \\\\ \\\"q\\\" \"\"double\"\" \\b\\r\"\n"
                                       "\"No closing quote\n"
                                       "\n"
                                       "\"&Hot key\"\n"
                                       "\"\"\n");
    FarHost host;
    std::string error;
    ASSERT_TRUE(host.loadLanguage(path, &error)) << error;
    // The empty quoted line takes a number, but the blank line before "&Hot key" takes none. A
    // doubled quote and an escaped one both give a single quote.
    const std::vector<std::string> expected = {"Trimmed", "Tab\tnew\nline \\ \"q\" \"double\" \b\r",
                                               "No closing quote", "&Hot key", ""};
    EXPECT_EQ(host.messages(), expected);
}

TEST(LanguageFile, RefusesFilesFarWouldNotRead)
{
    struct Case {
        const char *what;
        std::string bytes;
    };
    // The second case has 1000 letters plus two quotes, so its line is 1002 characters long.
    const Case cases[] = {
        {"no language line", "\"Text\"\n"},
        {"a line over 1000 characters",
         ".Language=English,English\n\"" + std::string(1000, 'x') + "\"\n"},
    };
    for (const Case &c : cases) {
        FarHost host;
        const std::size_t before = host.messages().size();
        std::string error;
        EXPECT_FALSE(host.loadLanguage(writeTemp("lang_bad.lng", c.bytes), &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(host.messages().size(), before) << c.what << ": the loaded file stays";
    }
    FarHost host;
    // The error argument may be left out.
    EXPECT_FALSE(host.loadLanguage(::testing::TempDir() + "no_such_file.lng"));
}

TEST(LanguageFile, EnglishFileHasOneMessagePerId)
{
    FarHost host;
    std::string error;
    ASSERT_TRUE(
        host.loadLanguage(std::string(CUEWRIGHT_SOURCE_DIR) + "/res/CuewrightEng.lng", &error))
        << error;
    // Messages are found by position, so one line missing or too many would shift the ids after
    // it. Two swapped lines would pass this check.
    EXPECT_EQ(host.messages().size(), static_cast<std::size_t>(MessageCount));
}
