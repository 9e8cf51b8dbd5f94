// Reading a scenario file: one command a line, `#` comments, blocks up to `end`.
#include "scenario_parser.h"

#include "scenario_commands.h"
#include "scenario_values.h"

#include <fstream>
#include <sstream>

namespace {

// Turns the text of a scenario into a list of commands without running any of them. The contents
// are cut into lines, each line into tokens, and the command table then says whether a block
// follows and whether its lines are plain text or dialog steps. Errors from the small helpers
// carry no line number; the loop over the lines adds it, and a number already set is kept. What
// `only` says is also stored on the Scenario itself, so that the runner can skip the file before
// its first command.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A line of blanks only comes back empty, since the first loop runs up to the end and the second
// then has nothing to do.
std::string trimmed(const std::string &line)
{
    std::size_t first = 0, last = line.size();
    while (first < last && isBlank(line[first])) ++first;
    while (last > first && isBlank(line[last - 1])) --last;
    return line.substr(first, last - first);
}

// Returns -1 for anything but a hex digit, which readString also uses for a digit beyond the end
// of the line.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the string opening at line[i]; leaves i after its closing quote.
std::string readString(const std::string &line, std::size_t &i)
{
    std::string out;
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            ++i;
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last character escapes nothing, so it is reported as a missing
        // closing quote.
        if (++i == line.size()) break;
        switch (line[i]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 'x': {
            const int high = i + 1 < line.size() ? hexDigit(line[i + 1]) : -1;
            const int low = i + 2 < line.size() ? hexDigit(line[i + 2]) : -1;
            if (high < 0 || low < 0) throw ScenarioError("\\x needs two hex digits");
            out += static_cast<char>(high * 16 + low);
            // Stops on the second digit, as the loop steps past it. \x41 gives 4 * 16 + 1 = 65,
            // the letter A.
            i += 2;
            break;
        }
        default: throw ScenarioError(std::string("unknown escape \\") + line[i]);
        }
    }
    throw ScenarioError("string without its closing quote");
}

// Needs at least one word; the caller skips blank lines before it tokenizes. Each step name fixes
// its own number of words.
DialogStep parseStep(const std::vector<Token> &words, int line)
{
    const std::string &name = words[0].text;
    // Starts out as a complete `cancel`, so that branch only checks the count. Item -1 also
    // remains when `accept` names no item.
    DialogStep step{DialogStep::Cancel, -1, "", line, ""};
    // The count includes the step's name, hence the 1 taken off in the message.
    auto wants = [&](std::size_t count) {
        if (words.size() != count)
            throw ScenarioError("`" + name + "` takes " + std::to_string(count - 1) + " arguments");
    };
    if (name == "type" || name == "check") {
        wants(3);
        step.kind = name == "type" ? DialogStep::Type : DialogStep::Check;
        step.item = intValue(words[1]);
        step.text = stringValue(words[2]);
    } else if (name == "edit") {
        wants(4);
        step.kind = DialogStep::Edit;
        step.item = intValue(words[1]);
        step.text = stringValue(words[2]);
        step.replacement = stringValue(words[3]);
        if (step.text.empty()) throw ScenarioError("`edit` needs a text to replace");
    } else if (name == "click") {
        wants(2);
        step.kind = DialogStep::Click;
        step.item = intValue(words[1]);
    } else if (name == "accept") {
        if (words.size() > 2) throw ScenarioError("`accept` takes at most one item");
        step.kind = DialogStep::Accept;
        if (words.size() == 2) step.item = intValue(words[1]);
    } else if (name == "cancel") {
        wants(1);
    } else {
        throw ScenarioError("unknown dialog step `" + name + "`");
    }
    return step;
}

}  // namespace

std::vector<Token> tokenize(const std::string &line)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        Token token;
        if (line[i] == '"') {
            token.text = readString(line, i);
            token.quoted = true;
        } else {
            const std::size_t start = i;
            while (i < line.size() && !isBlank(line[i]) && line[i] != '"') ++i;
            std::string word = line.substr(start, i - start);
            // Only the first `=` splits: a=b=c gives the key a and the text b=c.
            const std::size_t equals = word.find('=');
            if (equals != std::string::npos) {
                token.hasKey = true;
                token.key = word.substr(0, equals);
                word.erase(0, equals + 1);
                // The word ended at a quote right after the `=`, as in title="a b", so the string
                // is the value and may hold blanks.
                if (word.empty() && i < line.size() && line[i] == '"') {
                    word = readString(line, i);
                    token.quoted = true;
                }
            }
            // Catches ab"c" and key=ab"c", where the quote follows other text.
            if (i < line.size() && line[i] == '"') throw ScenarioError("a quote inside a word");
            token.text = std::move(word);
        }
        // Only a string can end right before a non-blank, as in "a"b; a plain word runs on to the
        // next blank or quote.
        if (i < line.size() && !isBlank(line[i])) throw ScenarioError("no blank after a string");
        tokens.push_back(std::move(token));
    }
    return tokens;
}

