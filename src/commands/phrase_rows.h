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

// For each character of edited, in order, the position in shown of the
// character it is, left there by the user, or kTyped for one typed or
// changed: the shortest edit script from shown to edited, so that every
// character the user did not touch is found, however many edits lie between.
inline constexpr std::size_t kTyped = static_cast<std::size_t>(-1);
std::vector<std::size_t> keptCharacters(HostText shown, HostText edited);

// What the row holds after the dialog. A row left as it was shown keeps its
// original bytes, whatever its table, and an emptied row is empty. In a row
// the user changed, every character left as shown keeps its original bytes,
// and only what was typed goes through toEditor (the OEM to editor
// conversion, in place, a run at a time); sound because the conversions map
// byte to byte. Bytes hidden behind a NUL stay behind the edited text.
template <typename Convert>
HostString rowAsEdited(const PhraseRow &row, HostText edited, Convert toEditor)
{
    const HostText shown = row.shown;
    if (edited == shown) return row.original;
    if (edited.empty()) return {};
    const std::vector<std::size_t> kept = keptCharacters(shown, edited);
    HostString result;
    result.reserve(edited.size() + row.original.size() - shown.size());
    for (std::size_t i = 0; i < edited.size();) {
        if (kept[i] != kTyped) {
            result += row.original[kept[i]];
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < edited.size() && kept[end] == kTyped) ++end;
        HostString typed(edited.substr(i, end - i));
        toEditor(typed);
        result += typed;
        i = end;
    }
    result.append(row.original, shown.size());
    return result;
}
