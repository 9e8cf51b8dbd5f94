// The language and help files that the build makes from the sources for each
// generation's package: each keeps its own generation's text where they differ;
// FAR 3's are UTF-8 behind a byte-order mark, and read back into the source's
// code page they give that text byte for byte, so no message and no character
// is lost.
#include "messages.h"
#include "unicode_text.h"

#include "../read_file.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path sourceDir = fs::path(CUEWRIGHT_SOURCE_DIR) / "res";
const fs::path far3Dir = CUEWRIGHT_FAR3_TEXT_DIR;
const fs::path far1Dir = CUEWRIGHT_FAR1_TEXT_DIR;
const std::string kByteOrderMark = "\xef\xbb\xbf";

// The code points of bytes 0x80 to 0xFF; 0 where the code page defines none.
using HighHalf = std::array<char32_t, 128>;

const HighHalf cp866 = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

const HighHalf cp1252 = [] {
    HighHalf table{0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    for (int b = 0xA0; b <= 0xFF; ++b) table[b - 0x80] = b;  // Latin-1 from there on
    return table;
}();

using testfiles::readRequiredFile;

// The UTF-8 text back in the code page; where is set to the first byte that fails.
std::string toCodePage(const std::string &utf8, const HighHalf &table, std::size_t &where)
{
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        where = pos;
        const auto c = decodeUtf8(utf8, pos);
        if (!c) return out;
        if (*c < 0x80) {
            out += static_cast<char>(*c);
            continue;
        }
        std::size_t b = 0;
        while (b < table.size() && table[b] != *c) ++b;
        if (b == table.size()) return out;
        out += static_cast<char>(0x80 + b);
    }
    where = utf8.size();
    return out;
}

// What for_generation keeps of a source: the lines outside a ".far1" or
// ".far3" text, and the lines of the generation's own; no marker line.
std::string forGeneration(const std::string &source, const std::string &generation)
{
    std::string out;
    std::string only;
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t end = source.find('\n', start);
        end = end == std::string::npos ? source.size() : end + 1;
        const std::string line = source.substr(start, end - start);
        std::string bare = line.substr(0, line.find_first_of("\r\n"));
        if (bare == ".far1" || bare == ".far3")
            only = bare.substr(1);
        else if (bare == ".all")
            only.clear();
        else if (only.empty() || only == generation)
            out += line;
        start = end;
    }
    return out;
}

// The lines of one topic, from its @Name line to the next topic.
std::string topic(const std::string &text, const std::string &name)
{
    const std::size_t start = text.find("\n@" + name + "\n");
    if (start == std::string::npos) return {};
    const std::size_t end = text.find("\n@", start + 1);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// FAR numbers the trimmed lines that begin with a quote.
std::size_t messageCount(const std::string &text)
{
    std::size_t count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::size_t first = text.find_first_not_of(" \t", start);
        if (first < end && text[first] == '"') ++count;
        start = end + 1;
    }
    return count;
}

const struct {
    const char *name;
    const HighHalf &codePage;
} files[] = {
    {"CuewrightEng.lng", cp1252},
    {"CuewrightRus.lng", cp866},
    {"CuewrightEng.hlf", cp1252},
    {"CuewrightRus.hlf", cp866},
};

TEST(Far3Texts, AreTheSourcesInUtf8BehindAByteOrderMark)
{
    for (const auto &file : files) {
        const std::string source = readRequiredFile(sourceDir / file.name);
        const std::string made = readRequiredFile(far3Dir / file.name);
        ASSERT_EQ(made.compare(0, kByteOrderMark.size(), kByteOrderMark), 0) << file.name;
        const std::string utf8 = made.substr(kByteOrderMark.size());
        std::size_t where = 0;
        const std::string back = toCodePage(utf8, file.codePage, where);
        EXPECT_EQ(where, utf8.size())
            << file.name << ": not the code page's text at byte " << where;
        EXPECT_EQ(back, forGeneration(source, "far3")) << file.name;
        // What FAR 3 looks for first: the language line right behind the mark.
        EXPECT_EQ(utf8.rfind(".Language=", 0), 0u) << file.name;
    }
}

TEST(GenerationTexts, GiveFar1ItsOwnTextOfTheSourcesByteForByte)
{
    for (const auto &file : files) {
        const std::string source = readRequiredFile(sourceDir / file.name);
        EXPECT_EQ(readRequiredFile(far1Dir / file.name), forGeneration(source, "far1")) << file.name;
    }
}

TEST(GenerationTexts, DescribeEachGenerationsOwnUndoInTheShiftTopic)
{
    // FAR 1.7x keeps the last 2,048 line changes, one Ctrl+Z each; FAR 3 takes
    // back a command's edits with one. Both languages write the figure in digits.
    for (const char *name : {"CuewrightEng.hlf", "CuewrightRus.hlf"}) {
        SCOPED_TRACE(name);
        const std::string far1 = topic(readRequiredFile(far1Dir / name), "Shift");
        const std::string far3 = topic(readRequiredFile(far3Dir / name), "Shift");
        ASSERT_FALSE(far1.empty());
        ASSERT_FALSE(far3.empty());
        EXPECT_TRUE(far1.find("2,048") != std::string::npos ||
                    far1.find("2048") != std::string::npos);
        EXPECT_EQ(far3.find("2,048"), std::string::npos);
        EXPECT_EQ(far3.find("2048"), std::string::npos);
        EXPECT_NE(far3.find("Ctrl+Z"), std::string::npos);
        for (const std::string &made : {far1, far3}) {
            EXPECT_EQ(made.find("\n.far"), std::string::npos);
            EXPECT_EQ(made.find("\n.all"), std::string::npos);
        }
    }
}

TEST(Far3Texts, HoldEveryMessage)
{
    for (const char *name : {"CuewrightEng.lng", "CuewrightRus.lng"})
        EXPECT_EQ(messageCount(readRequiredFile(far3Dir / name)), std::size_t(MessageCount)) << name;
}

TEST(Far3Texts, KeepTheRussianLettersAsUnicode)
{
    // "Русский" in the language line, so FAR 3 shows it and matches the name before it.
    const std::string made = readRequiredFile(far3Dir / "CuewrightRus.lng");
    EXPECT_NE(
        made.find(
            ".Language=Russian,Russian (\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9)"),
        std::string::npos);
}

}  // namespace
