// Cutting a text field into the phrase editor's rows, and joining them again.
#include "phrase_rows.h"

#include "phrases.h"

namespace {

constexpr std::size_t kMinRows = 3;

}  // namespace

std::vector<PhraseRow> cutIntoRows(std::string_view text, std::string_view oem)
{
    std::vector<PhraseRow> rows;
    std::size_t p = 0;
    while (p != text.size() || rows.size() < kMinRows) {
        const std::size_t q = phrases::findBreak(text, p);
        const std::string_view shown = oem.substr(p, q - p);
        rows.push_back(
            {std::string(text.substr(p, q - p)), std::string(shown.substr(0, shown.find('\0')))});
        p = q == text.size() ? q : q + phraseBreak.size();
    }
    return rows;
}

std::string joinRows(const std::vector<std::string> &rows)
{
    std::string text;
    if (rows.empty()) return text;
    text = rows[0];
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].empty()) continue;
        text += phraseBreak;
        text += rows[i];
    }
    return text;
}
