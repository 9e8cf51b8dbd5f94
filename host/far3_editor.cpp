// FAR 3's EditorControl on the emulated editor, with FAR 3's answers: lines by
// number (a negative one is the cursor line, one past the end fails), marks taken
// from a written text's own CR/LF, and undo grouped by EUR_BEGIN/EUR_END.
#include "far3_editor.h"

#include "unicode_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using far3::FarChar;

constexpr char32_t kFirstSupplementary = 0x10000;  // from here a character takes two units
constexpr std::uintptr_t kUtf8CodePage = 65001;    // CP_UTF8: the scenario's text

constexpr FarChar kCrLf[] = {'\r', '\n', 0};
constexpr FarChar kLf[] = {'\n', 0};
constexpr FarChar kCr[] = {'\r', 0};
constexpr FarChar kNoMark[] = {0};

const FarChar *markPointer(const std::string &eol)
{
    if (eol == "\r\n") return kCrLf;
    if (eol == "\n") return kLf;
    if (eol == "\r") return kCr;
    return kNoMark;
}

// A mark the plugin passes, read no further than its first unknown character.
std::string normalMark(const FarChar *eol)
{
    if (eol[0] == '\r') return eol[1] == '\n' ? "\r\n" : "\r";
    if (eol[0] == '\n') return "\n";
    return "";
}

// The column of a write to a line the cursor is not on: that line's own, unmoved.
constexpr std::intptr_t kOwnColumn = -1;

template <typename Record>
bool sized(const Record &record)
{
    return record.StructSize >= sizeof(Record);
}

}  // namespace

std::u16string toU16(const far3::FarChar *text, std::size_t length)
{
    std::u16string out(length, u'\0');
    for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<char16_t>(text[i]);
    return out;
}

int Far3Editor::validLine(std::intptr_t number) const
{
    if (number < 0) return model_.curLine;
    return number < static_cast<std::intptr_t>(model_.lines.size()) ? static_cast<int>(number) : -1;
}

const std::u16string *Far3Editor::line16(int number)
{
    const std::string &bytes = model_.lines[number].text;
    HandedOut &slot = handedOut_[number];
    if (slot.copy && slot.source == bytes) return &slot.text;
    auto text = utf8ToUtf16(bytes);
    if (!text) {
        failures.push_back("line " + std::to_string(number) + " is not UTF-8 text");
        handedOut_.erase(number);
        return nullptr;
    }
    slot.source = bytes;
    slot.text = std::move(*text);
    slot.copy = std::make_unique<FarChar[]>(slot.text.size() ? slot.text.size() : 1);
    std::memcpy(slot.copy.get(), slot.text.data(), slot.text.size() * sizeof(FarChar));
    return &slot.text;
}

// Past the line's end one unit is one byte, as the cursor may stand there; a
// unit inside a surrogate pair stands for the pair's start.
int Far3Editor::unitsToBytes(int line, std::intptr_t units)
{
    const std::string &bytes = model_.lines[line].text;
    std::size_t pos = 0;
    std::intptr_t seen = 0;
    while (pos < bytes.size()) {
        std::size_t next = pos;
        const auto c = decodeUtf8(bytes, next);
        if (!c) break;
        const std::intptr_t width = *c >= kFirstSupplementary ? 2 : 1;
        if (seen + width > units) return static_cast<int>(pos);
        seen += width;
        pos = next;
    }
    return static_cast<int>(pos + (units - seen));
}

void Far3Editor::setCursorUnits(std::intptr_t units)
{
    const int line = model_.curLine;
    model_.curPos = unitsToBytes(line, units);
    const bool inside = bytesToUnits(line, model_.curPos) != units &&
                        units < bytesToUnits(line, static_cast<int>(model_.lines[line].text.size()));
    inPair_ = inside ? InPair{line, model_.curPos, model_.lines[line].text} : InPair{};
}

bool Far3Editor::placeCursor(int line, std::intptr_t units)
{
    if (line < 0 || line >= static_cast<int>(model_.lines.size()) || !line16(line)) return false;
    model_.curLine = line;
    setCursorUnits(units);
    return true;
}

bool Far3Editor::refuseCutPair(const char *what)
{
    if (!cursorInPair()) return false;
    failures.push_back(std::string(what) + " at a cursor between the two units of a surrogate pair: FAR 3 cuts the character in two, and saves each half as invalid UTF-8");
    return true;
}

