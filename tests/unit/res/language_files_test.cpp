// Holds the shipped language and help files to the message numbers and help
// topics that the code uses, read by the rules FAR itself applies to them.
#include "messages.h"
#include "ui/help_topics.h"

#include "../read_file.h"

#include <gtest/gtest.h>

#include <algorithm>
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

using testfiles::linesOf;
using testfiles::readRequiredFile;

std::string trim(const std::string &s)
{
    const auto first = s.find_first_not_of(" \t");
    // A line of blanks only has no first character to cut from, so it gives an empty string.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Both scripts in one fold: ASCII letters and the Cyrillic letters of code page 866.
unsigned char foldCase(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    // In code page 866 the lower-case Cyrillic letters lie in two runs, each with its own distance
    // to the capitals: 0xA0-0xAF go down by 0x20 to 0x80-0x8F, and 0xE0-0xEF by 0x50 to 0x90-0x9F.
    // So 0xE3 becomes 0x93. The letter 0xF1 stands apart, with its capital just below it at 0xF0.
    if (c >= 0xA0 && c <= 0xAF) return c - 0x20;
    if (c >= 0xE0 && c <= 0xEF) return c - 0x50;
    if (c == 0xF1) return 0xF0;
    return c;
}

// Topic names are stored and looked up through this fold, so their case does not matter in links
// or in the names the code uses.
std::string upper(std::string s)
{
    for (char &c : s) c = static_cast<char>(foldCase(static_cast<unsigned char>(c)));
    return s;
}

const std::string englishLanguage = ".Language=English,English";
// "Russian (Русский)" with the Cyrillic in code page 866.
const std::string russianLanguage = ".Language=Russian,Russian (\x90\xe3\xe1\xe1\xaa\xa8\xa9)";

// The position of a text in messages is its MessageId, so a line missing or added in the middle
// shifts every id after it.
struct LanguageFile {
    std::string firstLine;
    std::vector<std::string> messages;  // the text between the quotes
};

// FAR numbers the trimmed lines that start with a quote, from 0; the rest are free.
LanguageFile readLanguageFile(const std::string &name)
{
    LanguageFile file;
    const auto lines = linesOf(readRequiredFile(sourceDir / "res" / name));
    if (lines.empty()) return file;
    file.firstLine = lines.front();
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string line = trim(lines[i]);
        if (line.empty() || line.front() != '"') continue;
        const auto close = line.find_last_of('"');
        file.messages.push_back(close > 0 ? line.substr(1, close - 1) : std::string());
    }
    return file;
}

const char *const languageFiles[] = {"CuewrightEng.lng", "CuewrightRus.lng"};

TEST(LanguageFiles, StartWithTheirLanguageAndHoldOneMessagePerId)
{
    const std::pair<const char *, std::string> cases[] = {
        {"CuewrightEng.lng", englishLanguage},
        {"CuewrightRus.lng", russianLanguage},
    };
    for (const auto &[name, language] : cases) {
        const LanguageFile file = readLanguageFile(name);
        EXPECT_EQ(file.firstLine, language) << name;
        EXPECT_EQ(file.messages.size(), size_t(MessageCount)) << name;
    }
}

// Items shown together, whose hot keys must differ from one another. The same message may stand in
// several groups, as each group is checked by itself. The literals are for item texts that do not
// come from the language file; every group below leaves them empty.
struct HotKeyGroup {
    const char *what;
    std::vector<MessageId> items;
    std::vector<std::string> literals;
};

