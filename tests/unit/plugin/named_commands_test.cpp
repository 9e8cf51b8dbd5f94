// The named commands held to what users keep: the help's list (each name, and
// the menu keys that reach the same command in each language) and the key maps
// the packages ship, which must call only names the code accepts, by the
// plugin's own GUID and SysID, on keys written as FAR writes them.
#include "plugin/entry_far1.h"
#include "plugin/named_commands.h"
#include "platform/far3/window_guids.h"

#include "../read_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path sourceDir = CUEWRIGHT_SOURCE_DIR;

using testfiles::readRequiredFile;

std::vector<std::string> linesOf(const fs::path &path)
{
    return testfiles::linesOf(readRequiredFile(path));
}

// Upper case in ASCII and in code page 866's Cyrillic, as the help writes hot keys.
char upper(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 'a' + 'A');
    if (u >= 0xA0 && u <= 0xAF) return static_cast<char>(u - 0x20);
    if (u >= 0xE0 && u <= 0xEF) return static_cast<char>(u - 0x50);
    if (u == 0xF1) return static_cast<char>(0xF0);
    return c;
}

std::vector<std::string> messagesOf(const char *languageFile)
{
    std::vector<std::string> messages;
    for (const std::string &line : linesOf(sourceDir / "res" / languageFile))
        if (!line.empty() && line[0] == '"') messages.push_back(line);
    return messages;
}

// The keys a keystroke macro presses for the command: F11, Cuewright's own hot
// key in the plugin menu (C, which the help asks to set), then each item's.
std::string keysOf(const NamedCommand &command, const std::vector<std::string> &messages)
{
    std::string keys = "F11 C";
    for (const MessageId item : command.path) {
        if (item == kNoItem) continue;
        const std::string &text = messages.at(item);
        const auto amp = text.find('&');
        EXPECT_NE(amp, std::string::npos) << command.name << ": its item has no hot key";
        if (amp == std::string::npos || amp + 1 >= text.size()) continue;
        keys += ' ';
        keys += upper(text[amp + 1]);
    }
    return keys;
}

std::set<std::string> codeNames()
{
    std::set<std::string> names;
    for (const NamedCommand &command : namedCommands()) names.insert(command.name);
    return names;
}

TEST(NamedCommands, AreWordsNoneTwiceInEitherCase)
{
    std::set<std::string> folded;
    const std::regex word("[A-Z][A-Za-z0-9]*");
    for (const NamedCommand &command : namedCommands()) {
        EXPECT_TRUE(std::regex_match(command.name, word)) << command.name;
        std::string lower = command.name;
        for (char &c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(folded.insert(lower).second) << command.name << " twice";
    }
    // Two names that reach one menu item would be one command.
    std::set<std::pair<int, int>> paths;
    for (const NamedCommand &command : namedCommands())
        EXPECT_TRUE(paths.insert({command.path[0], command.path[1]}).second) << command.name;
}

// Every item of every menu table has a name: read from the tables' sources,
// each row "{MItem, ..." of a "const Entry k...Menu[]", so that a new item
// cannot come without one.
TEST(NamedCommands, NameEveryItemOfEveryMenu)
{
    std::set<std::string> named;
    // The enum's names in their order: one a line, "    MName," first.
    const std::regex id(R"(^\s+(M\w+),)");
    std::vector<std::string> ids;
    for (const std::string &line : linesOf(sourceDir / "res" / "messages.h")) {
        std::smatch m;
        if (std::regex_search(line, m, id)) ids.push_back(m[1]);
    }
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(MessageCount));
    for (const NamedCommand &command : namedCommands())
        for (const MessageId item : command.path)
            if (item != kNoItem) named.insert(ids.at(item));
    const std::regex row(R"(^\s+\{(M\w+),)");
    std::size_t rows = 0;
    for (const char *source :
         {"src/plugin/main_menu.cpp", "src/commands/seek_menu.cpp", "src/commands/play_menu.cpp",
          "src/commands/phrase_menu.cpp", "src/commands/timing_menu.cpp"}) {
        bool inTable = false;
        for (const std::string &line : linesOf(sourceDir / source)) {
            if (line.rfind("const Entry k", 0) == 0) inTable = true;
            if (line == "};") inTable = false;
            std::smatch m;
            if (!inTable || !std::regex_search(line, m, row)) continue;
            ++rows;
            EXPECT_TRUE(named.count(m[1])) << source << ": " << m[1] << " has no name";
        }
    }
    EXPECT_GE(rows, std::size_t(50));
}

