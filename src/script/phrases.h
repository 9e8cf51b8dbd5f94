// The phrases of a dialogue line's text field, the pieces between "\N" breaks:
// where they begin and end, the runs two lines share, and the phrase editor's
// rows. In any character type (script_text.h); pure text work on ranges.
#pragma once

#include "dialogue_line.h"
#include "script_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phrases {

// The break between phrases in the character type Char.
template <typename Char>
const Text<Char> &breakText()
{
    static const Text<Char> text = ascii<Char>(phraseBreak);
    return text;
}

// Offset of the first break at or after from, or text.size() when there is none.
template <typename Char>
std::size_t findBreak(TextView<Char> text, std::size_t from)
{
    const std::size_t at = text.find(breakText<Char>(), from);
    return at == TextView<Char>::npos ? text.size() : at;
}

// A phrase ends where a break begins and at the end of the text.
template <typename Char>
bool isPhraseEnd(TextView<Char> text, std::size_t pos)
{
    const Text<Char> &mark = breakText<Char>();
    return pos == text.size() || text.substr(pos, mark.size()) == mark;
}

// Offset just past the ninth comma, or one past the end when the line has
// fewer: a cursor before it stands in the fields, not in the text.
template <typename Char>
std::size_t textStart(TextView<Char> line)
{
    return findComma(8, line) + 1;
}

// True when the line has a ninth comma, the start of its text field.
template <typename Char>
bool hasTextField(TextView<Char> line)
{
    return findComma(8, line) < line.size();
}

// A run of whole phrases of one text field, [first, last), found as a run of
// whole phrases of another text field at second.
struct SharedRun {
    std::size_t first, last, second;
};

// The first shared run: runs that begin at an earlier phrase of t1 first, the
// longer before the shorter, each at its leftmost place in t2.
template <typename Char>
std::optional<SharedRun> findSharedRun(TextView<Char> t1, TextView<Char> t2);

// The text with the run [u, v) and one break beside it taken out; nullopt when
// the run is the whole text, whose line then goes.
template <typename Char>
std::optional<Text<Char>> removeRun(TextView<Char> text, std::size_t u, std::size_t v);

inline std::optional<SharedRun> findSharedRun(std::string_view t1, std::string_view t2)
{
    return findSharedRun<char>(t1, t2);
}
inline std::optional<std::string> removeRun(std::string_view text, std::size_t u, std::size_t v)
{
    return removeRun<char>(text, u, v);
}

}  // namespace phrases

// One row of the phrase editor: a phrase as the dialog shows it, and the
// characters that go back into the line once the user has edited it.
template <typename Char>
struct PhraseRow {
    Text<Char> original;  // the phrase as the editor holds it
    Text<Char> shown;     // as the dialog shows it (FAR 1.7x: in OEM), up to its first NUL
};

// One row per phrase, at least three; a break at the very end opens no row of
// its own once there are three. The phrases are cut where the line's own
// text breaks; oem, the same text converted unit for unit, is cut at the same places.
template <typename Char>
std::vector<PhraseRow<Char>> cutIntoRows(TextView<Char> text, TextView<Char> oem);
inline std::vector<PhraseRow<char>> cutIntoRows(std::string_view text, std::string_view oem)
{
    return cutIntoRows<char>(text, oem);
}

// The rows joined with breaks: row 0 always, then every later row that is not empty.
template <typename Char>
Text<Char> joinRows(const std::vector<Text<Char>> &rows);

// The mark, in the alignment rowAsEdited takes, of a character typed or changed.
inline constexpr std::size_t kTypedCharacter = static_cast<std::size_t>(-1);

// What the row holds after the dialog. A row left as it was shown keeps its
// original characters, whatever its table, and an emptied row is empty. In a
// row the user changed, kept gives for each character of edited its position
// in shown when the user left it there (kTypedCharacter when typed or
// changed): those keep their original characters, and only what was typed goes
// through toEditor (the OEM to editor conversion, in place, a run at a time),
// which is sound because the conversions map unit to unit. Characters hidden
// behind a NUL stay behind the edited text.
template <typename Char, typename Convert>
Text<Char> rowAsEdited(const PhraseRow<Char> &row, TextView<Char> edited,
                       const std::vector<std::size_t> &kept, Convert toEditor)
{
    const TextView<Char> shown = row.shown;
    if (edited == shown) return row.original;
    if (edited.empty()) return {};
    Text<Char> result;
    result.reserve(edited.size() + row.original.size() - shown.size());
    for (std::size_t i = 0; i < edited.size();) {
        if (kept[i] != kTypedCharacter) {
            result += row.original[kept[i]];
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < edited.size() && kept[end] == kTypedCharacter) ++end;
        Text<Char> typed(edited.substr(i, end - i));
        toEditor(typed);
        result += typed;
        i = end;
    }
    result.append(row.original, shown.size());
    return result;
}
template <typename Convert>
std::string rowAsEdited(const PhraseRow<char> &row, std::string_view edited,
                        const std::vector<std::size_t> &kept, Convert toEditor)
{
    return rowAsEdited<char, Convert>(row, edited, kept, toEditor);
}
