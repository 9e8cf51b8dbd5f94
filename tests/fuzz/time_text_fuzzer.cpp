// Time text on arbitrary bytes: parsing never reads outside its range, a parsed
// time survives formatting and parsing again, formatting writes exactly its ten
// characters, and the input box's answer is read in all ten positions only.
#include "fuzz_support.h"

#include "platform/far1/host_info.h"
#include "ui/time_input.h"
#include "script/timestamp.h"

#include <stdexcept>
#include <string>

namespace {

constexpr Timestamp kTenHours = 10 * kHour;
constexpr Timestamp kLargestText = 9 * kHour + 99 * kMinute + 99 * kSecond + 99 * kHundredth;

// What formatTime must show for a non-negative time: the nearest hundredth (a
// half goes up), with only the last hour digit kept.
Timestamp shownTime(Timestamp time)
{
    const Timestamp hundredths = time / kHundredth + (time % kHundredth >= kHundredth / 2);
    return hundredths % (kTenHours / kHundredth) * kHundredth;
}

bool throwsWith(const char *text, Timestamp time, char *first, char *last)
{
    try {
        formatTime(time, first, last);
    } catch (const std::runtime_error &error) {
        return std::string(error.what()) == text;
    }
    return false;
}

// Formats into the middle of a buffer whose other bytes are guards.
void checkFormat(Timestamp time, std::size_t length)
{
    constexpr char kGuard = '\x5a';
    constexpr std::size_t kMargin = 8;
    char buffer[kMargin + 32 + kMargin];
    std::memset(buffer, kGuard, sizeof buffer);
    char *first = buffer + kMargin;
    char *last = first + length;

    if (length != kTimeTextLength) {
        // The length is tested first, whatever the time.
        FUZZ_REQUIRE(throwsWith("Invalid arguments to formatTime", time, first, last));
    } else if (time < 0) {
        FUZZ_REQUIRE(throwsWith("Negative time passed to formatTime", time, first, last));
    } else {
        formatTime(time, first, last);
        FUZZ_REQUIRE(parseTime(first, last) == shownTime(time));
    }
    const std::size_t written = length == kTimeTextLength && time >= 0 ? length : 0;
    for (std::size_t i = 0; i < sizeof buffer; ++i) {
        if (i >= kMargin && i < kMargin + written) continue;
        FUZZ_REQUIRE(buffer[i] == kGuard);
    }
}

// The input box of a host that writes the whole answer it was given, up to
// DestLength bytes, and a terminator only when there is room.
std::string_view boxAnswer;
std::string boxSource;
int boxCalls;

int WINAPI answerBox(const char *, const char *, const char *, const char *source, char *dest,
                     int destLength, const char *, DWORD)
{
    ++boxCalls;
    FUZZ_REQUIRE(destLength == kTimeTextLength + 1);
    boxSource.assign(source, kTimeTextLength + 1);
    if (boxAnswer.empty()) return 0;  // an empty entry is refused as Esc is
    const std::size_t n = std::min(boxAnswer.size(), static_cast<std::size_t>(destLength));
    std::memcpy(dest, boxAnswer.data(), n);
    if (n < static_cast<std::size_t>(destLength)) dest[n] = 0;
    return 1;
}

void checkInput(Timestamp defaultTime, std::string_view answer)
{
    hostInfo.InputBox = answerBox;
    boxAnswer = answer;
    boxCalls = 0;
    if (defaultTime < 0) {
        bool refused = false;
        try {
            askTime(defaultTime, "T", "P", "H", "Topic", ui::Window::SeekTimeBox);
        } catch (const std::runtime_error &) {
            refused = true;
        }
        FUZZ_REQUIRE(refused && boxCalls == 0);
        return;
    }
    const std::optional<Timestamp> got =
        askTime(defaultTime, "T", "P", "H", "Topic", ui::Window::SeekTimeBox);
    FUZZ_REQUIRE(boxCalls == 1);

    // The box's buffer as the host left it: the default text, then the answer over it.
    char shown[kTimeTextLength + 1];
    formatTime(defaultTime, shown, shown + kTimeTextLength);
    shown[kTimeTextLength] = 0;
    FUZZ_REQUIRE(boxSource == std::string(shown, sizeof shown));
    if (answer.empty()) {
        FUZZ_REQUIRE(!got);  // refused as Esc is
        return;
    }
    const std::size_t n = std::min(answer.size(), sizeof shown);
    std::memcpy(shown, answer.data(), n);
    if (n < sizeof shown) shown[n] = 0;
    const Timestamp typed = parseTime(shown, shown + kTimeTextLength);
    FUZZ_REQUIRE(got == typed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const ExactCopy text(data, size);
    const Timestamp parsed = parseTime(text.begin(), text.end());
    FUZZ_REQUIRE(parsed == kNoTime ||
                 (size == kTimeTextLength && parsed >= 0 && parsed <= kLargestText));
    FUZZ_REQUIRE(parsed == parseTime(text.view()));
    if (parsed != kNoTime) {
        FUZZ_REQUIRE(parsed % kHundredth == 0);
        checkFormat(parsed, kTimeTextLength);  // normalised: 0:60:00.00 comes back as 1:00:00.00
    }

    // A time from the first bytes, brought down by a shift so small times occur too.
    std::uint64_t raw = 0;
    std::memcpy(&raw, data, std::min<std::size_t>(size, sizeof raw));
    const int shift = size > sizeof raw ? data[sizeof raw] & 63 : 0;
    const Timestamp time = static_cast<Timestamp>(raw) >> shift;
    checkFormat(time, kTimeTextLength);
    checkFormat(time, size % 21);  // ranges of 0 to 20 characters

    checkInput(time, text.view().substr(0, 16));
    return 0;
}
