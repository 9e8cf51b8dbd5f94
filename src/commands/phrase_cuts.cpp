// Cutting a text field into the phrase editor's rows, and joining them again.
#include "phrases.h"

namespace phrases {

namespace {

constexpr std::size_t kMinRows = 3;

}  // namespace

std::vector<HostString> cutIntoRows(HostText text)
{
    std::vector<HostString> rows;
    std::size_t p = 0;
    while (p != text.size() || rows.size() < kMinRows) {
        const std::size_t q = findBreak(text, p);
        rows.emplace_back(text.substr(p, q - p));
        p = q == text.size() ? q : q + hostBreak.size();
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
        text += hostBreak;
        text += rows[i];
    }
    return text;
}

}  // namespace phrases
