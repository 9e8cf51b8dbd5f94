// Argument values of scenario commands.
#include "scenario_values.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Turns the tokens of a scenario command into typed values, or throws ScenarioError with a message
// that shows the token. The numeric readers check the form of the text before they convert it:
// allDigits vets a range, then digitsValue adds it up under an overflow guard, and signs and unit
// limits are applied by the caller. The two format functions go the other way, giving text for
// rates and times. No state is kept between calls.
bool allDigits(const std::string &s, std::size_t from, std::size_t to)
{
    // An empty range is not a number, so a lone "-", a missing hour before the colon or a rate
    // ending in its point fails here without a check of its own.
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// Quoted tokens are shown through quoteText and bare ones in backquotes, so a message tells the
// string "5" from the number 5.
std::string shown(const Token &token)
{
    return token.quoted ? quoteText(token.text) : "`" + token.text + "`";
}

// Decimal digits of s from `from` on, as a count that must fit in 64 bits.
std::int64_t digitsValue(const std::string &s, std::size_t from, std::size_t to, const Token &token)
{
    std::int64_t value = 0;
    for (std::size_t i = from; i < to; ++i) {
        // Tested before the multiplication, with room for a digit of 9, so the next step cannot
        // overflow whatever digit follows.
        if (value > (std::numeric_limits<std::int64_t>::max() - 9) / 10)
            throw ScenarioError(shown(token) + " is too large");
        value = value * 10 + (s[i] - '0');
    }
    return value;
}

}  // namespace

double rateValue(const Token &token)
{
    const std::string &s = token.text;
    const std::size_t point = s.find('.');
    // Both sides of the point must be digits, or the whole text when there is no point. That keeps
    // out signs, exponents such as 1e3, and words such as inf, all of which strtod would accept.
    const bool digits = allDigits(s, 0, point == std::string::npos ? s.size() : point) &&
                        (point == std::string::npos || allDigits(s, point + 1, s.size()));
    if (token.quoted || s.empty() || s[0] == '.' || s.back() == '.' || !digits)
        throw ScenarioError("expected a rate such as 0.5 or 1.5, not " + shown(token));
    const double rate = std::strtod(s.c_str(), nullptr);
    // A zero such as 0.0 passes the check of form and is refused only here.
    if (rate <= 0) throw ScenarioError("a rate is above 0, not " + shown(token));
    return rate;
}

std::string formatRateValue(double rate)
{
    char text[32];
    // %g keeps up to six significant digits and drops trailing zeros: 1.50 gives 1.5 and 2.0 gives
    // 2.
    std::snprintf(text, sizeof text, "%g", rate);
    return text;
}

int intValue(const Token &token)
{
    const std::string &s = token.text;
    if (token.quoted) throw ScenarioError("expected a number, not the string " + shown(token));
    const bool negative = !s.empty() && s[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    std::int64_t value = 0;
    // At least one character must follow the prefix; a bare 0x goes to the decimal branch and
    // fails there on the x.
    if (s.size() > start + 2 && s[start] == '0' && (s[start + 1] == 'x' || s[start + 1] == 'X')) {
        for (std::size_t i = start + 2; i < s.size(); ++i) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
            const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                              : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                                                                          : -1;
            // A value already past 32 bits is refused before it is multiplied again, so value
            // stays far below the 64-bit limit however many digits follow.
            if (digit < 0 || value > 0xFFFFFFFFll)
                throw ScenarioError("expected a number, not " + shown(token));
            value = value * 16 + digit;
        }
        if (value > 0xFFFFFFFFll) throw ScenarioError(shown(token) + " is too large");
    } else {
        if (!allDigits(s, start, s.size()))
            throw ScenarioError("expected a number, not " + shown(token));
        value = digitsValue(s, start, s.size(), token);
        // The limit is on the digits before the sign is applied, so decimals run from -2147483647
        // to 2147483647.
        if (value > std::numeric_limits<int>::max())
            throw ScenarioError(shown(token) + " is too large");
    }
    // Hex values above INT_MAX (0x80000000 and up) keep their bits.
    const auto bits = static_cast<std::uint32_t>(value);
    // For example, 0xFFFFFFFF becomes -1, which lets a scene write a full 32-bit mask.
    const int result = static_cast<int>(bits);
    return negative ? -result : result;
}