const HotKeyGroup hotKeyGroups[] = {
    {"main menu", {MAttach, MPause, MSeek, MPhrase, MStyle, MTiming}, {}},
    {"Seek menu", {MSeekStart, MSeekEnd, MFrameBack, MFrameForward, MSeekTyped}, {}},
    {"Phrase menu",
     {MEditPhrases, MSplitTimed, MSplit, MJoin, MExtractShared, MMoveUp, MMoveDown},
     {}},
    {"Timing menu", {MSetStart, MSetEnd, MShift, MDuration}, {}},
    {"Shift scope menu", {MShiftLine, MShiftBlock, MShiftFromCursor, MShiftFile}, {}},
    {"Shift dialog", {MShiftBy, MStartTime, MEndTime, MOriginal, MCurrent}, {}},
    {"Duration dialog", {MChangeBy, MEndTime, MDurationTime, MOriginal, MCurrent}, {}},
    {"Timing pass dialog",
     {MPassLeadIn, MPassLeadOut, MPassCloseGap, MPassCloseOverlap, MPassBias, MPassMinGap,
      MPassStartBefore, MPassStartAfter, MPassEndBefore, MPassEndAfter, MPassEndGap, MPassRun},
     {}},
    {"Sort scope menu", {MShiftBlock, MShiftFromCursor, MShiftFile}, {}},
    // The pass's labels show there without their hot keys, which are the pass dialog's.
    {"settings dialog",
     {MConfigLead, MConfigLimit, MConfigGap, MConfigRate, MConfigPipe, MConfigKeyframes, MConfigTools},
     {}},
    {"Sync scope menu", {MShiftBlock, MShiftFile}, {}},
    {"phrase editor's page buttons", {MPhrasesBack, MPhrasesOn}, {}},
    {"Attach menu", {MNoPlayer, MMpvPipeItem}, {}},
    {"main menu with Play", {MAttach, MPause, MSeek, MPlay, MPhrase, MStyle, MTiming}, {}},
    {"Timing menu with its tools, frame commands and the timing pass",
     {MSetStart, MSetEnd, MShift, MDuration, MSyncTwoLines, MSnapToNext, MNextOverlap,
      MReadingSpeed, MNextTooFast, MRepeatShift, MStartFrameEarlier, MStartFrameLater,
      MEndFrameEarlier, MEndFrameLater, MSnapFrames, MLoadKeyframes, MTimingPass, MMakeKeyframes,
      MSnapToScene, MStartAtCutBefore, MEndAtCutAfter, MSortByStart},
     {}},
    {"Play menu",
     {MPlayLine, MPlayBefore, MPlayAfter, MPlayFromStart, MPlayToEnd, MPlayLead, MRateHalf,
      MRateThreeQuarters, MRateNormal, MRateOneAndHalf, MRateDouble, MFrameRateItem},
     {}},
};

TEST(LanguageFiles, GiveEveryItemAHotKeyUniqueWithinItsMenu)
{
    for (const char *name : languageFiles) {
        const LanguageFile file = readLanguageFile(name);
        // With a wrong count the ids would point at other messages or past the end of the vector,
        // so the file is skipped here.
        if (file.messages.size() != size_t(MessageCount)) continue;  // reported above
        for (const HotKeyGroup &group : hotKeyGroups) {
            std::vector<std::string> texts = group.literals;
            for (MessageId id : group.items) texts.push_back(file.messages[id]);
            std::map<unsigned char, std::string> taken;
            for (const std::string &text : texts) {
                // The first ampersand marks the hot key, and the character after it is the key.
                // One at the very end of the text marks nothing, so it counts as missing.
                const auto amp = text.find('&');
                if (amp == std::string::npos || amp + 1 == text.size()) {
                    ADD_FAILURE() << name << ", " << group.what << ": no hot key in \"" << text
                                  << '"';
                    continue;
                }
                // emplace leaves an existing entry alone, so on a clash other points at the
                // earlier text and the failure can quote both. Keys are folded first: "&Pause" and
                // "S&plit" both claim P. A Latin letter and a Cyrillic one that looks the same are
                // different bytes and do not clash.
                const auto [other, fresh] = taken.emplace(foldCase(text[amp + 1]), text);
                EXPECT_TRUE(fresh) << name << ", " << group.what << ": \"" << text << "\" and \""
                                   << other->second << "\" share a hot key";
            }
        }
    }
}

// Each message of widths, as shown (its hot-key marks dropped), within its
// width in every language file that holds every message.
template <size_t N>
void expectShownWithin(const std::pair<MessageId, size_t> (&widths)[N])
{
    // The array is taken by reference so that N is deduced and the range-for works on it. A new
    // width table needs no change here.
    for (const char *name : languageFiles) {
        const LanguageFile file = readLanguageFile(name);
        if (file.messages.size() != size_t(MessageCount)) continue;
        for (const auto &[id, width] : widths) {
            const std::string &text = file.messages[id];
            // The files use single-byte code pages, so a byte is a column: "&Shift" is 6 bytes and
            // 5 columns. A text exactly as wide as its limit passes.
            const auto shown = text.size() - std::count(text.begin(), text.end(), '&');
            EXPECT_LE(shown, width) << name << ", message " << int(id) << ": \"" << text << '"';
        }
    }
}

