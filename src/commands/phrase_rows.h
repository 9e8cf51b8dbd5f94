// The rows of the phrase editor: each phrase as the dialog shows it, and the
// bytes that go back into the line once the user has edited it.
#pragma once

#include "../platform/far.h"

#include <string>
#include <string_view>
#include <vector>

struct PhraseRow {
    std::string original;      // the phrase's bytes in the editor's table
    std::string shown;         // as the dialog shows it: in OEM, up to its first NUL
    std::vector<char> buffer;  // the text of a row longer than an item's own field
};

// One edit item per row, laid out one under the other. A row longer than the
// 511 bytes of an item's field gets its own buffer (DIF_VAREDIT), with room to
// type as much again as a field holds. The items point into the rows: keep
// the rows in place while the dialog is up.
std::vector<FarDialogItem> makeRowItems(std::vector<PhraseRow> &rows);

// The item's text as the dialog left it, bounded by its field or its buffer.
std::string_view editedText(const FarDialogItem &item);

// What the row holds after the dialog. A row left as it was shown keeps its
// original bytes, whatever its table, and an emptied row is empty. In a row
// the user changed, only the stretch between the longest common prefix and
// suffix of the shown and the edited text goes through toEditor (the OEM to
// editor conversion, in place); around it the original bytes stay, which is
// sound because the conversions map byte to byte. Bytes hidden behind a NUL
// stay behind the edited text.
template <typename Convert>
std::string rowAsEdited(const PhraseRow &row, std::string_view edited, Convert toEditor)
{
    const std::string_view shown = row.shown;
    if (edited == shown) return row.original;
    if (edited.empty()) return {};
    std::size_t prefix = 0;
    while (prefix < shown.size() && prefix < edited.size() && shown[prefix] == edited[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < shown.size() - prefix && suffix < edited.size() - prefix &&
           shown[shown.size() - 1 - suffix] == edited[edited.size() - 1 - suffix])
        ++suffix;
    std::string changed(edited.substr(prefix, edited.size() - prefix - suffix));
    if (!changed.empty()) toEditor(changed);
    return row.original.substr(0, prefix) + changed + row.original.substr(shown.size() - suffix);
}
