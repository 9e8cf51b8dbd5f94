// The layering of src/, read from the sources themselves: every quoted include
// resolved to the folder it names and held against the one table of allowed
// edges that docs/layering.md draws; FAR's declarations and its names only on
// FAR's side of the seam; and no cycle among the folders.
#include "layering_table.h"

#include "../read_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot(CUEWRIGHT_SOURCE_DIR);

// Source files by their path from the repository's root ("src/ui/ui.h").
using Tree = std::map<std::string, std::string>;

using testfiles::readFile;

Tree readTree()
{
    Tree tree;
    for (const auto &entry : fs::recursive_directory_iterator(kRoot / "src")) {
        const fs::path &path = entry.path();
        if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp"))
            tree[fs::relative(path, kRoot).generic_string()] = readFile(path);
    }
    // The language enum beside the .lng files, on the include path of every DLL.
    tree["res/messages.h"] = readFile(kRoot / "res" / "messages.h");
    return tree;
}

// Read once: every test looks at the same tree.
const Tree &sourceTree()
{
    static const Tree tree = readTree();
    return tree;
}

using layering::folderOf;

struct Include {
    std::string from, to;  // files, from the root; to is empty when it resolves nowhere
    int line;
    std::string text;
};

// "a/b/../c" as "a/c".
std::string normal(const fs::path &path) { return path.lexically_normal().generic_string(); }

// Every quoted include, resolved beside its file first, then on the include
// path (src/, res/), as the compiler looks.
std::vector<Include> includesOf(const Tree &tree)
{
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    for (const auto &[file, text] : tree) {
        std::istringstream in(text);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, quoted)) continue;
            const std::string name = m[1];
            std::string to;
            for (const fs::path &base :
                 {fs::path(file).parent_path(), fs::path("src"), fs::path("res")}) {
                const std::string candidate = normal(base / name);
                if (tree.count(candidate)) {
                    to = candidate;
                    break;
                }
            }
            includes.push_back({file, to, n, line});
        }
    }
    return includes;
}

bool isFarDeclarations(const std::string &file)
{
    return file == "src/platform/far.h" || file == "src/platform/far3.h";
}

// The FAR generation a file belongs to ("far1", "far3"), or "" for none:
// its side of the seam, or its entry points above it.
std::string generationOf(const std::string &file)
{
    static const std::regex side(R"(^src/platform/(far[0-9]+)/|^src/plugin/entry_(far[0-9]+)\.)");
    std::smatch m;
    if (!std::regex_search(file, m, side)) return "";
    return m[1].matched ? m[1] : m[2];
}

// What FAR's interface and its service tables are called by: only a
// generation's own files may say them.
const std::regex kFarName(
    R"(\b((ECTL|DM|DN|DIF|MIF|FMSG|FMENU|DI)_[A-Z]+|KEY_EVENT_FAR|hostInfo|far3host::|PluginStartupInfo|FarMenuItem(Ex)?|FarDialogItem|EditorInfo|EditorGetString|EditorSetString|EditorSetPosition|EditorConvertText)\b)");

// Every breach of the layering in tree, one line each: "file:line: what".
std::vector<std::string> breaches(const Tree &tree)
{
    const auto allowed = layering::allowedEdges(kRoot);
    std::vector<std::string> found;
    for (const Include &include : includesOf(tree)) {
        const std::string where = include.from + ":" + std::to_string(include.line) + ": ";
        if (include.to.empty()) {
            found.push_back(where + "resolves nowhere: " + include.text);
            continue;
        }
        const std::string from = folderOf(include.from), to = folderOf(include.to);
        const auto edges = allowed.find(from);
        if (to != from && (edges == allowed.end() || !edges->second.count(to)))
            found.push_back(where + from + "/ includes " + to + "/: " + include.text);
        // FAR's declarations, and a generation's own folder, only from that generation.
        const std::string generation = generationOf(include.from);
        const bool far = isFarDeclarations(include.to) || !generationOf(include.to).empty();
        const bool own = generation == generationOf(include.to) ||
                         (generation == "far1" && include.to == "src/platform/far.h") ||
                         (generation == "far3" && include.to == "src/platform/far3.h");
        if (far && (generation.empty() || !own))
            found.push_back(where + "FAR's declarations outside their side: " + include.text);
    }
    for (const auto &[file, text] : tree) {
        if (!generationOf(file).empty() || folderOf(file) == "platform" ||
            file.rfind("src/", 0) != 0)
            continue;
        std::istringstream in(text);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            const std::string code = line.substr(0, line.find("//"));
            if (std::regex_search(code, kFarName))
                found.push_back(file + ":" + std::to_string(n) + ": names FAR: " + code);
        }
    }
    return found;
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines) text += line + "\n";
    return text;
}

}  // namespace