// Labels end before the boxes at column 13; a button, drawn "[ text ]", ends
// inside the dialog's right edge.
TEST(LanguageFiles, FitTimeDialogLabelsAndButtonsIntoTheirColumns)
{
    // The limits of 8 are for the two buttons, whose brackets and inner spaces add four columns,
    // so each may take up to 12 on screen.
    const std::pair<MessageId, size_t> widths[] = {
        {MShiftBy, 10},      {MChangeBy, 10}, {MStartTime, 10}, {MEndTime, 10},
        {MDurationTime, 10}, {MOriginal, 8},  {MCurrent, 8},
    };
    expectShownWithin(widths);
}

// The timing pass's labels end before their boxes at column 38 (from column
// 9, after a check box's "[x] "), its units before the styles at column 57;
// its headings and note fit their columns, and its two buttons side by side.
TEST(LanguageFiles, FitTheTimingPassDialogIntoItsColumns)
{
    const std::pair<MessageId, size_t> widths[] = {
        {MPassLeadIn, 28},
        {MPassLeadOut, 28},
        {MPassCloseGap, 28},
        {MPassCloseOverlap, 28},
        {MPassBias, 28},
        {MPassMinGap, 28},
        {MPassStartBefore, 28},
        {MPassStartAfter, 28},
        {MPassEndBefore, 28},
        {MPassEndAfter, 28},
        {MPassEndGap, 28},
        {MPassFrames, 8},
        {MPassPercent, 8},
        {MPassSteps, 51},
        {MPassStyles, 15},
        {MPassMoreStyles, 14},  // with up to three digits for its %s
        {MPassNoKeyframes, 67},
        // "[ Run ]" from column 26 ends before Cancel at 42, which ends inside the frame.
        {MPassRun, 11},
        {MPassCancel, 25},
        // The preview's bottom line, inside the narrowest preview's frame.
        {MPassPreviewBottom, 40},
    };
    expectShownWithin(widths);
}

// The settings dialog (72 wide, its frame from column 3 to 68): the labels of
// the first four boxes end at column 49, before their boxes at 51; the pass's
// check boxes as in the pass's own dialog; the pipe's label ends before its
// box at 40, the tools folder's before its box at 30; the lines across end
// inside the frame; "[ OK ]" from column 27 ends before Cancel at 34.
TEST(LanguageFiles, FitTheSettingsDialogIntoItsColumns)
{
    const std::pair<MessageId, size_t> widths[] = {
        {MConfigLead, 45},      {MConfigLimit, 45}, {MConfigGap, 45},   {MConfigRate, 45},
        {MPassLeadIn, 41},      {MPassEndAfter, 41}, {MConfigPass, 62}, {MConfigPipe, 34},
        {MConfigKeyframes, 62}, {MConfigTitle, 60}, {MConfigOk, 3},     {MPassCancel, 30},
        {MConfigTools, 24},
    };
    expectShownWithin(widths);
}

TEST(LanguageFiles, TitleTheErrorBoxInTheirOwnLanguage)
{
    const LanguageFile english = readLanguageFile("CuewrightEng.lng");
    const LanguageFile russian = readLanguageFile("CuewrightRus.lng");
    // These must be fatal, because the lines below index the vectors by id.
    ASSERT_EQ(english.messages.size(), size_t(MessageCount));
    ASSERT_EQ(russian.messages.size(), size_t(MessageCount));
    EXPECT_EQ(english.messages[MErrorTitle], "Error");
    // A text equal to the English one is taken as left untranslated, so this suits only messages
    // whose wording must differ between the two languages.
    for (MessageId id : {MOriginal, MCurrent, MErrorTitle})
        EXPECT_NE(russian.messages[id], english.messages[id])
            << "message " << int(id) << " is not translated";
}

// The notes fill their values in at each %s: every language has as many, and no other %.
TEST(LanguageFiles, GiveTheFilledInMessagesTheSameSlotsInEveryLanguage)
{
    const LanguageFile english = readLanguageFile("CuewrightEng.lng");
    const LanguageFile russian = readLanguageFile("CuewrightRus.lng");
    if (english.messages.size() != size_t(MessageCount) ||
        russian.messages.size() != size_t(MessageCount))
        return;
    auto slots = [](const std::string &text) {
        int count = 0;
        // The search resumes one character on, so in "%%" both signs are looked at and the first
        // already fails, not being followed by s. The bounds check comes first, so a percent sign
        // at the end fails without reading past the text.
        for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
            EXPECT_TRUE(at + 1 < text.size() && text[at + 1] == 's')
                << "a % that is not %s in \"" << text << '"';
            ++count;
        }
        return count;
    };
    // The check covers the ids from MSyncTwoLines to the end, so the order of MessageId matters: a
    // message with slots placed before that id would not be compared.
    for (int id = MSyncTwoLines; id < MessageCount; ++id)
        EXPECT_EQ(slots(english.messages[id]), slots(russian.messages[id])) << "message " << id;
    // Equal counts would still pass if both languages lost a slot, so this message's two are
    // pinned.
    EXPECT_EQ(slots(english.messages[MSpeedShortest]), 2);
}

