// A strict reader of the script's own format, for the runner's check of what
// the plugin wrote.
#include "strict_reader.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// Finds the event lines that break the format their script declares. A first pass over all the
// lines settles the script's kind and its field names; each event line is then split by that
// format and its first field and times are checked. addGivenFields splits lines by the same steps
// and records the raw fields, so that a fault's field and value can be looked up among them. The
// fields are views into the caller's lines and are copied into strings before they are handed out.
enum class Kind { Undeclared, V4, V4Plus };

// The names as formatNames gives them: lower case.
const std::vector<std::string> kDefaultFormat = {"layer",   "start",   "end",     "style",  "name",
                                                 "marginl", "marginr", "marginv", "effect", "text"};

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string lower(std::string_view text)
{
    // The cast to unsigned char below matters: tolower is undefined for the negative values that
    // bytes above 0x7F may have as plain char.
    std::string out(text);
    for (char &c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of the text, so a text shorter than the prefix just compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// The text after an event line's prefix, or nothing for another line.
bool eventBody(std::string_view line, std::string_view &body)
{
    for (std::string_view prefix : {"Dialogue:", "Comment:"}) {
        // The prefix must open the line in this exact case; a line with a blank before it is not
        // taken as an event.
        if (startsWith(line, prefix)) {
            body = line.substr(prefix.size());
            return true;
        }
    }
    return false;
}

// The first count-1 fields split at commas, the last one the rest.
std::vector<std::string_view> splitFields(std::string_view body, std::size_t count)
{
    std::vector<std::string_view> fields;
    // With a count of 3, "a,b,c,d" gives "a", "b" and "c,d", so commas in the last field stay in
    // it. With too few commas the result is shorter than count, but it has at least one field,
    // even for an empty body.
    while (fields.size() + 1 < count) {
        const std::size_t comma = body.find(',');
        if (comma == std::string_view::npos) break;
        fields.push_back(body.substr(0, comma));
        body.remove_prefix(comma + 1);
    }
    fields.push_back(body);
    return fields;
}

std::vector<std::string> formatNames(std::string_view line)
{
    std::vector<std::string> names;
    // The 7 skips "Format:", and SIZE_MAX as the count splits at every comma. The names are
    // trimmed and lowered, so they can be compared with plain lower-case words.
    for (std::string_view field : splitFields(line.substr(7), SIZE_MAX))
        names.push_back(lower(trimmed(field)));
    return names;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isInteger(std::string_view text)
{
    // One minus sign is allowed, but a sign with no digits is not an integer. The number of digits
    // has no limit, since nothing is converted.
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// H:MM:SS.CC with any number of hour digits, minutes and seconds below 60.
bool isTime(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == 0 || colon == std::string_view::npos) return false;
    if (!std::all_of(text.begin(), text.begin() + colon, isDigit)) return false;
    // The rest starts at the colon itself: for 0:01:02.03 it is ":01:02.03", nine characters. The
    // size is tested before any place is indexed.
    const std::string_view rest = text.substr(colon);
    return rest.size() == 9 && rest[0] == ':' && rest[3] == ':' && rest[6] == '.' &&
           isDigit(rest[1]) && rest[1] < '6' && isDigit(rest[2]) && isDigit(rest[4]) &&
           rest[4] < '6' && isDigit(rest[5]) && isDigit(rest[7]) && isDigit(rest[8]);
}

// What the script says of itself; the default format stands until an events' Format line replaces
// it.
struct ScriptShape {
    Kind kind = Kind::Undeclared;
    std::vector<std::string> format = kDefaultFormat;
};

ScriptShape readShape(const std::vector<std::string> &lines)
{
    ScriptShape shape;
    Kind type = Kind::Undeclared, byFormat = Kind::Undeclared;
    bool haveFormat = false;
    for (const std::string &line : lines) {
        // The first recognised type wins. An unknown value leaves type undeclared, so a later
        // ScriptType line can still set it.
        if (type == Kind::Undeclared && startsWith(line, "ScriptType:")) {
            const std::string value = lower(trimmed(std::string_view(line).substr(11)));
            type = value == "v4.00+"  ? Kind::V4Plus
                   : value == "v4.00" ? Kind::V4
                                      : Kind::Undeclared;
        } else if (!haveFormat && startsWith(line, "Format:")) {
            // A styles' format is passed over without setting haveFormat, so the search goes on to
            // the events' own line; after that one, further Format lines are ignored.
            std::vector<std::string> names = formatNames(line);
            // The styles' format begins with Name; the events' with Layer or Marked.
            if (names.empty() || (names[0] != "layer" && names[0] != "marked")) continue;
            byFormat = names[0] == "layer" ? Kind::V4Plus : Kind::V4;
            shape.format = std::move(names);
            haveFormat = true;
        }
    }
    // A recognised ScriptType outranks the Format line wherever the two stand in the script.
    shape.kind = type != Kind::Undeclared ? type : byFormat;
    return shape;
}

std::string headProblem(Kind kind, std::string_view head)
{
    const bool layer = isInteger(trimmed(head));
    // substr(7) drops "Marked=" and runs only once that prefix is found; on a shorter text it
    // would throw.
    const bool marked = startsWith(trimmed(head), "Marked=") && isInteger(trimmed(head).substr(7));
    if (kind == Kind::V4Plus && !layer) return "a v4.00+ script's first field is not an integer";
    if (kind == Kind::V4 && !marked) return "a v4.00 script's first field is not Marked=N";
    if (kind == Kind::Undeclared && !layer && !marked)
        return "the first field is neither an integer nor Marked=N";
    return {};
}

}  // namespace

std::vector<StrictFault> strictFaults(const std::vector<std::string> &lines)
{
    // Read from all the lines before any event is judged, so a Format line applies even to events
    // above it.
    const ScriptShape shape = readShape(lines);
    const std::size_t count = shape.format.size();
    std::vector<StrictFault> faults;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string_view body;
        if (!eventBody(lines[n], body)) continue;
        const std::vector<std::string_view> fields = splitFields(body, count);
        const int line = static_cast<int>(n);
        // A short line gets one fault, with its count of fields as the value, and its fields are
        // not checked one by one.
        if (fields.size() < count) {
            faults.push_back({line, -1, std::to_string(fields.size()),
                              "has " + std::to_string(fields.size()) + " of the " +
                                  std::to_string(count) + " fields its format names"});
            continue;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const std::string &name = shape.format[i];
            std::string problem;
            // The first field is judged by its place, the times by their names, so a format that
            // orders Start and End differently still works.
            if (i == 0) problem = headProblem(shape.kind, fields[i]);
            if ((name == "start" || name == "end") && !isTime(trimmed(fields[i])))
                problem = "its " + name + " is not a time H:MM:SS.CC";
            if (!problem.empty())
                faults.push_back({line, static_cast<int>(i), std::string(fields[i]), problem});
        }
    }
    return faults;
}

void addGivenFields(const std::vector<std::string> &lines, GivenFields &given)
{
    const std::size_t count = readShape(lines).format.size();
    for (const std::string &line : lines) {
        std::string_view body;
        if (!eventBody(line, body)) continue;
        const std::vector<std::string_view> fields = splitFields(body, count);
        // Recorded for whole lines as well as short ones. Pairs only add up over calls, and the
        // set merges repeats.
        given.insert({-1, std::to_string(fields.size())});
        for (std::size_t i = 0; i < fields.size(); ++i)
            given.insert({static_cast<int>(i), std::string(fields[i])});
    }
}
