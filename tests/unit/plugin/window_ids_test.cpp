// The FAR 3 build's fixed GUIDs: one per window, none repeated, none zero, and
// each listed with its window in docs/far3.md, where macro writers look them up.
#include "plugin/window_ids.h"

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

// The registry form, {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}, as the docs write it.
std::string text(const GUID &g)
{
    // The registry form takes 38 characters (32 hex digits, four hyphens, two braces), so 40 bytes
    // hold it with its terminating null.
    char buffer[40];
    // The digits are upper case because the docs test compares strings and its pattern accepts
    // only 0-9 and A-F. Changing %X to %x here would break that match.
    std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1],
                  g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return buffer;
}

// The keys must spell the names in the first column of the docs table exactly, since both
// directions of the docs test look them up by string.
const std::map<std::string, const GUID *> byName = {
    {"Plugin", &window_id::Plugin},
    {"PluginMenuItem", &window_id::PluginMenuItem},
    {"MainMenu", &window_id::MainMenu},
    {"AttachMenu", &window_id::AttachMenu},
    {"SeekMenu", &window_id::SeekMenu},
    {"SeekTimeBox", &window_id::SeekTimeBox},
    {"PhraseMenu", &window_id::PhraseMenu},
    {"PhraseEditorDialog", &window_id::PhraseEditorDialog},
    {"StyleMenu", &window_id::StyleMenu},
    {"TimingMenu", &window_id::TimingMenu},
    {"ShiftScopeMenu", &window_id::ShiftScopeMenu},
    {"ShiftDialog", &window_id::ShiftDialog},
    {"DurationDialog", &window_id::DurationDialog},
    {"ErrorMessage", &window_id::ErrorMessage},
    {"SyncStartBox", &window_id::SyncStartBox},
    {"SnapGapBox", &window_id::SnapGapBox},
    {"SpeedLimitBox", &window_id::SpeedLimitBox},
    {"SyncScopeMenu", &window_id::SyncScopeMenu},
    {"KeyframesBox", &window_id::KeyframesBox},
    {"PassScopeMenu", &window_id::PassScopeMenu},
    {"PassDialog", &window_id::PassDialog},
};

TEST(WindowIds, AreDistinctAndNotZero)
{
    std::set<std::string> seen;
    for (const GUID *id : window_id::all) {
        EXPECT_NE(text(*id), text(GUID{})) << "a zero GUID";
        // insert reports false in second when the text is already in the set, which is how a
        // repeated GUID shows up.
        EXPECT_TRUE(seen.insert(text(*id)).second) << text(*id) << " is given twice";
    }
    EXPECT_EQ(byName.size(), std::size(window_id::all)) << "a window of all is not named here";
}

TEST(WindowIds, AreListedWithTheirNamesInTheDocs)
{
    std::ifstream in(std::filesystem::path(CUEWRIGHT_SOURCE_DIR) / "docs" / "far3.md");
    ASSERT_TRUE(in);
    const std::string doc{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    // A row of the table: "| Name | ... | {GUID} |".
    std::map<std::string, std::string> listed;
    // Each match starts at a newline but stops at the last bar, leaving the next newline for the
    // row below, so adjacent rows all match. A row needs at least one column between the name and
    // the GUID.
    const std::regex row(R"(\n\| (\w+) \|[^\n]*\| (\{[0-9A-F-]{36}\}) \|)");
    for (auto it = std::sregex_iterator(doc.begin(), doc.end(), row); it != std::sregex_iterator();
         ++it)
        listed[(*it)[1]] = (*it)[2];

    for (const auto &[name, id] : byName) {
        const auto found = listed.find(name);
        if (found == listed.end()) {
            ADD_FAILURE() << name << " is not in docs/far3.md";
            continue;
        }
        EXPECT_EQ(found->second, text(*id)) << name;
    }
    // The loop above finds windows the docs lack or give another GUID; this one finds rows whose
    // window has no entry in byName.
    for (const auto &[name, guid] : listed)
        EXPECT_TRUE(byName.count(name)) << "docs/far3.md lists " << name << " " << guid;
}

}  // namespace