// Topic names are folded by upper when stored, so a lookup must use an upper-case name or fold its
// own.
struct HelpFile {
    std::vector<std::string> header;                         // the lines before the first topic
    std::map<std::string, std::vector<std::string>> topics;  // by upper-case name
};

// A topic runs from a line "@Name" to the next such line; "@@" at a line's start is text.
HelpFile readHelpFile(const std::string &name)
{
    HelpFile file;
    std::vector<std::string> *body = &file.header;
    for (const std::string &line : linesOf(readRequiredFile(sourceDir / "res" / name))) {
        if (line.size() > 1 && line[0] == '@' && line[1] != '@')
            body = &file.topics[upper(trim(line.substr(1)))];
        else
            body->push_back(line);
    }
    return file;
}

// Targets of the links ~text~@Topic@ in a line; "~~" and "@@" are literal characters.
std::vector<std::string> linkTargets(const std::string &line)
{
    std::vector<std::string> targets;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '~') continue;
        if (i + 1 < line.size() && line[i + 1] == '~') {
            ++i;
            continue;
        }
        // In "~Main menu~@Reference@" the label closes at 10 and the target ends at 21, so
        // substr(12, 9) gives Reference. The scan then goes on behind the closing "@". An
        // unfinished link ends the scan of its line, with the targets found so far kept.
        const auto close = line.find('~', i + 1);
        if (close == std::string::npos || close + 1 >= line.size() || line[close + 1] != '@') break;
        const auto end = line.find('@', close + 2);
        if (end == std::string::npos) break;
        targets.push_back(line.substr(close + 2, end - close - 2));
        i = end;
    }
    return targets;
}

const std::pair<const char *, std::string> helpFiles[] = {
    {"CuewrightEng.hlf", englishLanguage},
    {"CuewrightRus.hlf", russianLanguage},
};

TEST(HelpFiles, HoldTheirHeaderAndEveryTopicTheCodeNames)
{
    for (const auto &[name, language] : helpFiles) {
        const HelpFile file = readHelpFile(name);
        // The check is fatal because the next line reads the header's first entry.
        ASSERT_FALSE(file.header.empty()) << name;
        EXPECT_EQ(file.header.front(), language) << name;
        EXPECT_NE(std::find(file.header.begin(), file.header.end(), ".PluginContents=Cuewright"),
                  file.header.end())
            << name;
        std::vector<std::string> named(std::begin(help::all), std::end(help::all));
        // Contents is added by name, since the link test starts from that topic whether or not the
        // code's own list holds it.
        named.push_back("Contents");
        for (const std::string &topic : named)
            EXPECT_TRUE(file.topics.count(upper(topic))) << name << " has no topic @" << topic;
    }
}

TEST(HelpFiles, LinkOnlyToTheirOwnTopicsAndReachEachFromContents)
{
    for (const auto &[name, language] : helpFiles) {
        const HelpFile file = readHelpFile(name);
        for (const auto &[topic, lines] : file.topics)
            for (const std::string &line : lines)
                for (const std::string &target : linkTargets(line))
                    EXPECT_TRUE(file.topics.count(upper(target)))
                        << name << ", @" << topic << ": link to a missing topic " << target;
        const auto contents = file.topics.find("CONTENTS");
        if (contents == file.topics.end()) continue;  // reported above
        std::set<std::string> linked;
        for (const std::string &line : contents->second)
            for (const std::string &target : linkTargets(line)) linked.insert(upper(target));
        // Each listed topic must be linked directly from Contents; a path through another topic
        // does not count.
        for (const char *topic : help::all)
            EXPECT_TRUE(linked.count(upper(topic)))
                << name << ": Contents does not link to " << topic;
    }
}

