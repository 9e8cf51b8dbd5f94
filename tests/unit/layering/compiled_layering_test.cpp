// The layering as the compiler saw it: every file each object of both plugins
// read (its dependency file, -MMD) is held to the folders docs/layering.md lets
// its folder reach, so an include in angle brackets, through a macro or over a
// continued line counts as any other; FAR's declarations reach only their own
// generation's objects; and the objects of commands/, script/ and player/
// reference no symbol that only one generation's side of the seam defines (the
// facades, which both sides define, aside). Planted breaches of each kind fail.
#include "layering_table.h"

#include "../read_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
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
const fs::path kBuild(CUEWRIGHT_BINARY_DIR);
// The two plugins' objects: FAR 1.7x's and FAR 3's.
const std::array<const char *, 2> kTargets = {"cuewright", "cuewright_far3"};

using testfiles::readFile;

// What a command prints; empty when it cannot run.
std::string output(const std::string &command)
{
    std::string text;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

// A file of the project by its path from the root ("src/ui/ui.h"), or empty.
std::string projectPath(const std::string &path)
{
    const fs::path normal = fs::path(path).lexically_normal();
    const std::string relative = normal.lexically_relative(kRoot).generic_string();
    if (relative.empty() || relative.rfind("..", 0) == 0) return {};
    return relative;
}

using layering::folderOf;

std::string generationOf(const std::string &file)
{
    static const std::regex side(R"(^src/platform/(far[0-9]+)/|^src/plugin/entry_(far[0-9]+)\.)");
    std::smatch m;
    if (!std::regex_search(file, m, side)) return "";
    return m[1].matched ? m[1] : m[2];
}

// The folders each folder may reach, through the edges of docs/layering.md's table.
std::map<std::string, std::set<std::string>> reachable()
{
    std::map<std::string, std::set<std::string>> edges = layering::allowedEdges(kRoot);
    for (bool grew = true; grew;) {
        grew = false;
        for (auto &[from, to] : edges) {
            std::set<std::string> more = to;
            for (const std::string &via : to)
                if (edges.count(via)) more.insert(edges[via].begin(), edges[via].end());
            more.erase(from);
            grew = grew || more.size() != to.size();
            to = std::move(more);
        }
    }
    return edges;
}

// The files a dependency file names: the source first, then what it read.
std::vector<std::string> dependencies(const std::string &text)
{
    std::string joined;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            joined += ' ';
        } else {
            joined += text[i];
        }
    }
    std::vector<std::string> files;
    const std::size_t colon = joined.find(": ");
    std::string word;
    for (std::size_t i = colon == std::string::npos ? 0 : colon + 2; i <= joined.size(); ++i) {
        const char c = i < joined.size() ? joined[i] : ' ';
        if (c == '\\' && i + 1 < joined.size() && joined[i + 1] == ' ') {
            word += ' ';
            ++i;
        } else if (c == ' ' || c == '\n') {
            if (!word.empty()) files.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return files;
}

// The breaches of one object, the folder its source counts in given (the
// source's own by default): "source: reads file (folder/)".
std::vector<std::string> breachesOf(const std::vector<std::string> &files, std::string folder = {})
{
    static const auto reach = reachable();
    std::vector<std::string> found;
    if (files.empty()) return found;
    const std::string source = projectPath(files.front());
    if (folder.empty()) folder = folderOf(source);
    const std::string generation = generationOf(source);
    const auto allowed = reach.find(folder);
    for (std::size_t i = 1; i < files.size(); ++i) {
        const std::string file = projectPath(files[i]);
        if (file.empty() || file.rfind("build/", 0) == 0) continue;  // the system's, or made
        const std::string to = folderOf(file);
        if (to != folder && (allowed == reach.end() || !allowed->second.count(to)))
            found.push_back(source + ": " + folder + "/ reads " + file);
        const bool far = file == "src/platform/far.h" || file == "src/platform/far3.h" ||
                         !generationOf(file).empty();
        const bool own = (!generation.empty() && generation == generationOf(file)) ||
                         (generation == "far1" && file == "src/platform/far.h") ||
                         (generation == "far3" && file == "src/platform/far3.h");
        if (far && !own) found.push_back(source + ": FAR's declarations outside their side: " + file);
    }
    return found;
}

std::vector<fs::path> filesUnder(const fs::path &dir, const std::string &extension)
{
    std::vector<fs::path> found;
    if (!fs::exists(dir)) return found;
    for (const auto &entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().string().ends_with(extension))
            found.push_back(entry.path());
    return found;
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines) text += line + "\n";
    return text;
}

// Compiles text as a source of the plugin's (the include path of its
// objects), into dir; the dependency file's text, or the object's path.
std::string compile(const fs::path &dir, const std::string &text, bool object,
                    const std::string &defines = {})
{
    fs::create_directories(dir);
    const fs::path source = dir / "planted.cpp";
    std::ofstream(source, std::ios::binary) << text;
    const fs::path out = dir / (object ? "planted.o" : "planted.d");
    const std::string command = std::string(CUEWRIGHT_CXX) + " -std=c++20 " + defines + " -I" +
                                (kRoot / "src").string() + " -I" + (kRoot / "res").string() +
                                (object ? " -c -o " + out.string() : " -fsyntax-only -MMD -MF " + out.string()) +
                                " " + source.string() + " 2>&1";
    const std::string said = output(command);
    EXPECT_TRUE(fs::exists(out)) << command << "\n" << said;
    return object ? out.string() : readFile(out);
}

// A symbol name with the host's character type made one, so that a facade
// defined for char and for char16_t reads the same from both generations.
std::string unified(std::string name)
{
    for (std::size_t at; (at = name.find("char16_t")) != std::string::npos;)
        name.replace(at, 8, "char");
    return name;
}

