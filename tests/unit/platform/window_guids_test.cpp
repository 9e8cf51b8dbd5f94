// The FAR 3 build's fixed GUIDs: one table, one row per window, none repeated,
// none zero, and the same table in docs/far3.md, where macro writers look them up.
#include "platform/far3/window_guids.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

using far3host::kWindowGuids;
using far3host::WindowGuid;

// The registry form, {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}, as the docs write it.
std::string text(const GUID &g)
{
    // The registry form takes 38 characters: 32 hex digits, four hyphens and two braces. With the
    // terminator that is 39, so 40 holds it uncut.
    char buffer[40];
    // Upper case and zero padding matter, because this text is compared as a string with the GUIDs
    // in the docs, whose pattern admits only 0-9 and A-F.
    std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1],
                  g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return buffer;
}

TEST(WindowGuids, AreDistinctNotZeroAndOnePerWindow)
{
    std::set<std::string> seen, names;
    for (const WindowGuid &row : kWindowGuids) {
        EXPECT_NE(text(row.guid), text(GUID{})) << row.name << ": a zero GUID";
        EXPECT_TRUE(seen.insert(text(row.guid)).second) << text(row.guid) << " is given twice";
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " is named twice";
    }
    EXPECT_EQ(far3host::guidOf(ui::Window::None), nullptr);
    // Walks the enum by number, so it relies on the windows being numbered without gaps from None
    // to PlayLeadBox. A window numbered after PlayLeadBox is checked only once this bound moves to
    // it.
    for (int w = static_cast<int>(ui::Window::None) + 1;
         w <= static_cast<int>(ui::Window::PlayLeadBox); ++w) {
        int rows = 0;
        // Each comparison adds 0 or 1, so a window without a row gives 0 and one listed twice
        // gives 2; both fail.
        for (const WindowGuid &row : kWindowGuids) rows += static_cast<int>(row.window) == w;
        EXPECT_EQ(rows, 1) << "window " << w;
        const GUID *guid = far3host::guidOf(static_cast<ui::Window>(w));
        ASSERT_NE(guid, nullptr) << "window " << w;
    }
}

TEST(WindowGuids, AreTheTableOfTheDocs)
{
    std::ifstream in(std::filesystem::path(CUEWRIGHT_SOURCE_DIR) / "docs" / "far3.md");
    // Stops here when the file can't be opened; otherwise every entry would be reported as absent
    // from the docs.
    ASSERT_TRUE(in);
    const std::string doc{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    // A row of the table: "| Name | window | kind | where | {GUID} |".
    struct Listed {
        std::string kind, guid;
    };
    std::map<std::string, Listed> listed;
    // The leading \n ties a match to the start of a line, and the match ends at the bar after the
    // GUID, which leaves the next line break for the following row. A row with a lower-case GUID
    // does not match and so shows up below as not listed.
    const std::regex row(
        R"(\n\| (\w+) \| [^|\n]* \| ([^|\n]*) \| [^|\n]* \| (\{[0-9A-F-]{36}\}) \|)");
    for (auto it = std::sregex_iterator(doc.begin(), doc.end(), row); it != std::sregex_iterator();
         ++it)
        listed[(*it)[1]] = {(*it)[2], (*it)[3]};

    for (const WindowGuid &entry : kWindowGuids) {
        const auto found = listed.find(entry.name);
        if (found == listed.end()) {
            ADD_FAILURE() << entry.name << " is not in docs/far3.md";
            continue;
        }
        EXPECT_EQ(found->second.kind, entry.kind) << entry.name;
        EXPECT_EQ(found->second.guid, text(entry.guid)) << entry.name;
    }
    // The other direction: a row left in the docs after its window went from the table is caught
    // only here.
    for (const auto &[name, row] : listed) {
        bool inTable = false;
        for (const WindowGuid &entry : kWindowGuids) inTable |= name == entry.name;
        EXPECT_TRUE(inTable) << "docs/far3.md lists " << name << " " << row.guid;
    }
}

}  // namespace
