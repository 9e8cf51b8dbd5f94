// The search for the run of phrases two text fields share, and its removal.
#include "script/phrases.h"

#include <gtest/gtest.h>

namespace {

struct SearchCase {
    const char *t1, *t2;
    bool found;
    std::size_t first, last, second;
};

TEST(SharedRun, FindsEarlierLongerWholePhraseRunsFirstAtTheirLeftmostPlace)
{
    const SearchCase cases[] = {
        {"one\\Ntwo", "two\\Nthree", true, 5, 8, 0},
        {"a\\Nb", "a\\Nb", true, 0, 4, 0},
        {"one", "one\\Ntwo", true, 0, 3, 0},
        {"one\\Ntwo", "two\\None", true, 0, 3, 5},  // the first phrase wins over the second
        {"x\\Nb\\Nc", "b\\Nc\\Nx", true, 0, 1, 6},  // an earlier phrase before a longer run
        {"a\\Nb\\Nc", "x\\Na\\Nb", true, 0, 4, 3},  // the longer run before the shorter
        {"b", "ab\\Nb", true, 0, 1, 4},             // never inside a phrase of the other
        {"b", "b\\Nb", true, 0, 1, 0},              // leftmost
        {"a\\N", "a\\N", true, 0, 3, 0},            // a run may end with a closing break
        {"a\\N\\Nb", "a\\N\\Nb", true, 0, 6, 0},    // and hold an empty phrase
        {"\\Nb", "b", true, 2, 3, 0},               // after the run that opens with an empty phrase
        {"two", "twofold", false, 0, 0, 0},
        {"twofold", "two", false, 0, 0, 0},
        {"", "a", false, 0, 0, 0},
        {"a", "", false, 0, 0, 0},
        {"a\\nb", "b", false, 0, 0, 0},  // a lower-case n is no break
        {"\\N", "\\N", true, 0, 2, 0},   // two empty phrases are a run too
    };
    for (const SearchCase &c : cases) {
        SCOPED_TRACE(std::string(c.t1) + " / " + c.t2);
        const auto run = phrases::findSharedRun(c.t1, c.t2);
        ASSERT_EQ(run.has_value(), c.found);
        if (!run) continue;
        EXPECT_EQ(run->first, c.first);
        EXPECT_EQ(run->last, c.last);
        EXPECT_EQ(run->second, c.second);
    }
}

TEST(SharedRun, RemovalTakesOneBreakBesideTheRunOrTheWholeLine)
{
    struct Case {
        const char *text;
        std::size_t u, v;
        const char *rest;  // null: the line goes
    } const cases[] = {
        {"one\\Ntwo", 0, 8, nullptr}, {"one\\Ntwo", 0, 3, "two"}, {"one\\Ntwo", 5, 8, "one"},
        {"a\\Nb\\Nc", 3, 4, "a\\Nc"}, {"a\\N", 0, 1, ""},         {"a\\N", 0, 3, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto rest = phrases::removeRun(c.text, c.u, c.v);
        ASSERT_EQ(rest.has_value(), c.rest != nullptr);
        if (rest) {
            EXPECT_EQ(*rest, c.rest);
        }
    }
}

}  // namespace
