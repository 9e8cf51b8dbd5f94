// The phrase editor's rows: a text field cut at its breaks, and the rows
// joined again after the user has edited them.
#include "commands/phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

std::string shown(const Rows &rows)
{
    std::string out;
    for (const std::string &row : rows) out += "[" + row + "]";
    return out;
}

TEST(PhraseRows, CutsOneRowPerPhraseAtLeastThreeAndJoinsThemBack)
{
    const struct {
        const char *text;
        Rows rows;
        const char *joined;  // the rows joined unedited
    } cases[] = {
        {"", {"", "", ""}, ""},
        {"one", {"one", "", ""}, "one"},
        {"one\\Ntwo", {"one", "two", ""}, "one\\Ntwo"},
        {"a\\Nb\\Nc\\Nd", {"a", "b", "c", "d"}, "a\\Nb\\Nc\\Nd"},
        {"one\\N", {"one", "", ""}, "one"},               // a closing break goes with the empty rows
        {"a\\Nb\\Nc\\N", {"a", "b", "c"}, "a\\Nb\\Nc"},   // and opens no row of its own after three
        {"\\Ntwo", {"", "two", ""}, "\\Ntwo"},           // an empty first row is kept
        {"a\\N\\Nb", {"a", "", "b"}, "a\\Nb"},           // an empty row between goes
        {"\\", {"\\", "", ""}, "\\"},                    // half a break is text
        {"a\\\\Nb", {"a\\", "b", ""}, "a\\\\Nb"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const Rows rows = phrases::cutIntoRows(c.text);
        EXPECT_EQ(shown(rows), shown(c.rows));
        EXPECT_EQ(phrases::joinRows(rows), c.joined);
    }
}

TEST(PhraseRows, JoinsEditedRowsKeepingTheFirstAndSkippingEmptyOnes)
{
    const struct {
        Rows rows;
        const char *joined;
    } cases[] = {
        {{"", "", ""}, ""},
        {{"", "b", ""}, "\\Nb"},
        {{"a", "", "c", "", "e"}, "a\\Nc\\Ne"},
        {{"a\\Nb", "c"}, "a\\Nb\\Nc"},  // a break typed into a row stays
        {{}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(shown(c.rows));
        EXPECT_EQ(phrases::joinRows(c.rows), c.joined);
    }
}

}  // namespace
