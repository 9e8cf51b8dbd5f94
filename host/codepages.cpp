// Windows-1251 <-> 866: every Cyrillic letter with Ё/ё, the Ukrainian and
// Belarusian letters and the few signs both tables share. As in the FAR that
// was observed, the numero sign does not survive the round trip, and guillemets,
// the em dash and the ellipsis come back as ASCII look-alikes.
#include "codepages.h"

#include <array>
#include <utility>

namespace {

constexpr unsigned char unmapped = '?';

// The upper halves that are not letters in runs: (1251 byte, 866 byte).
constexpr std::pair<unsigned char, unsigned char> singles[] = {
    {0xA8, 0xF0},  // Ё
    {0xB8, 0xF1},  // ё
    {0xAA, 0xF2},  // Є
    {0xBA, 0xF3},  // є
    {0xAF, 0xF4},  // Ї
    {0xBF, 0xF5},  // ї
    {0xA1, 0xF6},  // Ў
    {0xA2, 0xF7},  // ў
    {0xB0, 0xF8},  // degree sign
    {0xB7, 0xFA},  // middle dot
    {0xA4, 0xFD},  // currency sign
    {0xA0, 0xFF},  // no-break space
};

// 1251 signs the 866 table lacks, by the ASCII sign they become: (1251 byte, ASCII).
constexpr std::pair<unsigned char, unsigned char> lookAlikes[] = {
    {0xAB, '<'},  // left guillemet
    {0xBB, '>'},  // right guillemet
    {0x97, '-'},  // em dash
    {0x85, ':'},  // ellipsis
};

struct Tables {
    std::array<unsigned char, 256> toOem{};
    std::array<unsigned char, 256> toAnsi{};
};

constexpr Tables makeTables()
{
    Tables t;
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<unsigned char>(i < 0x80 ? i : unmapped);
        t.toOem[i] = c;
        t.toAnsi[i] = c;
    }
    auto pair = [&t](int ansi, int oem) {
        t.toOem[ansi] = static_cast<unsigned char>(oem);
        t.toAnsi[oem] = static_cast<unsigned char>(ansi);
    };
    for (int i = 0; i < 32; ++i) pair(0xC0 + i, 0x80 + i);  // А..Я
    for (int i = 0; i < 16; ++i) pair(0xE0 + i, 0xA0 + i);  // а..п
    for (int i = 0; i < 16; ++i) pair(0xF0 + i, 0xE0 + i);  // р..я
    for (auto [ansi, oem] : singles) pair(ansi, oem);
    // What the observed FAR gave for these: look-alikes in ASCII, which come back
    // as themselves, so the sign is lost all the same.
    for (auto [ansi, ascii] : lookAlikes) t.toOem[ansi] = ascii;
    return t;
}

constexpr Tables tables = makeTables();

}  // namespace

char ansiToOem(char c) { return static_cast<char>(tables.toOem[static_cast<unsigned char>(c)]); }
char oemToAnsi(char c) { return static_cast<char>(tables.toAnsi[static_cast<unsigned char>(c)]); }

void ansiToOem(char *text, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) text[i] = ansiToOem(text[i]);
}

void oemToAnsi(char *text, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) text[i] = oemToAnsi(text[i]);
}

char keyedChar(char c) { return static_cast<unsigned char>(c) < 0x80 ? c : oemToAnsi(c); }