// A help line as FAR draws it: without the highlight marks, the links' targets,
// the title and centring marks, and with the doubled characters single.
std::string shownText(const std::string &line)
{
    // The title mark counts only as the first character, and the centring mark only at the start
    // or right behind it; anywhere else both are ordinary text.
    size_t i = !line.empty() && line[0] == '$' ? 1 : 0;
    if (i < line.size() && line[i] == '^') ++i;
    std::string shown;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        // Doubled characters must be handled before the single marks, or "##" would vanish as two
        // highlight marks instead of showing one "#".
        if ((c == '#' || c == '~' || c == '@') && i + 1 < line.size() && line[i + 1] == c) {
            shown += c;
            ++i;
        } else if (c == '#') {
            continue;
        } else if (c == '~') {
            const auto close = line.find('~', i + 1);
            const auto end = close == std::string::npos ? close : line.find('@', close + 2);
            // A tilde that opens no complete link is shown as it is, and the scan goes on with the
            // next character. For a complete link just the label is added, and i jumps to the "@"
            // that ends the target.
            if (close == std::string::npos || close + 1 >= line.size() || line[close + 1] != '@' ||
                end == std::string::npos) {
                shown += c;
                continue;
            }
            shown += line.substr(i + 1, close - i - 1);
            i = end;
        } else {
            shown += c;
        }
    }
    return shown;
}

// FAR 1.75 shows 70 columns of help on an 80-column console and keeps a line
// whole only when it is narrower; a wider one breaks with a word left alone.
constexpr size_t kHelpWidth = 70;

// The comparison is strict, so 69 shown characters pass and 70 fail. The header is not measured,
// only the topics' lines.
TEST(HelpFiles, FitEveryLineIntoFarsHelpWindow)
{
    for (const auto &[name, language] : helpFiles) {
        const HelpFile file = readHelpFile(name);
        for (const auto &[topic, lines] : file.topics)
            for (const std::string &line : lines) {
                const std::string shown = shownText(line);
                EXPECT_LT(shown.size(), kHelpWidth)
                    << name << ", @" << topic << ": \"" << shown << '"';
            }
    }
}

// The width test is only as good as shownText: if that dropped too much, wide lines would pass
// unnoticed. These cases fix what it removes and what it keeps, including the space behind a "$".
TEST(HelpFiles, ShownTextDropsMarksAndLinkTargets)
{
    const std::pair<std::string, std::string> cases[] = {
        {" #Enter# writes", " Enter writes"},
        {"   ~Main menu~@Reference@   ~Contents~@Contents@", "   Main menu   Contents"},
        {"$ #Cuewright: seek#", " Cuewright: seek"},
        {" a ## and ~~ and @@", " a # and ~ and @"},
    };
    for (const auto &[line, shown] : cases) EXPECT_EQ(shownText(line), shown) << line;
}

// Each help file with the language file of its language.
constexpr std::pair<const char *, const char *> kHelpWithLanguage[] = {
    {"CuewrightEng.hlf", "CuewrightEng.lng"},
    {"CuewrightRus.hlf", "CuewrightRus.lng"},
};

// The help names the time dialogs' buttons as the language file shows them.
TEST(HelpFiles, NameTheTimeDialogButtonsInTheirOwnLanguage)
{
    for (const auto &[helpName, languageName] : kHelpWithLanguage) {
        const HelpFile help = readHelpFile(helpName);
        const LanguageFile language = readLanguageFile(languageName);
        ASSERT_EQ(language.messages.size(), size_t(MessageCount)) << languageName;
        for (MessageId id : {MOriginal, MCurrent}) {
            std::string label = language.messages[id];
            std::erase(label, '&');
            label = "#" + trim(label) + "#";
            for (const char *topic : {"SHIFT", "DURATION"}) {
                const auto found = help.topics.find(topic);
                ASSERT_NE(found, help.topics.end()) << helpName;
                const bool named = std::any_of(
                    found->second.begin(), found->second.end(),
                    [&](const std::string &line) { return line.find(label) != std::string::npos; });
                EXPECT_TRUE(named) << helpName << ", @" << topic << " does not name " << label;
            }
        }
    }
}

