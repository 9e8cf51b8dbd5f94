// Counting the readable characters of a line and comparing them with a limit.
#include "reading_speed.h"

#include "dialogue_line.h"
#include "script_text.h"

namespace {

constexpr long long kPerHundred = 100;  // hundredths in one
// Whole digits of a limit or gap: 9999 is beyond any, and a gap or limit that
// large still multiplies by a ten-hour time in 64 bits.
constexpr int kMaxDigits = 4;

}  // namespace

template <typename Char>
std::basic_string_view<Char> dialogueText(std::basic_string_view<Char> line)
{
    if (!isDialogueLine(line)) return {};
    const std::size_t comma = findComma(8, line);
    return comma == line.size() ? TextView<Char>{} : line.substr(comma + 1);
}

template <typename Char>
int readableLength(std::basic_string_view<Char> text)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == static_cast<Char>('{')) {
            const std::size_t close = text.find(static_cast<Char>('}'), i + 1);
            if (close != TextView<Char>::npos) {
                i = close + 1;
                continue;
            }
        }
        // The second unit of a surrogate pair belongs to the character before it.
        if (characterBoundary(text, i) != i) {
            ++i;
            continue;
        }
        // A break reads as the blank between two words: one character for two.
        i += startsWithAscii(text.substr(i), phraseBreak) ? phraseBreak.size() : 1;
        ++count;
    }
    return count;
}

bool tooFast(int characters, Timestamp duration, long long limitHundredths)
{
    if (characters <= 0) return false;
    if (duration <= 0) return true;
    // characters / (duration / kSecond) > limit / 100, without division.
    return characters * kPerHundred * kSecond > limitHundredths * duration;
}

Timestamp shortestDuration(int characters, long long limitHundredths)
{
    if (characters <= 0 || limitHundredths <= 0) return 0;
    const Timestamp exact = characters * kPerHundred * kSecond;  // times limit
    const Timestamp perHundredth = limitHundredths * kHundredth;
    return (exact + perHundredth - 1) / perHundredth * kHundredth;
}

long long speedTenths(int characters, Timestamp duration)
{
    constexpr long long tenths = 10;
    return (2 * characters * tenths * kSecond + duration) / (2 * duration);
}

template <typename Char>
long long parseHundredths(std::basic_string_view<Char> text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    long long whole = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (i == kMaxDigits) return -1;
        whole = whole * 10 + (text[i] - '0');
    }
    if (i == 0) return -1;
    long long fraction = 0, weight = kPerHundred;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        const std::size_t places = text.size() - i - 1;
        if (places == 0 || places > 2) return -1;
        for (++i; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            weight /= 10;
            fraction += (text[i] - '0') * weight;
        }
    }
    return i == text.size() ? whole * kPerHundred + fraction : -1;
}

std::string formatHundredths(long long value)
{
    std::string text = std::to_string(value / kPerHundred);
    const long long fraction = value % kPerHundred;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

std::string formatTenths(long long value)
{
    return std::to_string(value / 10) + '.' + static_cast<char>('0' + value % 10);
}

#define INSTANTIATE(Char)                                     \
  template TextView<Char> dialogueText<Char>(TextView<Char>); \
  template int readableLength<Char>(TextView<Char>);          \
  template long long parseHundredths<Char>(TextView<Char>);
SCRIPT_FOR_EACH_CHAR(INSTANTIATE)