std::intptr_t Far3Editor::bytesToUnits(int line, int bytePos)
{
    const std::string &bytes = model_.lines[line].text;
    std::size_t pos = 0;
    std::intptr_t units = 0;
    while (pos < bytes.size() && static_cast<int>(pos) < bytePos) {
        const auto c = decodeUtf8(bytes, pos);
        if (!c) break;
        units += *c >= kFirstSupplementary ? 2 : 1;
    }
    return units + std::max(0, bytePos - static_cast<int>(pos));
}

// Screen columns: one per UTF-16 unit, a tab up to the next tab stop; past the
// line's end one per position.
std::intptr_t Far3Editor::unitsToTab(int line, std::intptr_t units)
{
    const std::u16string *text = line16(line);
    if (!text) return model_.posToTab(line, unitsToBytes(line, units));
    const std::intptr_t tabSize = model_.tabSize;
    const std::intptr_t inText =
        std::min<std::intptr_t>(units, static_cast<std::intptr_t>(text->size()));
    std::intptr_t column = 0;
    for (std::intptr_t i = 0; i < inText; ++i)
        column = (*text)[i] == u'\t' ? (column / tabSize + 1) * tabSize : column + 1;
    return column + (units - inText);
}

std::intptr_t Far3Editor::tabToUnits(int line, std::intptr_t tab)
{
    const std::u16string *text = line16(line);
    if (!text) return bytesToUnits(line, model_.tabToPos(line, static_cast<int>(tab)));
    const std::intptr_t tabSize = model_.tabSize;
    std::intptr_t column = 0;
    for (std::size_t i = 0; i < text->size(); ++i) {
        const std::intptr_t next =
            (*text)[i] == u'\t' ? (column / tabSize + 1) * tabSize : column + 1;
        if (tab < next) return static_cast<std::intptr_t>(i);
        column = next;
    }
    return static_cast<std::intptr_t>(text->size()) + (tab - column);
}

std::intptr_t Far3Editor::control(far3::EDITOR_CONTROL_COMMANDS command, std::intptr_t param1,
                                  void *param)
{
    // Qualified throughout: FAR 1.70's commands of the same names have other numbers.
    // GETBOOKMARKS, the third that answers there, is not emulated at all.
    if (closing_ && command != far3::ECTL_GETINFO && command != far3::ECTL_GETFILENAME) return 0;
    // A locked editor refuses every edit of its text.
    if (model_.locked && (command == far3::ECTL_INSERTSTRING || command == far3::ECTL_INSERTTEXT ||
                          command == far3::ECTL_SETSTRING || command == far3::ECTL_DELETESTRING))
        return 0;
    switch (command) {
    case far3::ECTL_GETSTRING:
        return param ? getString(*static_cast<far3::EditorGetString *>(param)) : 0;
    case far3::ECTL_SETSTRING:
        return param ? setString(*static_cast<const far3::EditorSetString *>(param)) : 0;
    case far3::ECTL_INSERTSTRING:  // an indent request is not honoured
        if (refuseCutPair("ECTL_INSERTSTRING")) return TRUE;
        return changeAtCursor([this] { return model_.control(::ECTL_INSERTSTRING, nullptr); });
    case far3::ECTL_DELETESTRING: {
        // The cursor keeps its column in units on the line that moves up under it.
        const std::intptr_t units = cursorUnits();
        const bool last = model_.curLine + 1 == static_cast<int>(model_.lines.size());
        const std::intptr_t result =
            changeAtCursor([this] { return model_.control(::ECTL_DELETESTRING, nullptr); });
        if (!last) setCursorUnits(units);
        return result;
    }
    case far3::ECTL_INSERTTEXT: return param ? insertText(static_cast<const FarChar *>(param)) : 0;
    case far3::ECTL_GETINFO: return param ? getInfo(*static_cast<far3::EditorInfo *>(param)) : 0;
    case far3::ECTL_GETFILENAME: {
        // The size with the terminator; the name only into a buffer that holds it all.
        const std::u16string name = utf8ToUtf16(model_.fileName).value_or(u"");
        const auto size = static_cast<std::intptr_t>(name.size() + 1);
        if (!param || param1 < size) return size;
        auto *out = static_cast<FarChar *>(param);
        for (std::size_t i = 0; i < name.size(); ++i) out[i] = static_cast<FarChar>(name[i]);
        out[name.size()] = 0;
        return size;
    }
    case far3::ECTL_SETPOSITION:
        return param ? setPosition(*static_cast<const far3::EditorSetPosition *>(param)) : 0;
    case far3::ECTL_REDRAW: return TRUE;
    case far3::ECTL_UNDOREDO: {
        const auto *request = static_cast<const far3::EditorUndoRedo *>(param);
        return request && sized(*request) ? undoRedo(request->Command) : 0;
    }
    case far3::ECTL_SAVEFILE: return saveFile(static_cast<const far3::EditorSaveFile *>(param));
    case far3::ECTL_SUBSCRIBECHANGEEVENT:
    case far3::ECTL_UNSUBSCRIBECHANGEEVENT: {
        const auto *request = static_cast<const far3::EditorSubscribeChangeEvent *>(param);
        if (!request || !sized(*request)) return 0;
        subscribed_ = command == far3::ECTL_SUBSCRIBECHANGEEVENT;
        return TRUE;
    }
    default: return 0;
    }
}