std::int64_t timeValue(const Token &token)
{
    const std::string &s = token.text;
    if (token.quoted) throw ScenarioError("expected a time, not the string " + shown(token));
    const bool negative = !s.empty() && s[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    std::int64_t value;
    const std::size_t colon = s.find(':');
    // Without a colon the token is already a count of 100-nanosecond units and needs no scaling.
    if (colon == std::string::npos) {
        if (!allDigits(s, start, s.size()))
            throw ScenarioError("expected a time, not " + shown(token));
        value = digitsValue(s, start, s.size(), token);
    } else {
        // H:MM:SS.CC, the hours of any width.
        const std::size_t n = s.size();
        // The length is compared first, so the fixed places after the colon are indexed only when
        // they exist. The hours may have any number of digits but not none.
        const bool shaped = n == colon + 9 && s[colon + 3] == ':' && s[colon + 6] == '.' &&
                            allDigits(s, start, colon) && allDigits(s, colon + 1, colon + 3) &&
                            allDigits(s, colon + 4, colon + 6) &&
                            allDigits(s, colon + 7, colon + 9);
        if (!shaped) throw ScenarioError("expected a time H:MM:SS.CC, not " + shown(token));
        const std::int64_t hours = digitsValue(s, start, colon, token);
        const int minutes = (s[colon + 1] - '0') * 10 + (s[colon + 2] - '0');
        const int seconds = (s[colon + 4] - '0') * 10 + (s[colon + 5] - '0');
        const int hundredths = (s[colon + 7] - '0') * 10 + (s[colon + 8] - '0');
        if (minutes > 59 || seconds > 59)
            throw ScenarioError("minutes and seconds go up to 59 in " + shown(token));
        if (hours > 256204778)
            throw ScenarioError(shown(token) + " is too large");  // fits in 64 bits
        // One second is 10000000 units and one hundredth 100000. So 0:01:02.03 is 62 seconds and 3
        // hundredths: 620000000 + 300000 = 620300000.
        value = ((hours * 60 + minutes) * 60 + seconds) * 10000000 + hundredths * 100000ll;
    }
    return negative ? -value : value;
}

std::string formatTimeValue(std::int64_t time)
{
    // Shown as a time when it is a whole number of hundredths, else as the count.
    if (time < 0 || time % 100000 != 0) return std::to_string(time);
    // 620300000 gives 6203 hundredths, which divide into 0 hours, 1 minute, 2 seconds and 3
    // hundredths: 0:01:02.03.
    const std::int64_t hundredths = time / 100000;
    char text[40];
    std::snprintf(text, sizeof text, "%lld:%02d:%02d.%02d",
                  static_cast<long long>(hundredths / 360000),
                  static_cast<int>(hundredths / 6000 % 60), static_cast<int>(hundredths / 100 % 60),
                  static_cast<int>(hundredths % 100));
    return text;
}

std::string stringValue(const Token &token)
{
    if (!token.quoted)
        throw ScenarioError("expected a string in double quotes, not " + shown(token));
    return token.text;
}

bool onOffValue(const Token &token)
{
    // Only the bare lower-case words count; a quoted "on" is a string and falls through to the
    // error.
    if (!token.quoted && token.text == "on") return true;
    if (!token.quoted && token.text == "off") return false;
    throw ScenarioError("expected on or off, not " + shown(token));
}

void wantArgs(const ScenarioCommand &c, std::size_t least, std::size_t most)
{
    // Both bounds are inclusive; equal bounds ask for an exact number, and the message then names
    // just that one.
    if (c.args.size() < least || c.args.size() > most)
        throw ScenarioError("`" + c.name + "` takes " +
                            (least == most
                                 ? std::to_string(least)
                                 : std::to_string(least) + " to " + std::to_string(most)) +
                            " arguments, not " + std::to_string(c.args.size()));
}

std::string word(const Token &token)
{
    // A token with a key is refused as well as a quoted one, since returning its text alone would
    // silently lose the key.
    if (token.quoted || token.hasKey)
        throw ScenarioError("expected a word, not " + quoteText(token.text));
    return token.text;
}
