// The layering of src/, read from the sources themselves: FAR's records and
// constants only in a host's side of the facades under src/platform/, and the
// script model on nothing but itself and the standard library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(CUEWRIGHT_SOURCE_DIR) / "src";

struct SourceLine {
    std::string file;  // relative to src/
    int number;
    std::string code;  // without a // comment
};

std::vector<SourceLine> linesUnder(const fs::path &folder)
{
    std::vector<SourceLine> lines;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        const fs::path &path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
            continue;
        std::ifstream in(path);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            const std::size_t comment = line.find("//");
            lines.push_back(
                {fs::relative(path, kSource).generic_string(), n, line.substr(0, comment)});
        }
    }
    return lines;
}

bool inPlatform(const std::string &file) { return file.rfind("platform/", 0) == 0; }

std::string where(const SourceLine &line)
{
    return line.file + ":" + std::to_string(line.number) + ": " + line.code;
}

}  // namespace

TEST(Layering, NamesFarOnlyInTheFacadesHostSide)
{
    const std::regex farInclude(R"re(#\s*include\s*"([^"]*/)?far\.h")re");
    const std::regex farName(
        R"(\b((ECTL|DM|DN|DIF|MIF|FMSG|FMENU|DI)_[A-Z]+|KEY_EVENT_FAR|hostInfo|PluginStartupInfo|FarMenuItem(Ex)?|FarDialogItem|EditorInfo|EditorGetString|EditorSetString|EditorSetPosition|EditorConvertText)\b)");
    std::ostringstream found;
    for (const SourceLine &line : linesUnder(kSource)) {
        if (inPlatform(line.file)) continue;
        if (std::regex_search(line.code, farInclude) || std::regex_search(line.code, farName))
            found << where(line) << "\n";
    }
    EXPECT_EQ(found.str(), "");
}

TEST(Layering, KeepsTheScriptModelOnItselfAndTheStandardLibrary)
{
    // A quoted include names a file beside it; an angled one a header of the
    // standard library, none of which ends in .h.
    const std::regex include(R"re(#\s*include\s*(["<])([^">]*)[">])re");
    std::ostringstream found;
    for (const SourceLine &line : linesUnder(kSource / "script")) {
        std::smatch m;
        if (!std::regex_search(line.code, m, include)) continue;
        const std::string name = m[2];
        const bool beside = m[1] == "\"" && name.find('/') == std::string::npos &&
                            fs::exists(kSource / "script" / name);
        const bool standard = m[1] == "<" && name.find('.') == std::string::npos;
        if (!beside && !standard) found << where(line) << "\n";
    }
    EXPECT_EQ(found.str(), "");
}