// The help's list: "   #Name#   #F11 C T S#", then what it does.
TEST(NamedCommands, HelpListsEveryNameWithItsMenuKeys)
{
    const std::pair<const char *, const char *> files[] = {
        {"CuewrightEng.hlf", "CuewrightEng.lng"},
        {"CuewrightRus.hlf", "CuewrightRus.lng"},
    };
    const std::regex entry(R"(   #([A-Za-z0-9]+)# +#(F11 C[^#]*)#)");
    for (const auto &[help, language] : files) {
        std::map<std::string, std::string> listed;
        bool inTopic = false;
        for (const std::string &line : linesOf(sourceDir / "res" / help)) {
            if (!line.empty() && line[0] == '@') inTopic = line == "@Macros";
            std::smatch m;
            if (inTopic && std::regex_match(line, m, entry)) {
                EXPECT_TRUE(listed.emplace(m[1], m[2]).second) << help << ": " << m[1] << " twice";
            }
        }
        std::set<std::string> names;
        for (const auto &[name, keys] : listed) names.insert(name);
        EXPECT_EQ(names, codeNames()) << help << "'s list against the names the code accepts";
        const std::vector<std::string> messages = messagesOf(language);
        ASSERT_EQ(messages.size(), static_cast<std::size_t>(MessageCount)) << language;
        for (const NamedCommand &command : namedCommands()) {
            const auto found = listed.find(command.name);
            if (found != listed.end()) {
                EXPECT_EQ(found->second, keysOf(command, messages)) << help << ": " << command.name;
            }
        }
    }
}

