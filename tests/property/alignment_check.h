// The phrase editor's alignment, checked from outside: a row of bytes shown as
// the dialog shows it (each byte from 0x80 as '?', as a code page the dialog
// cannot show), edited, and written back. The written row must read as the
// typed row, keep the original byte of every character it keeps, and keep
// (nearly, on rows past the library's bound) as many as the rewrite is known
// to have left. Shared by the property test and the fuzz target.
#pragma once

#include "commands/phrase_alignment.h"
#include "script/phrases.h"

#include <cstddef>
#include <string>
#include <vector>

namespace alignment_check {

inline char shownAs(char c) { return static_cast<unsigned char>(c) >= 0x80 ? '?' : c; }

inline std::string shownRow(const std::string &original)
{
    std::string shown(original);
    for (char &c : shown) c = shownAs(c);
    return shown;
}

// What is wrong with the row written for edited, or "" when nothing is.
// leftAlone: how many characters the rewrite left where they were.
inline std::string fault(const std::string &original, const std::string &edited,
                         std::size_t leftAlone)
{
    const PhraseRow<char> row{original, shownRow(original)};
    const std::vector<std::size_t> kept = keptCharacters(row.shown, edited);
    if (kept.size() != edited.size()) return "an alignment of another length";
    std::size_t next = 0, keptCount = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i] == kTypedCharacter) continue;
        if (kept[i] < next || kept[i] >= row.shown.size())
            return "kept character " + std::to_string(i) + " out of order";
        if (row.shown[kept[i]] != edited[i])
            return "kept character " + std::to_string(i) + " differs";
        next = kept[i] + 1;
        ++keptCount;
    }
    // What was typed is written as typed: a byte of the original written in its
    // place, or a typed one in an original's, shows below.
    const std::string written = rowAsEdited(row, std::string_view(edited), kept, [](std::string &) {});
    if (written.size() != edited.size()) return "written row of another length";
    for (std::size_t i = 0; i < edited.size(); ++i) {
        if (shownAs(written[i]) != edited[i])
            return "written character " + std::to_string(i) + " is not the typed one";
        if (kept[i] != kTypedCharacter && written[i] != original[kept[i]])
            return "kept character " + std::to_string(i) + " lost its byte";
    }
    // Rows the library compares whole get its shortest script, which keeps at
    // least what the rewrite left. Past its bound no affordable alignment is
    // sure to be the longest (the exact one costs the rows' lengths times the
    // edits): there the windows must come within a hundredth of it.
    const bool whole = (original.size() + 1) * (edited.size() + 1) <= 1'990'000;
    if (whole ? keptCount < leftAlone : keptCount * 100 < leftAlone * 99)
        return "kept " + std::to_string(keptCount) + " of " + std::to_string(leftAlone) +
               " characters left alone";
    return {};
}

}  // namespace alignment_check
