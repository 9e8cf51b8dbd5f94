// The holder of COM-allocated strings: its guard against leaking a held string.
#include "player/ole_string.h"

#include "native/desktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace {

LPOLESTR taskString(const wchar_t *text)
{
    const std::size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
    auto *copy = static_cast<LPOLESTR>(sim::taskMemAlloc(bytes));
    std::memcpy(copy, text, bytes);
    return copy;
}

TEST(OleString, ReadsTheTextUpToItsTerminator)
{
    OleString name;
    EXPECT_TRUE(name.view().empty());
    *name.put() = taskString(L"FilterGraph pid 00000f1c (MPC)");
    EXPECT_EQ(name.view(), L"FilterGraph pid 00000f1c (MPC)");
    EXPECT_EQ(name.view().size(), 30u);  // the end found once is kept
}

TEST(OleString, RefusesToBeFilledWhileHoldingAString)
{
    OleString name;
    *name.put() = taskString(L"first");
    try {
        name.put();
        FAIL() << "put() on a held string must throw";
    } catch (const std::logic_error &e) {
        EXPECT_STREQ(e.what(), "OleString not empty");
    }
    EXPECT_EQ(name.view(), L"first");  // the held string is untouched
}

}  // namespace
