// The tools' folder, typed or stored, taken only as a whole path: a folder
// that FAR's current one would complete is refused rather than searched.
#include "editor/lasting_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ToolFolder, TakesAWholePathOnlyWithoutBlanksOrQuotes)
{
    const struct {
        const char *typed;
        std::optional<std::string> folder;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"C:\\FFmpeg\\bin", "C:\\FFmpeg\\bin"},
        {" \"D:/Tools/ff mpeg\" ", "D:/Tools/ff mpeg"},
        {"\\\\server\\share\\ffmpeg", "\\\\server\\share\\ffmpeg"},
        {"/usr/bin", "/usr/bin"},
        {"\"\"", ""},
        {"ffmpeg\\bin", std::nullopt},
        {"C:ffmpeg", std::nullopt},
        {"C:", std::nullopt},
        {"1:\\ffmpeg", std::nullopt},
        {"C:\\ff\tmpeg", std::nullopt},
        {"\"C:\\ffmpeg", std::nullopt},
    };
    for (const auto &c : cases) EXPECT_EQ(toolFolderIn(c.typed), c.folder) << c.typed;
    EXPECT_TRUE(toolFolderIn("C:\\" + std::string(kMaxNamesLength - 3, 'f')));
    EXPECT_FALSE(toolFolderIn("C:\\" + std::string(kMaxNamesLength - 2, 'f')));
}

}  // namespace
