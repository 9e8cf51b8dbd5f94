// A new dialogue line made from the line it comes from, composed whole so that
// a command writes it with one host call. In any character type (script_text.h).
#pragma once

#include "timestamp.h"

#include <string>
#include <string_view>

// What a script says of its event lines' first field: a v4.00 script writes
// "Marked=", a v4.00+ one the layer. Players that read v4.00+ drop the whole
// script when that field does not read as a number.
enum class ScriptKind { Undeclared, V4, V4Plus };

// Reads, line by line, what a script declares of that field: a "ScriptType:
// v4.00" or "v4.00+" line, else a "Format:" line whose first name is Marked or
// Layer (the events' format; the styles' begins with Name). The first
// ScriptType line wins over any Format line.
template <typename Char>
class ScriptKindReader {
public:
    void read(std::basic_string_view<Char> line);
    ScriptKind kind() const { return type_ != ScriptKind::Undeclared ? type_ : format_; }

private:
    ScriptKind type_ = ScriptKind::Undeclared, format_ = ScriptKind::Undeclared;
};

// The line a split or an extraction adds, from source: every field of source
// but the times and the text, as written (its first field, style, name,
// margins, effect); the start and the end where they are not negative and
// not what source's field reads already (else the field stays as written);
// then text. Only a source without a ninth comma gives the default line of
// kind (Marked=0 unless kind is V4Plus), with the times and source's style.
template <typename Char>
std::basic_string<Char> composeDialogueLine(std::basic_string_view<Char> source, Timestamp start,
                                            Timestamp end, std::basic_string_view<Char> text,
                                            ScriptKind kind);
inline std::string composeDialogueLine(std::string_view source, Timestamp start, Timestamp end,
                                       std::string_view text, ScriptKind kind)
{
    return composeDialogueLine<char>(source, start, end, text, kind);
}