std::intptr_t Far3Editor::getString(far3::EditorGetString &request)
{
    if (!sized(request)) return 0;
    const int number = validLine(request.StringNumber);
    if (number < 0) return 0;
    const std::u16string *text = line16(number);
    if (!text) return 0;
    request.StringText = handedOut_[number].copy.get();
    request.StringLength = static_cast<std::intptr_t>(text->size());
    request.StringEOL = markPointer(model_.lines[number].eol);
    const EditorModel::Selection s = model_.selection(number);
    if (model_.blockType == far3::BTYPE_COLUMN && s.start >= 0) {
        // The block's screen columns as positions in this line.
        request.SelStart = tabToUnits(number, model_.columnLeft);
        request.SelEnd = tabToUnits(number, model_.columnRight);
    } else {
        request.SelStart = s.start < 0 ? -1 : bytesToUnits(number, s.start);
        request.SelEnd = s.end < 0 ? -1 : bytesToUnits(number, s.end);
    }
    return TRUE;
}

std::intptr_t Far3Editor::setString(const far3::EditorSetString &request)
{
    if (!sized(request)) return 0;
    const int number = validLine(request.StringNumber);
    if (number < 0 || request.StringLength < 0 || (request.StringLength > 0 && !request.StringText))
        return 0;
    // Copied before anything is freed: the text may be one this editor handed out.
    std::u16string text = toU16(request.StringText, static_cast<std::size_t>(request.StringLength));
    // CR and LF ending the text become the line's mark.
    std::string mark;
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == u'\r' || text[end - 1] == u'\n')) --end;
    if (end < text.size()) {
        for (std::size_t i = end; i < text.size(); ++i) mark += static_cast<char>(text[i]);
        text.resize(end);
    } else {
        mark = request.StringEOL ? normalMark(request.StringEOL) : model_.defaultEol;
    }
    auto bytes = utf16ToUtf8(text);
    if (!bytes) {
        failures.push_back("line " + std::to_string(number) + " was written with a lone surrogate");
        return 0;
    }
    // The cursor keeps its column, counted in units: in the model's bytes it would
    // move, or fall inside a character, when the text before it changes its letters.
    const bool onCursorLine = number == model_.curLine;
    const std::intptr_t units = onCursorLine ? cursorUnits() : 0;
    // Outside a group FAR 3 adds no record for a further write of the line just
    // written while the line's cursor stays within a column of the last one: the
    // first holds the text to go back to. A line the cursor is not on keeps its own.
    const std::intptr_t column = onCursorLine ? units : kOwnColumn;
    const bool merges = depth_ == 0 && !steps_.empty() && lastWrite_.line == number &&
                        lastWrite_.step == steps_.size() &&
                        (column == kOwnColumn || lastWrite_.column == kOwnColumn
                             ? column == lastWrite_.column
                             : std::abs(column - lastWrite_.column) <= 1);
    if (!merges) record(number, {model_.lines[number]}, 1);
    lastWrite_ = depth_ == 0 ? LastWrite{number, column, steps_.size()} : LastWrite{};
    model_.lines[number] = {std::move(*bytes), std::move(mark)};
    handedOut_.erase(number);
    if (onCursorLine) setCursorUnits(units);
    changed(far3::ECTYPE_CHANGED, number);
    return TRUE;
}