// The messages of the menu items that run commands: every item of the menu
// tables in the sources (const Entry kXxxMenu[] = {...}), named by their
// MessageId, and the Attach menu's own two, which it builds item by item.
std::vector<MessageId> menuCommands()
{
    std::map<std::string, int> ids;
    const std::string header = readRequiredFile(sourceDir / "res" / "messages.h");
    const std::regex enumerator(R"re(^\s*(M\w+),)re", std::regex::multiline);
    for (auto it = std::sregex_iterator(header.begin(), header.end(), enumerator);
         it != std::sregex_iterator(); ++it)
        ids.emplace((*it)[1], int(ids.size()));

    std::vector<MessageId> commands = {MNoPlayer, MMpvPipeItem};
    const std::regex table(R"re(Entry k\w*Menu\[\] = \{([\s\S]*?)\n\};)re");
    const std::regex item(R"re(\{(M\w+),)re");
    for (const auto &entry : fs::recursive_directory_iterator(sourceDir / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string source = readRequiredFile(entry.path());
        for (auto t = std::sregex_iterator(source.begin(), source.end(), table);
             t != std::sregex_iterator(); ++t) {
            const std::string body = (*t)[1];
            for (auto i = std::sregex_iterator(body.begin(), body.end(), item);
                 i != std::sregex_iterator(); ++i) {
                const auto id = ids.find((*i)[1]);
                EXPECT_NE(id, ids.end()) << entry.path() << ": " << (*i)[1] << " is no message";
                if (id != ids.end()) commands.push_back(MessageId(id->second));
            }
        }
    }
    return commands;
}

// The menu items, as shown without hot-key marks and the trailing "...", that
// neither topic names: a topic names an item when its text, as shown and with
// its line breaks as blanks, holds the item's name.
std::vector<std::string> commandsNamedNowhere(const HelpFile &help, const LanguageFile &language,
                                              const std::vector<MessageId> &commands)
{
    std::string shown;
    for (const char *topic : {"WORKFLOW", "REFERENCE"}) {
        const auto found = help.topics.find(topic);
        if (found == help.topics.end()) continue;
        for (const std::string &line : found->second) shown += ' ' + trim(shownText(line));
    }
    std::vector<std::string> missing;
    for (MessageId id : commands) {
        std::string name = language.messages[id];
        std::erase(name, '&');
        name = trim(name);
        if (name.ends_with("...")) name.resize(name.size() - 3);
        if (shown.find(name) == std::string::npos) missing.push_back(name);
    }
    return missing;
}

TEST(HelpFiles, NameEveryMenuCommandInTheSessionOrTheMainMenuTopic)
{
    const std::vector<MessageId> commands = menuCommands();
    // The tables of the main, Seek, Play, Phrase and Timing menus, and Attach's two.
    EXPECT_GE(commands.size(), size_t(50));
    for (const auto &[helpName, languageName] : kHelpWithLanguage) {
        const HelpFile help = readHelpFile(helpName);
        const LanguageFile language = readLanguageFile(languageName);
        ASSERT_EQ(language.messages.size(), size_t(MessageCount)) << languageName;
        for (const std::string &name : commandsNamedNowhere(help, language, commands))
            ADD_FAILURE() << helpName << ": neither @Workflow nor @Reference names \"" << name
                          << '"';

        // A command taken out of both topics is found missing.
        HelpFile without = help;
        std::string left = language.messages[MPlayAfter];
        std::erase(left, '&');
        for (const char *topic : {"WORKFLOW", "REFERENCE"})
            for (std::string &line : without.topics[topic])
                for (auto at = line.find(left); at != std::string::npos; at = line.find(left))
                    line.erase(at, left.size());
        EXPECT_EQ(commandsNamedNowhere(without, language, {MPlayLine, MPlayAfter}),
                  std::vector<std::string>{left})
            << helpName;
    }
}

TEST(HelpTopics, EveryTopicTheCodeUsesIsListed)
{
    // The constants' values as help_topics.h spells them.
    std::map<std::string, std::string> values;
    const std::string header = readRequiredFile(sourceDir / "src" / "ui" / "help_topics.h");
    const std::regex constant(R"re((\w+)\s*=\s*"([^"]*)")re");
    for (auto it = std::sregex_iterator(header.begin(), header.end(), constant);
         it != std::sregex_iterator(); ++it)
        values[(*it)[1]] = (*it)[2];
    const std::set<std::string> listed(std::begin(help::all), std::end(help::all));

    const std::regex use(R"(\bhelp::(\w+))");
    for (const auto &entry : fs::recursive_directory_iterator(sourceDir / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string source = readRequiredFile(entry.path());
        for (auto it = std::sregex_iterator(source.begin(), source.end(), use);
             it != std::sregex_iterator(); ++it) {
            const std::string constantName = (*it)[1];
            if (constantName == "all") continue;
            const auto value = values.find(constantName);
            ASSERT_NE(value, values.end()) << entry.path() << " uses help::" << constantName;
            EXPECT_TRUE(listed.count(value->second))
                << entry.path() << ": help::" << constantName << " is not in help::all";
        }
    }
}

}  // namespace