TEST(Layering, EveryIncludeIsAnEdgeOfTheTable)
{
    ASSERT_FALSE(layering::allowedEdges(kRoot).empty()) << "docs/layering.md has no table of edges";
    EXPECT_EQ(joined(breaches(sourceTree())), "");
}

TEST(Layering, TheFoldersFormNoCycle)
{
    std::map<std::string, std::set<std::string>> graph;
    for (const Include &include : includesOf(sourceTree()))
        if (!include.to.empty() && folderOf(include.from) != folderOf(include.to))
            graph[folderOf(include.from)].insert(folderOf(include.to));
    // Depth first: a folder met again while it is still open closes a cycle.
    std::map<std::string, int> state;  // 1 open, 2 done
    std::vector<std::string> path;
    std::string cycle;
    std::function<void(const std::string &)> visit = [&](const std::string &folder) {
        state[folder] = 1;
        path.push_back(folder);
        for (const std::string &next : graph[folder]) {
            if (state[next] == 1 && cycle.empty()) {
                auto start = std::find(path.begin(), path.end(), next);
                for (auto it = start; it != path.end(); ++it) cycle += *it + " -> ";
                cycle += next;
            }
            if (state[next] == 0) visit(next);
        }
        path.pop_back();
        state[folder] = 2;
    };
    for (const auto &entry : graph)
        if (state[entry.first] == 0) visit(entry.first);
    EXPECT_EQ(cycle, "");
    // The seam is below the floors that use it.
    EXPECT_FALSE(graph["platform"].count("plugin"));
    EXPECT_FALSE(graph["platform/far1"].count("plugin"));
    EXPECT_FALSE(graph["platform/far3"].count("plugin"));
}

// Each breach planted into the real tree is found, and only it.
TEST(Layering, FindsEachPlantedBreach)
{
    const struct {
        const char *what;
        const char *file;
        const char *text;
        const char *found;  // a part of the one breach reported
    } cases[] = {
        {"a command including FAR 3's declarations", "src/commands/planted.cpp",
         "#include \"../platform/far3.h\"\n", "FAR's declarations outside their side"},
        {"a command calling FAR's message function through the platform's info",
         "src/commands/planted.cpp",
         "#include \"../platform/far3/far3_host.h\"\n"
         "void planted() { far3host::info.Message(nullptr, nullptr, 0, nullptr, nullptr, 0, 0); "
         "}\n",
         "commands/ includes platform/far3/"},
        {"the editor facade including a command", "src/editor/planted.h",
         "#include \"../commands/commands.h\"\n", "editor/ includes commands/"},
        {"the seam including the entry points above it", "src/platform/far1/planted.cpp",
         "#include \"../../plugin/entry_far1.h\"\n", "platform/far1/ includes plugin/"},
        {"a command including the plugin's registry", "src/commands/planted.cpp",
         "#include \"../plugin/editor_registry.h\"\n", "commands/ includes plugin/"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree = sourceTree();
        tree[c.file] = c.text;
        const std::string report = joined(breaches(tree));
        EXPECT_NE(report.find(c.found), std::string::npos) << report;
        EXPECT_NE(report.find(c.file), std::string::npos) << report;
    }
    // The message call is a breach by its name alone, whatever the includes say.
    Tree tree = sourceTree();
    tree["src/commands/planted.cpp"] = "void planted() { far3host::info.Message(); }\n";
    EXPECT_NE(joined(breaches(tree)).find("names FAR"), std::string::npos);
}
