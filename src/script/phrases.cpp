// The runs of phrases two text fields share, and the phrase editor's rows.
#include "phrases.h"

namespace phrases {

namespace {

// The beginning of a text that is not empty, and every position just after a
// break that is not the end of the text.
template <typename Char>
std::vector<std::size_t> phraseStarts(TextView<Char> text)
{
    const std::size_t breakSize = breakText<Char>().size();
    std::vector<std::size_t> starts;
    if (text.empty()) return starts;
    starts.push_back(0);
    for (std::size_t at = findBreak(text, 0); at < text.size();
         at = findBreak(text, at + breakSize)) {
        // A break at the very end opens no phrase: "A\NB" gives starts 0 and 3, but "A\N" gives
        // only 0.
        const std::size_t after = at + breakSize;
        if (after != text.size()) starts.push_back(after);
    }
    return starts;
}

// Start of the last break lying wholly inside (a, b), or npos.
template <typename Char>
std::size_t lastBreakWithin(TextView<Char> text, std::size_t a, std::size_t b)
{
    const Text<Char> &mark = breakText<Char>();
    // Keeps b - mark.size() from wrapping below zero, and leaves room for at least one character
    // between a and the break.
    if (b < a + 1 + mark.size()) return TextView<Char>::npos;
    // rfind takes the last offset where a match may begin, so the break found ends at or before b.
    // The result is therefore less than b, which is what ends the caller's loop.
    const std::size_t at = text.rfind(mark, b - mark.size());
    return at != TextView<Char>::npos && at > a ? at : TextView<Char>::npos;
}

}  // namespace

template <typename Char>
std::optional<SharedRun> findSharedRun(TextView<Char> t1, TextView<Char> t2)
{
    const std::vector<std::size_t> starts2 = phraseStarts(t2);
    // With t1 "A\NB\NC" and t2 "B\NC", start 0 fails for ends 7, 4 and 1; start 3 with end 7 then
    // matches at 0, giving {3, 7, 0}.
    for (const std::size_t a : phraseStarts(t1)) {
        std::size_t b = t1.size();
        while (b != TextView<Char>::npos) {
            const TextView<Char> run = t1.substr(a, b - a);
            for (const std::size_t c : starts2) {
                // The length test comes first because substr would clip at the end of t2. The
                // phrase end test stops "B" from matching the front of "Bob".
                if (c + run.size() <= t2.size() && t2.substr(c, run.size()) == run &&
                    isPhraseEnd(t2, c + run.size()))
                    return SharedRun{a, b, c};
            }
            b = lastBreakWithin(t1, a, b);
        }
    }
    return std::nullopt;
}

template <typename Char>
std::optional<Text<Char>> removeRun(TextView<Char> text, std::size_t u, std::size_t v)
{
    const std::size_t breakSize = breakText<Char>().size();
    // Past this test, a run that reaches the end has u > 0, so a run of whole phrases has a break
    // before it to erase. From "A\NB\NC", [3, 4) leaves "A\NC" and [6, 7) leaves "A\NB".
    if (u == 0 && v == text.size()) return std::nullopt;
    Text<Char> rest(text);
    if (v != text.size())
        rest.erase(u, v + breakSize - u);  // with the break after it
    else
        rest.erase(u - breakSize);  // with the break before it
    return rest;
}

}  // namespace phrases

namespace {

constexpr std::size_t kMinRows = 3;

}  // namespace

template <typename Char>
std::vector<PhraseRow<Char>> cutIntoRows(TextView<Char> text, TextView<Char> oem)
{
    const std::size_t breakSize = phrases::breakText<Char>().size();
    std::vector<PhraseRow<Char>> rows;
    std::size_t p = 0;
    // Once p reaches the end, further passes add empty rows up to the minimum. oem must be at
    // least as long as text, or its substr throws.
    while (p != text.size() || rows.size() < kMinRows) {
        const std::size_t q = phrases::findBreak(text, p);
        const TextView<Char> shown = oem.substr(p, q - p);
        rows.push_back(
            {Text<Char>(text.substr(p, q - p)), Text<Char>(shown.substr(0, shown.find(Char{})))});
        p = q == text.size() ? q : q + breakSize;
    }
    return rows;
}

template <typename Char>
Text<Char> joinRows(const std::vector<Text<Char>> &rows)
{
    Text<Char> text;
    if (rows.empty()) return text;
    // Row 0 goes in even when empty, so {"", "B"} gives "\NB" and keeps the leading break; the
    // empty rows added as padding leave nothing.
    text = rows[0];
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].empty()) continue;
        text += phrases::breakText<Char>();
        text += rows[i];
    }
    return text;
}

// The templates are defined in this source file, so other files can link only to the
// instantiations listed here.
#define INSTANTIATE(Char)                                                                  \
  template std::optional<phrases::SharedRun> phrases::findSharedRun<Char>(TextView<Char>,  \
                                                                          TextView<Char>); \
  template std::optional<Text<Char>> phrases::removeRun<Char>(TextView<Char>, std::size_t, \
                                                              std::size_t);                \
  template std::vector<PhraseRow<Char>> cutIntoRows<Char>(TextView<Char>, TextView<Char>); \
  template Text<Char> joinRows<Char>(const std::vector<Text<Char>> &);
SCRIPT_FOR_EACH_CHAR(INSTANTIATE)
