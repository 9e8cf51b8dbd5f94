// The rows of the phrase editor: each phrase as the dialog shows it, and the
// bytes that go back into the line once the user has edited it. Pure text
// work, beside the phrases' own search in phrases.h.
#pragma once

#include "../platform/host_text.h"

#include <string>
#include <string_view>
#include <vector>

struct PhraseRow {
    HostString original;  // the phrase's bytes in the editor's table
    HostString shown;     // as the dialog shows it: in OEM, up to its first NUL
};

// One row per phrase, at least three; a break at the very end opens no row of
// its own once there are three. The phrases are cut where the line's own
// bytes break; oem, the same text converted byte for byte, is cut at the same places.
std::vector<PhraseRow> cutIntoRows(HostText text, HostText oem);

// The rows joined with breaks: row 0 always, then every later row that is not empty.
HostString joinRows(const std::vector<HostString> &rows);

// What the row holds after the dialog. A row left as it was shown keeps its
// original bytes, whatever its table, and an emptied row is empty. In a row
// the user changed, only the stretch between the longest common prefix and
// suffix of the shown and the edited text goes through toEditor (the OEM to
// editor conversion, in place); around it the original bytes stay, which is
// sound because the conversions map byte to byte. Bytes hidden behind a NUL
// stay behind the edited text.
template <typename Convert>
HostString rowAsEdited(const PhraseRow &row, HostText edited, Convert toEditor)
{
    const HostText shown = row.shown;
    if (edited == shown) return row.original;
    if (edited.empty()) return {};
    std::size_t prefix = 0;
    while (prefix < shown.size() && prefix < edited.size() && shown[prefix] == edited[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < shown.size() - prefix && suffix < edited.size() - prefix &&
           shown[shown.size() - 1 - suffix] == edited[edited.size() - 1 - suffix])
        ++suffix;
    HostString changed(edited.substr(prefix, edited.size() - prefix - suffix));
    if (!changed.empty()) toEditor(changed);
    return row.original.substr(0, prefix) + changed + row.original.substr(shown.size() - suffix);
}
