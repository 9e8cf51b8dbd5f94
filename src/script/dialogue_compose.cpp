// Composing a new dialogue line from its source line, or from the default one.
#include "dialogue_compose.h"

#include "dialogue_line.h"
#include "line_times.h"
#include "script_text.h"

namespace {

constexpr std::string_view kScriptTypePrefix = "ScriptType:";
constexpr std::string_view kFormatPrefix = "Format:";

// Only space and tab count as blank here, whatever the locale, so trimming strips no other
// character.
template <typename Char>
bool isBlank(Char c)
{
    return c == static_cast<Char>(' ') || c == static_cast<Char>('\t');
}

// The result is a view into the caller's characters, so it must not outlive them. Text that is all
// blanks ends up empty.
template <typename Char>
TextView<Char> trimmed(TextView<Char> text)
{
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// ASCII letters compared without case, as scripts write these names both ways.
template <typename Char>
bool equalsAsciiNoCase(TextView<Char> text, std::string_view wanted)
{
    // Equal sizes are needed before the loop, because it indexes wanted with text's positions.
    // They also keep "v4.00" from matching the start of "v4.00+".
    if (text.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        Char c = text[i];
        if (c >= static_cast<Char>('A') && c <= static_cast<Char>('Z'))
            c = static_cast<Char>(c + ('a' - 'A'));
        char w = wanted[i];
        if (w >= 'A' && w <= 'Z') w = static_cast<char>(w - 'A' + 'a');
        if (c != static_cast<Char>(w)) return false;
    }
    return true;
}

// Field n of line (0: the start time) as offsets: from just past comma n+1 to comma n+2.
template <typename Char>
void fieldBounds(int n, TextView<Char> line, std::size_t &open, std::size_t &close)
{
    // Both commas must exist, as they do in the default line. There, n = 2 gives open 41 and close
    // 49, the bounds of "*Default".
    open = findComma(n, line) + 1;
    close = line.find(',', open);
}

template <typename Char>
Text<Char> defaultLine(ScriptKind kind, Timestamp start, Timestamp end, TextView<Char> style)
{
    // A negative time leaves the template's zero time standing. The style goes in last, and its
    // bounds are looked up only then, because replacing the first field has already shifted the
    // offsets for V4Plus.
    Text<Char> line = ascii<Char>(defaultDialogueLine);
    if (kind == ScriptKind::V4Plus)
        line.replace(0, findComma(0, TextView<Char>(line)), ascii<Char>("Dialogue: 0"));
    // The default line's times read, so each is written over in place.
    if (start >= 0) overwriteTime(line, 0, start);
    if (end >= 0) overwriteTime(line, 1, end);
    std::size_t open = 0, close = 0;
    fieldBounds<Char>(2, line, open, close);
    line.replace(open, close - open, style);
    return line;  // it ends with its ninth comma
}

}  // namespace

template <typename Char>
void ScriptKindReader<Char>::read(TextView<Char> line)
{
    if (type_ == ScriptKind::Undeclared && startsWithAscii(line, kScriptTypePrefix)) {
        // An unrecognised type leaves type_ undeclared, so a later ScriptType line can still
        // settle it.
        const TextView<Char> type = trimmed(line.substr(kScriptTypePrefix.size()));
        if (equalsAsciiNoCase(type, "v4.00+")) type_ = ScriptKind::V4Plus;
        if (equalsAsciiNoCase(type, "v4.00")) type_ = ScriptKind::V4;
    } else if (format_ == ScriptKind::Undeclared && startsWithAscii(line, kFormatPrefix)) {
        const TextView<Char> names = line.substr(kFormatPrefix.size());
        // Without a comma, findComma gives the size and the whole rest is taken as the first name.
        // A list that begins with "Name" matches neither test, which leaves format_ open for a
        // later Format line.
        const TextView<Char> first = trimmed(names.substr(0, findComma(0, names)));
        if (equalsAsciiNoCase(first, "Layer")) format_ = ScriptKind::V4Plus;
        if (equalsAsciiNoCase(first, "Marked")) format_ = ScriptKind::V4;
    }
}

template <typename Char>
Text<Char> composeDialogueLine(TextView<Char> source, Timestamp start, Timestamp end,
                               TextView<Char> text, ScriptKind kind)
{
    // Index 8 is the ninth comma, the last one before the text. Commas beyond it belong to the
    // text and are not counted.
    const std::size_t ninth = findComma(8, source);
    Text<Char> line;
    if (isDialogueLine(source) && ninth < source.size()) {
        // A time the source's field already reads is kept as written there.
        const Timestamp newStart = start == readStartTime(source) ? kNoTime : start;
        const Timestamp newEnd = end == readEndTime(source) ? kNoTime : end;
        // The copied head includes the ninth comma, so the new text can be appended directly in
        // both branches.
        line = withTimes(source.substr(0, ninth + 1), newStart, newEnd);
    } else {
        line = defaultLine(kind, start, end, TextView<Char>(readStyle(source)));
    }
    line.reserve(line.size() + text.size());
    line += text;
    return line;
}

// The template bodies are in this source file, so a character type left out of this list would
// compile for callers but fail to link.
#define INSTANTIATE(Char)                                                             \
  template class ScriptKindReader<Char>;                                              \
  template Text<Char> composeDialogueLine<Char>(TextView<Char>, Timestamp, Timestamp, \
                                                TextView<Char>, ScriptKind);
SCRIPT_FOR_EACH_CHAR(INSTANTIATE)
