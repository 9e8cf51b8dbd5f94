// The dialogue line readers on arbitrary bytes (NUL and high bytes included, no
// terminator): every scan stays inside the line, and the readers agree with
// one another and with the fields that the line's commas delimit.
#include "fuzz_support.h"

#include "script/dialogue_line.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kMaxComma = 10;

// Offsets of the first commas of the line, at most kMaxComma + 2 of them.
std::vector<std::size_t> commaOffsets(std::string_view line)
{
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < line.size() && offsets.size() < kMaxComma + 2; ++i)
        if (line[i] == ',') offsets.push_back(i);
    return offsets;
}

void checkFindComma(const ExactCopy &line, const std::vector<std::size_t> &commas)
{
    for (int n = 0; n <= kMaxComma; ++n) {
        const char *found = findComma(n, line.begin(), line.end());
        FUZZ_REQUIRE(found >= line.begin() && found <= line.end());
        const std::size_t expected =
            static_cast<std::size_t>(n) < commas.size() ? commas[n] : line.size();
        FUZZ_REQUIRE(static_cast<std::size_t>(found - line.begin()) == expected);
        FUZZ_REQUIRE(findComma(n, line.view()) == expected);
    }
}

// Field k (0: the start) of a dialogue line, when both its commas exist.
bool field(std::string_view line, const std::vector<std::size_t> &commas, std::size_t k,
           std::string_view &out)
{
    if (line.substr(0, 9) != "Dialogue:" || commas.size() < k + 2) return false;
    out = line.substr(commas[k] + 1, commas[k + 1] - commas[k] - 1);
    return true;
}

Timestamp timeField(std::string_view line, const std::vector<std::size_t> &commas, std::size_t k)
{
    std::string_view text;
    if (!field(line, commas, k, text)) return kNoTime;
    const ExactCopy copy(text);  // the field alone, so a parser that strays is caught
    return parseTime(copy.begin(), copy.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const ExactCopy line(data, size);
    const std::string_view view = line.view();
    const std::vector<std::size_t> commas = commaOffsets(view);

    const bool dialogue = isDialogueLine(view);
    FUZZ_REQUIRE(dialogue == (size >= 9 && std::memcmp(data, "Dialogue:", 9) == 0));
    checkFindComma(line, commas);

    const Timestamp start = readStartTime(view);
    const Timestamp end = readEndTime(view);
    const std::string style = readStyle(view);
    FUZZ_REQUIRE(start == timeField(view, commas, 0));
    FUZZ_REQUIRE(end == timeField(view, commas, 1));
    std::string_view styleField;
    FUZZ_REQUIRE(style == (field(view, commas, 2, styleField) ? styleField : std::string_view()));
    // Each reader needs the commas of the ones before it.
    FUZZ_REQUIRE(end == kNoTime || commas.size() >= 3);
    FUZZ_REQUIRE(style.empty() || (dialogue && commas.size() >= 4));
    return 0;
}
