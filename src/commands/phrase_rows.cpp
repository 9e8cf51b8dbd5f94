// Cutting a text field into the phrase editor's rows, and joining them again.
#include "phrase_rows.h"

#include "phrases.h"

namespace {

constexpr std::size_t kMinRows = 3;

}  // namespace

std::vector<PhraseRow> cutIntoRows(HostText text, HostText oem)
{
    std::vector<PhraseRow> rows;
    std::size_t p = 0;
    while (p != text.size() || rows.size() < kMinRows) {
        const std::size_t q = phrases::findBreak(text, p);
        const HostText shown = oem.substr(p, q - p);
        rows.push_back(
            {HostString(text.substr(p, q - p)), HostString(shown.substr(0, shown.find('\0')))});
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
        if (rows[i].empty()) continue;
        text += phrases::hostBreak;
        text += rows[i];
    }
    return text;
}