Scenario parseScenario(const std::string &path, const std::string &contents)
{
    Scenario scenario;
    scenario.path = path;
    std::vector<std::string> lines;
    std::istringstream in(contents);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();  // files written with CRLF read the same
        lines.push_back(line);
    }
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int lineNumber = static_cast<int>(n) + 1;
        const std::string text = trimmed(lines[n]);
        if (text.empty() || text[0] == '#') continue;
        try {
            ScenarioCommand command;
            command.line = lineNumber;
            command.args = tokenize(text);
            // A copy, because the erase below would change what a reference points to. There is a
            // first token, as the line is neither empty nor blank.
            const Token first = command.args.front();
            if (first.quoted || first.hasKey) throw ScenarioError("a command starts with its name");
            command.args.erase(command.args.begin());
            command.name = first.text;
            const CommandEntry *entry = nullptr;
            if (command.name == "expect") {
                if (!command.args.empty() && !command.args[0].hasKey)
                    entry = findCommand("expect " + command.args[0].text);
                if (!entry) throw ScenarioError("unknown expectation");
                // `expect message "x"` becomes the command `expect message` with one argument, so
                // the runner can look it up by the same name.
                command.name = entry->name;
                command.args.erase(command.args.begin());
            } else {
                entry = findCommand(command.name);
                if (!entry || entry->kind == CommandEntry::Kind::Expectation)
                    throw ScenarioError("unknown command `" + command.name + "`");
            }
            const bool textBlock = entry->block == CommandEntry::Block::Text;
            if (entry->block != CommandEntry::Block::None) {
                // `text times=N` repeats its block; the runner reads the option.
                if (!command.args.empty() && command.name != "text")
                    throw ScenarioError("`" + command.name + "` takes no arguments");
                std::size_t end = n + 1;
                for (; end < lines.size(); ++end) {
                    // A text block ends only at a line that is exactly `end`, so an indented one
                    // is still text, and blank lines and `#` lines are kept as well. Dialog steps
                    // may be indented.
                    if (textBlock ? lines[end] == "end" : trimmed(lines[end]) == "end") break;
                    if (textBlock) {
                        command.block.push_back(lines[end]);
                        continue;
                    }
                    const std::string step = trimmed(lines[end]);
                    if (step.empty() || step[0] == '#') continue;
                    try {
                        command.steps.push_back(
                            parseStep(tokenize(step), static_cast<int>(end) + 1));
                    } catch (const ScenarioError &e) {
                        // Places the error at the step; the outer handler would otherwise use the
                        // line that opened the block.
                        throw ScenarioError(e.what(), static_cast<int>(end) + 1);
                    }
                }
                if (end == lines.size())
                    throw ScenarioError("`" + command.name + "` without its `end`");
                // Leaves n on the `end` line, which the loop then steps over.
                n = end;
            }
            if (command.name == "only") {
                const std::string what = command.args.empty() ? "" : command.args[0].text;
                if (command.args.size() == 1 && what == "native" && !command.args[0].quoted) {
                    scenario.onlyNative = true;
                } else if (command.args.size() == 2 && (what == "far1" || what == "far3") &&
                           command.args[1].quoted && !command.args[1].text.empty()) {
                    // Only one generation can be named, and even naming the same one twice is an
                    // error. `only native` may stand beside it.
                    if (scenario.onlyGeneration)
                        throw ScenarioError("the file already names its FAR");
                    scenario.onlyGeneration =
                        what == "far3" ? FarGeneration::Far3 : FarGeneration::Far1;
                    scenario.onlyReason = command.args[1].text;
                } else {
                    throw ScenarioError(
                        "expected `only native`, or `only far1 \"why\"` or `only far3 \"why\"`");
                }
            }
            scenario.commands.push_back(std::move(command));
        } catch (const ScenarioError &e) {
            throw ScenarioError(e.what(), e.line ? e.line : lineNumber);
        }
    }
    return scenario;
}

Scenario readScenario(const std::string &path)
{
    // Binary, so the bytes arrive unchanged on every platform; parseScenario drops the CR of CRLF
    // files itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScenarioError("cannot be read", 0);
    std::ostringstream contents;
    contents << in.rdbuf();
    return parseScenario(path, contents.str());
}