template <typename Change_>
std::intptr_t Far3Editor::changeAtCursor(Change_ change)
{
    const int first = model_.curLine;
    const EditorModelLine old = model_.lines[first];
    const auto before = static_cast<int>(model_.lines.size());
    const int result = change();
    const auto after = static_cast<int>(model_.lines.size());
    record(first, {old}, 1 + after - before);
    handedOut_.clear();  // numbers may have moved
    if (after < before) {
        changed(far3::ECTYPE_DELETED, first);
    } else {
        changed(far3::ECTYPE_CHANGED, first);
        for (int i = 1; i <= after - before; ++i) changed(far3::ECTYPE_ADDED, first + i);
    }
    return result;
}

// Each character goes in as if typed: overtype replaces the character under the
// cursor, a newline breaks the line.
std::intptr_t Far3Editor::insertText(const FarChar *text)
{
    std::size_t length = 0;
    while (text[length]) ++length;
    const auto bytes = utf16ToUtf8(toU16(text, length));
    if (!bytes) {
        failures.push_back("ECTL_INSERTTEXT with a lone surrogate");
        return 0;
    }
    if (!bytes->empty() && refuseCutPair("ECTL_INSERTTEXT")) return TRUE;
    return changeAtCursor([&] {
        for (std::size_t pos = 0; pos < bytes->size();) {
            const std::size_t start = pos;
            decodeUtf8(*bytes, pos);
            const std::string character = bytes->substr(start, pos - start);
            if (character == "\n") {
                model_.control(::ECTL_INSERTSTRING, nullptr);
                continue;
            }
            std::string &line = model_.lines[model_.curLine].text;
            auto at = static_cast<std::size_t>(model_.curPos);
            if (at > line.size()) line.resize(at, ' ');
            if (model_.overtype && at < line.size()) {
                std::size_t next = at;
                if (!decodeUtf8(line, next)) next = at + 1;
                line.erase(at, next - at);
            }
            line.insert(at, character);
            model_.curPos = static_cast<int>(at + character.size());
        }
        return TRUE;
    });
}

std::intptr_t Far3Editor::getInfo(far3::EditorInfo &info)
{
    if (!sized(info)) return 0;  // FAR needs it to reach CodePage's end
    const std::size_t size = info.StructSize;
    info = far3::EditorInfo{};
    info.StructSize = size;
    info.EditorID = model_.id;
    info.WindowSizeX = model_.windowWidth;
    info.WindowSizeY = model_.windowHeight;
    info.TotalLines = static_cast<std::intptr_t>(model_.lines.size());
    info.CurLine = model_.curLine;
    info.CurPos = cursorUnits();
    info.CurTabPos = unitsToTab(model_.curLine, info.CurPos);
    info.TopScreenLine = model_.topLine;
    info.LeftPos = model_.leftPos;
    info.Overtype = model_.overtype ? 1 : 0;
    info.BlockType = model_.blockType;
    info.BlockStartLine = model_.blockType ? model_.blockStartLine : 0;
    info.TabSize = model_.tabSize;
    if (model_.locked) info.CurState |= far3::ECSTATE_LOCKED;
    info.CodePage = kUtf8CodePage;
    return TRUE;
}

std::intptr_t Far3Editor::cursorUnits()
{
    return bytesToUnits(model_.curLine, model_.curPos) + (cursorInPair() ? 1 : 0);
}

std::intptr_t Far3Editor::setPosition(const far3::EditorSetPosition &p)
{
    if (!sized(p)) return 0;
    const auto last = static_cast<std::intptr_t>(model_.lines.size()) - 1;
    if (p.CurLine >= 0) {
        // FAR 3 goes to the line keeping the screen column, before CurPos and CurTabPos apply.
        const std::intptr_t tab = unitsToTab(model_.curLine, cursorUnits());
        model_.curLine = static_cast<int>(std::min(p.CurLine, last));
        setCursorUnits(tabToUnits(model_.curLine, tab));
    }
    if (p.CurTabPos >= 0)
        setCursorUnits(tabToUnits(model_.curLine, p.CurTabPos));
    else if (p.CurPos >= 0)
        setCursorUnits(p.CurPos);
    if (p.TopScreenLine >= 0) model_.topLine = static_cast<int>(std::min(p.TopScreenLine, last));
    if (p.LeftPos >= 0) model_.leftPos = static_cast<int>(p.LeftPos);
    if (p.Overtype >= 0) model_.overtype = p.Overtype != 0;
    return TRUE;
}

