// The phrase editor's alignment on arbitrary rows and rewrites, each written
// row checked as the property test checks it (alignment_check.h). The input is
// a row, a 0xFF, then edits of four bytes each: what (delete, replace, insert),
// where (two bytes, taken modulo the row's length) and the character. A first
// byte repeats the row up to 8 times, and its edits with it, so that short
// inputs make rows long enough to take the library past its bound.
#include "fuzz_support.h"

#include "../property/alignment_check.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t times = 1 + data[0] % 8;
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::size_t separator = input.find('\xff');
    const std::string_view piece = input.substr(0, separator);
    const std::string_view edits =
        separator == std::string_view::npos ? std::string_view() : input.substr(separator + 1);

    std::string original;
    for (std::size_t i = 0; i < times; ++i) original += piece;
    // Each character of the original marked whether an edit touched it.
    std::string edited;
    std::vector<bool> touched(original.size(), false);
    std::vector<char> inserted(original.size() + 1, 0);  // a character typed before position i
    for (std::size_t round = 0; round < times && !original.empty(); ++round) {
        for (std::size_t e = 0; e + 4 <= edits.size(); e += 4) {
            const auto at = (static_cast<std::size_t>(static_cast<unsigned char>(edits[e + 1])) << 8 |
                             static_cast<unsigned char>(edits[e + 2])) % piece.size() +
                            round * piece.size();
            switch (static_cast<unsigned char>(edits[e]) % 3) {
            case 0: touched[at] = true; break;  // deleted
            case 1: touched[at] = true; inserted[at] = edits[e + 3] ? edits[e + 3] : 'x'; break;
            default: inserted[at] = edits[e + 3] ? edits[e + 3] : 'y';
            }
        }
    }
    std::size_t leftAlone = 0;
    for (std::size_t i = 0; i <= original.size(); ++i) {
        if (inserted[i]) edited += inserted[i];
        if (i == original.size()) break;
        if (!touched[i]) {
            edited += original[i];
            ++leftAlone;
        }
    }
    edited = alignment_check::shownRow(edited);
    const std::string fault = alignment_check::fault(original, edited, leftAlone);
    if (!fault.empty()) std::fprintf(stderr, "%s\n", fault.c_str());
    FUZZ_REQUIRE(fault.empty());
    return 0;
}
