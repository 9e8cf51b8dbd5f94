// Aligning an edited phrase row with the row as shown, with Debian's difference
// library (dtl, an O(NP) shortest edit script) between the common ends.
#include "phrase_alignment.h"

#include "../script/phrases.h"

#include <dtl/dtl.hpp>

std::vector<std::size_t> keptCharacters(HostText shown, HostText edited)
{
    std::vector<std::size_t> kept(edited.size(), kTypedCharacter);
    // The common ends first, in one pass each: most edits leave little between them.
    std::size_t prefix = 0;
    while (prefix < shown.size() && prefix < edited.size() && shown[prefix] == edited[prefix]) {
        kept[prefix] = prefix;
        ++prefix;
    }
    std::size_t suffix = 0;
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
        // beforeIdx counts the characters of the shown middle from 1.
        if (info.type == dtl::SES_COMMON)
            kept[at] = prefix + static_cast<std::size_t>(info.beforeIdx) - 1;
        ++at;
    }
    return kept;
}