struct Symbol {
    std::string mangled, demangled;
};

// The symbols an object defines outright (no weak ones: those are inline
// code every object may carry) or leaves undefined.
std::vector<Symbol> symbols(const fs::path &object, bool defined)
{
    std::vector<Symbol> found;
    const std::string flags = defined ? " --defined-only " : " --undefined-only ";
    std::istringstream mangled(output(std::string(CUEWRIGHT_NM) + flags + object.string()));
    std::istringstream demangled(output(std::string(CUEWRIGHT_NM) + " -C" + flags + object.string()));
    for (std::string a, b; std::getline(mangled, a) && std::getline(demangled, b);) {
        // "ADDRESS T name" or "                 U name".
        std::istringstream wa(a), wb(b);
        std::string f1, f2, type, name;
        if (defined) wa >> f1;
        wa >> type >> name;
        if (defined) wb >> f2;
        std::string skip;
        wb >> skip;
        std::string rest;
        std::getline(wb, rest);
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        if (defined && !(type == "T" || type == "D" || type == "B" || type == "R")) continue;
        found.push_back({name, rest});
    }
    return found;
}

// What only one generation's side of the seam defines: its mangled names.
struct Sides {
    std::map<std::string, std::string> only[2];  // mangled -> demangled, per target
};

const Sides &sides()
{
    static const Sides s = [] {
        Sides result;
        std::set<std::string> names[2];
        std::map<std::string, std::string> all[2];
        for (int t = 0; t < 2; ++t) {
            const char *generation = t == 0 ? "far1" : "far3";
            for (const fs::path &object :
                 filesUnder(kBuild / "CMakeFiles" / (std::string(kTargets[t]) + ".dir") / "src" /
                                "platform" / generation,
                            ".o"))
                for (const Symbol &s : symbols(object, true)) {
                    names[t].insert(unified(s.demangled));
                    all[t][s.mangled] = s.demangled;
                }
        }
        for (int t = 0; t < 2; ++t)
            for (const auto &[mangled, demangled] : all[t])
                if (!names[1 - t].count(unified(demangled))) result.only[t][mangled] = demangled;
        return result;
    }();
    return s;
}

std::vector<std::string> symbolBreaches(const fs::path &object, int target)
{
    std::vector<std::string> found;
    for (const Symbol &s : symbols(object, false))
        if (const auto it = sides().only[target].find(s.mangled); it != sides().only[target].end())
            found.push_back(object.filename().string() + " calls " + it->second);
    return found;
}

}  // namespace

TEST(CompiledLayering, EveryFileEachObjectReadIsWithinItsFolderReach)
{
    std::vector<std::string> found;
    int objects = 0;
    for (const char *target : kTargets)
        for (const fs::path &depfile :
             filesUnder(kBuild / "CMakeFiles" / (std::string(target) + ".dir") / "src", ".o.d")) {
            ++objects;
            for (const std::string &breach : breachesOf(dependencies(readFile(depfile))))
                found.push_back(breach);
        }
    ASSERT_GT(objects, 0) << "no dependency files under " << kBuild << ": built with -MMD?";
    EXPECT_EQ(joined(found), "");
}

TEST(CompiledLayering, CommandsScriptAndPlayerCallNoSymbolOfOneGenerationAlone)
{
    ASSERT_FALSE(sides().only[0].empty()) << "no objects of FAR 1.7x's side under " << kBuild;
    ASSERT_FALSE(sides().only[1].empty()) << "no objects of FAR 3's side under " << kBuild;
    std::vector<std::string> found;
    for (int t = 0; t < 2; ++t)
        for (const char *folder : {"commands", "script", "player"})
            for (const fs::path &object : filesUnder(
                     kBuild / "CMakeFiles" / (std::string(kTargets[t]) + ".dir") / "src" / folder,
                     ".o"))
                for (const std::string &breach : symbolBreaches(object, t)) found.push_back(breach);
    EXPECT_EQ(joined(found), "");
}

// Each breach the old reading of include lines let pass, planted, fails.
TEST(CompiledLayering, FindsEachPlantedBreach)
{
    const fs::path dir = fs::temp_directory_path() / ("cuewright-layering-" + std::to_string(getpid()));
    const struct {
        const char *what;
        const char *folder;  // where the planted file counts
        const char *text;
        const char *found;
    } cases[] = {
        {"an include in angle brackets", "script", "#include <player/player.h>\n",
         "script/ reads src/player/player.h"},
        {"an include through a macro", "player", "#define UI_HEADER <ui/ui.h>\n#include UI_HEADER\n",
         "player/ reads src/ui/ui.h"},
        {"an include over a continued line", "player", "#inc\\\nlude <ui/ui.h>\n",
         "player/ reads src/ui/ui.h"},
        {"FAR's declarations in a command", "commands", "#include <platform/far3.h>\n",
         "FAR's declarations outside their side"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> files = dependencies(compile(dir, c.text, false));
        ASSERT_FALSE(files.empty());
        files.front() = (kRoot / "src" / c.folder / "planted.cpp").string();
        const std::string report = joined(breachesOf(files));
        EXPECT_NE(report.find(c.found), std::string::npos) << report;
    }
    // A call declared by hand, no header of FAR's read: its symbol gives it away.
    ASSERT_FALSE(sides().only[1].empty());
    const auto &[mangled, demangled] = *sides().only[1].begin();
    const std::string object = compile(
        dir, "extern char forwarded __asm__(\"" + mangled + "\");\nvoid *planted() { return &forwarded; }\n",
        true);
    const std::string report = joined(symbolBreaches(object, 1));
    EXPECT_NE(report.find(demangled), std::string::npos) << report;
    fs::remove_all(dir);
}