// The scenario that calls every name by macro keeps up with the table.
TEST(NamedCommands, EachIsCalledByTheEveryNameScenario)
{
    std::set<std::string> called;
    const std::regex call(R"re(call "([A-Za-z0-9]+)[ "])re");
    for (const std::string &line :
         linesOf(sourceDir / "tests" / "scenarios" / "macro_every_name.scn")) {
        std::smatch m;
        if (std::regex_search(line, m, call)) called.insert(m[1]);
    }
    EXPECT_EQ(called, codeNames());
}

// The menus' hot keys are what a FAR 1.70 keystroke macro presses: once
// released they stay. The English keys after F11 and Cuewright's, as 1.1.0's
// menus and the next commands' first ones have them.
TEST(NamedCommands, KeepTheirEnglishMenuKeys)
{
    const std::map<std::string, std::string> released = {
        {"Menu", ""},
        {"Attach", "A"},
        {"Pause", "P"},
        {"SeekMenu", "S"},
        {"PlayMenu", "L"},
        {"PhraseMenu", "H"},
        {"Style", "Y"},
        {"TimingMenu", "T"},
        {"SetEndNext", "G"},
        {"SetEndStartNext", "R"},
        {"SeekStart", "S S"},
        {"SeekEnd", "S E"},
        {"FrameBack", "S B"},
        {"FrameForward", "S F"},
        {"SeekTime", "S T"},
        {"PrevKeyframe", "S P"},
        {"NextKeyframe", "S N"},
        {"PlayLine", "L L"},
        {"PlayBefore", "L B"},
        {"PlayAfter", "L A"},
        {"PlayFromStart", "L S"},
        {"PlayToEnd", "L E"},
        {"PlayLead", "L T"},
        {"Speed50", "L 0"},
        {"Speed75", "L 7"},
        {"Speed100", "L 1"},
        {"Speed150", "L 5"},
        {"Speed200", "L 2"},
        {"FrameRate", "L F"},
        {"EditPhrases", "H E"},
        {"SplitTimed", "H T"},
        {"Split", "H S"},
        {"Join", "H J"},
        {"ExtractShared", "H X"},
        {"MoveUp", "H U"},
        {"MoveDown", "H D"},
        {"SetStart", "T S"},
        {"SetEnd", "T E"},
        {"Shift", "T H"},
        {"Duration", "T D"},
        {"SyncTwoLines", "T Y"},
        {"SnapToNext", "T N"},
        {"NextOverlap", "T O"},
        {"ReadingSpeed", "T R"},
        {"NextTooFast", "T F"},
        {"RepeatShift", "T L"},
        {"StartFrameEarlier", "T A"},
        {"StartFrameLater", "T T"},
        {"EndFrameEarlier", "T I"},
        {"EndFrameLater", "T M"},
        {"SnapFrames", "T P"},
        {"LoadKeyframes", "T K"},
        {"TimingPass", "T G"},
        {"MakeKeyframes", "T V"},
        {"SnapToScene", "T C"},
        {"StartAtCutBefore", "T B"},
        {"EndAtCutAfter", "T U"},
        {"SortByStart", "T Q"},
    };
    const std::vector<std::string> messages = messagesOf("CuewrightEng.lng");
    ASSERT_EQ(messages.size(), static_cast<std::size_t>(MessageCount));
    for (const NamedCommand &command : namedCommands()) {
        const auto found = released.find(command.name);
        ASSERT_NE(found, released.end()) << command.name << ": add its keys once released";
        const std::string keys = keysOf(command, messages);
        EXPECT_EQ(keys, "F11 C" + (found->second.empty() ? "" : " " + found->second))
            << command.name;
    }
}

// As FAR writes a key: Ctrl, Alt, Shift in that order, then the key's own name;
// at least one modifier, so that no map takes a key that types.
bool writtenAsFarWrites(const std::string &key)
{
    static const std::regex name(
        "(Ctrl)?(Alt)?(Shift)?"
        "(F([1-9]|1[0-9]|2[0-4])|[A-Z0-9]|Home|End|PgUp|PgDn|Ins|Del|Space|Tab|Enter|BS|Up|Down|"
        "Left|Right)");
    std::smatch m;
    return std::regex_match(key, m, name) && (m[1].matched || m[2].matched || m[3].matched);
}

std::string guidText(const GUID &g)
{
    char text[40];
    std::snprintf(text, sizeof text, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                  static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1],
                  g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

// Each Macro of the Lua map: its key and the name it calls.
std::map<std::string, std::string> luaMap()
{
    std::map<std::string, std::string> map;
    const std::string lua = readRequiredFile(sourceDir / "res" / "keys" / "CuewrightKeys.lua");
    const std::regex macro(
        R"re(Macro \{ area="Editor"; filemask="\*\.ass,\*\.ssa"; key="([^"]*)"; description="Cuewright: [^"]+";\r?\n  action=function\(\) Plugin\.Call\("([^"]*)", "([^"]*)"\) end \})re");
    std::size_t macros = 0;
    for (std::size_t at = lua.find("Macro {"); at != std::string::npos;
         at = lua.find("Macro {", at + 1))
        ++macros;
    for (auto it = std::sregex_iterator(lua.begin(), lua.end(), macro);
         it != std::sregex_iterator(); ++it) {
        EXPECT_EQ((*it)[2], guidText(far3host::kPluginGuid)) << (*it)[1];
        EXPECT_TRUE(map.emplace((*it)[1], (*it)[3]).second) << (*it)[1] << " twice";
    }
    EXPECT_EQ(map.size(), macros) << "a Macro in CuewrightKeys.lua not of the form the test reads";
    return map;
}

// Each key of a .reg: its name under KeyMacros\Editor and the name callplugin calls.
std::map<std::string, std::string> regMap(const char *file, bool removes)
{
    std::map<std::string, std::string> map;
    const std::vector<std::string> lines = linesOf(sourceDir / "res" / "keys" / file);
    EXPECT_FALSE(lines.empty());
    if (!lines.empty()) {
        EXPECT_EQ(lines.front(), "REGEDIT4") << file;
    }
    PluginInfo info{};
    GetPluginInfo(&info);
    char sysId[16];
    std::snprintf(sysId, sizeof sysId, "0x%08X", static_cast<unsigned>(info.SysID));
    const std::regex section(
        removes ? R"(\[-HKEY_CURRENT_USER\\Software\\Far\\KeyMacros\\Editor\\([^\]]+)\])"
                : R"(\[HKEY_CURRENT_USER\\Software\\Far\\KeyMacros\\Editor\\([^\]]+)\])");
    const std::regex sequence(R"re("Sequence"="callplugin\((0x[0-9A-Fa-f]+),\\"([^"\\]*)\\"\)")re");
    std::string key;
    for (const std::string &line : lines) {
        std::smatch m;
        if (line.empty() || line[0] == ';' || line == "REGEDIT4") continue;
        if (std::regex_match(line, m, section)) {
            key = m[1];
            EXPECT_TRUE(map.emplace(key, "").second) << file << ": " << key << " twice";
        } else if (!removes && std::regex_match(line, m, sequence)) {
            EXPECT_EQ(m[1], std::string(sysId)) << file << ": " << key;
            map[key] = m[2];
        } else {
            EXPECT_TRUE(!removes && line.rfind("\"Description\"=\"Cuewright: ", 0) == 0)
                << file << ": a line the test does not read: " << line;
        }
    }
    return map;
}

TEST(KeyMaps, CallOnlyNamesTheCodeAcceptsOnKeysAsFarWritesThem)
{
    const std::set<std::string> names = codeNames();
    const auto lua = luaMap();
    const auto reg = regMap("CuewrightKeys.reg", false);
    const auto removed = regMap("CuewrightKeysRemove.reg", true);
    EXPECT_FALSE(lua.empty());
    for (const auto *map : {&lua, &reg})
        for (const auto &[key, name] : *map) {
            EXPECT_TRUE(writtenAsFarWrites(key)) << key;
            EXPECT_TRUE(names.count(name)) << key << " calls " << name << ", which no command is";
        }
    // One documented set: both maps bind the same keys to the same names, and
    // the removing file takes out every key the map puts in.
    EXPECT_EQ(lua, reg);
    std::set<std::string> keys, removedKeys;
    for (const auto &[key, name] : reg) keys.insert(key);
    for (const auto &[key, name] : removed) removedKeys.insert(key);
    EXPECT_EQ(keys, removedKeys);
}

TEST(KeyMaps, TheHelpShowsTheMapAsShipped)
{
    std::map<std::string, std::string> shown;
    const std::regex pair(R"(#Ctrl\+Alt\+(\w+)# +(\w+))");
    bool inTopic = false;
    for (const std::string &line : linesOf(sourceDir / "res" / "CuewrightEng.hlf")) {
        if (!line.empty() && line[0] == '@') inTopic = line == "@Macros";
        if (!inTopic) continue;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), pair);
             it != std::sregex_iterator(); ++it)
            shown["CtrlAlt" + (*it)[1].str()] = (*it)[2];
    }
    EXPECT_EQ(shown, luaMap());
}

TEST(KeyMaps, KeyNamesAreReadAsFarWritesThem)
{
    for (const char *good : {"CtrlAltF1", "CtrlAltPgDn", "CtrlShiftF5", "AltShiftF9", "CtrlAltS"})
        EXPECT_TRUE(writtenAsFarWrites(good)) << good;
    for (const char *bad :
         {"AltCtrlF1", "ctrlaltf1", "CtrlAlt+F1", "F5", "CtrlAltPageUp", "ShiftCtrlA"})
        EXPECT_FALSE(writtenAsFarWrites(bad)) << bad;
}

}  // namespace
