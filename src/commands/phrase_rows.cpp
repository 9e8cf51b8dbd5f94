// Cutting a text field into the phrase editor's rows, and joining them again.
#include "phrase_rows.h"

#include "phrases.h"

#include <dtl/dtl.hpp>

namespace {

// Short texts are padded with empty rows up to this count, which gives the user room to add
// phrases.
constexpr std::size_t kMinRows = 3;

}  // namespace

std::vector<PhraseRow> cutIntoRows(HostText text, HostText oem)
{
    std::vector<PhraseRow> rows;
    std::size_t p = 0;
    // With "a\Nb" the third pass starts at the end of the text and adds an empty row.
    while (p != text.size() || rows.size() < kMinRows) {
        const std::size_t q = phrases::findBreak(text, p);
        // oem must be as long as text, since offsets found in text cut both.
        const HostText shown = oem.substr(p, q - p);
        rows.push_back(
            {HostString(text.substr(p, q - p)), HostString(shown.substr(0, shown.find('\0')))});
        // Without a break at q, p must stop exactly at the end, or the loop's test would miss it.
        p = q == text.size() ? q : q + phrases::hostBreak.size();
    }
    return rows;
}

HostString joinRows(const std::vector<HostString> &rows)
{
    HostString text;
    if (rows.empty()) return text;
    text = rows[0];
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Skips padding and emptied rows, so "a", "", "b" gives "a\Nb"; an empty row 0 still
        // leaves a leading break.
        if (rows[i].empty()) continue;
        text += phrases::hostBreak;
        text += rows[i];
    }
    return text;
}

std::vector<std::size_t> keptCharacters(HostText shown, HostText edited)
{
    std::vector<std::size_t> kept(edited.size(), kTyped);
    // The common ends first, in one pass each: most edits leave little between them.
    std::size_t prefix = 0;
    while (prefix < shown.size() && prefix < edited.size() && shown[prefix] == edited[prefix]) {
        kept[prefix] = prefix;
        ++prefix;
    }
    std::size_t suffix = 0;
    // Leaving out the prefix keeps a character from matching twice: "aa" edited to "aaa" has
    // prefix 2, suffix 0, and its last "a" counts as typed.
    while (suffix < shown.size() - prefix && suffix < edited.size() - prefix &&
           shown[shown.size() - 1 - suffix] == edited[edited.size() - 1 - suffix]) {
        kept[edited.size() - 1 - suffix] = shown.size() - 1 - suffix;
        ++suffix;
    }
    const HostString before(shown.substr(prefix, shown.size() - prefix - suffix));
    const HostString after(edited.substr(prefix, edited.size() - prefix - suffix));
    if (before.empty() || after.empty()) return kept;

    dtl::Diff<HostChar, HostString> diff(before, after);
    diff.compose();
    std::size_t at = prefix;  // the next character of edited
    for (const auto &[character, info] : diff.getSes().getSequence()) {
        if (info.type == dtl::SES_DELETE) continue;
        // beforeIdx counts the shown middle's characters from 1.
        if (info.type == dtl::SES_COMMON)
            kept[at] = prefix + static_cast<std::size_t>(info.beforeIdx) - 1;
        // Added characters advance too, keeping kTyped; deleted ones have no place in edited.
        ++at;
    }
    return kept;
}