std::intptr_t Far3Editor::saveFile(const far3::EditorSaveFile *request)
{
    if (request && !sized(*request)) return 0;
    // Null parts and CP_DEFAULT keep the file's own name and code page; another
    // name would be a "save as", which no command asks for.
    if (request && request->FileName) return 0;
    return model_.control(::ECTL_SAVEFILE, nullptr);
}

void Far3Editor::record(int first, const std::vector<EditorModelLine> &old, int count)
{
    if (depth_ == 0 || steps_.empty()) steps_.emplace_back();
    steps_.back().push_back(Change{first, count, old});
}

std::intptr_t Far3Editor::undoRedo(far3::EDITOR_UNDOREDO_COMMANDS command)
{
    switch (command) {
    case far3::EUR_BEGIN:
        if (depth_++ == 0) steps_.emplace_back();
        return TRUE;
    case far3::EUR_END:
        if (depth_ == 0) return 0;
        if (--depth_ == 0 && steps_.back().empty()) steps_.pop_back();  // nothing inside: dropped
        return TRUE;
    case far3::EUR_UNDO: undo(); return TRUE;
    default: return 0;  // redo is not emulated
    }
}

void Far3Editor::undo()
{
    // A group still open is not a step yet; the newest whole one goes.
    if (depth_ > 0 || steps_.empty()) return;
    const Step step = std::move(steps_.back());
    steps_.pop_back();
    lastWrite_ = {};
    for (auto change = step.rbegin(); change != step.rend(); ++change) {
        auto &lines = model_.lines;
        const auto first = static_cast<std::size_t>(change->first);
        if (static_cast<std::size_t>(change->count) == change->old.size()) {
            // A line rewritten: put its text back in place, without moving the rest.
            for (std::size_t i = 0; i < change->old.size(); ++i) {
                lines[first + i] = change->old[i];
                changed(far3::ECTYPE_CHANGED, change->first + static_cast<int>(i));
            }
        } else {
            for (int i = 0; i < change->count; ++i) {
                lines.erase(first);
                changed(far3::ECTYPE_DELETED, change->first);
            }
            for (std::size_t i = 0; i < change->old.size(); ++i) {
                lines.insert(first + i, change->old[i]);
                changed(far3::ECTYPE_ADDED, change->first + static_cast<int>(i));
            }
        }
        model_.curLine = change->first;
    }
    // A line added at the end and taken back leaves the cursor on the last line.
    const int last = static_cast<int>(model_.lines.size()) - 1;
    if (model_.curLine > last) model_.curLine = last;
    if (!model_.selections.empty()) model_.selectNone();
    handedOut_.clear();
}

void Far3Editor::changed(far3::EDITOR_CHANGETYPE type, int line)
{
    if (subscribed_ && report_) report_(type, line);
}

void Far3Editor::changedBehind(far3::EDITOR_CHANGETYPE type, int line,
                               std::vector<EditorModelLine> old)
{
    handedOut_.clear();
    lastWrite_ = {};
    const int count = type == far3::ECTYPE_DELETED ? 0 : 1;
    if (depth_ == 0) steps_.emplace_back();
    steps_.back().push_back(Change{line, count, std::move(old)});
    changed(type, line);
}

void Far3Editor::replaced(int before)
{
    // Undo records of the old lines would name lines that are not there.
    handedOut_.clear();
    steps_.clear();
    lastWrite_ = {};
    const int after = static_cast<int>(model_.lines.size());
    for (int i = 0; i < std::min(before, after); ++i) changed(far3::ECTYPE_CHANGED, i);
    for (int i = before; i < after; ++i) changed(far3::ECTYPE_ADDED, i);
    for (int i = before - 1; i >= after; --i) changed(far3::ECTYPE_DELETED, i);
}
