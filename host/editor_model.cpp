// The emulated editor: its buffer and the ECTL commands with the answers a real
// FAR 1.75 editor gives.
#include "editor_model.h"

#include "codepages.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace {

// Marks are handed out as FAR does: terminated, in storage that outlives the call.
const char *markPointer(const std::string &eol)
{
    if (eol == "\r\n") return "\r\n";
    if (eol == "\n") return "\n";
    if (eol == "\r") return "\r";
    return "";
}

// A mark the plugin passes, read no further than its first unknown byte.
std::string normalMark(const char *eol)
{
    // The second character is read only after a '\r', so a terminated one-character mark is not
    // read past its end. "\r\r\n" gives "\r", and an unknown mark gives "".
    if (eol[0] == '\r') return eol[1] == '\n' ? "\r\n" : "\r";
    if (eol[0] == '\n') return "\n";
    return "";
}

}  // namespace

EditorModel::EditorModel(int id) : id(id) {}

// The cursor is not reset here: linesChanged() pulls curLine back if the new text is shorter,
// while curPos and the scroll position stay as they were.
void EditorModel::setLines(const std::vector<std::string> &texts, const std::string &eol)
{
    lines.clear();
    for (const std::string &text : texts) lines.push_back({text, eol});
    // The buffer must hold at least one line: the next statement takes lines.back(), and the
    // cursor code indexes lines[curLine] without a check.
    if (lines.empty()) lines.push_back({});
    lines.back().eol.clear();
    defaultEol = eol;
    selectNone();
    linesChanged();
}

// "a\r\nb\n" becomes three lines: "a" with "\r\n", "b" with "\n" and an empty one without a mark;
// defaultEol becomes "\r\n", the first mark met.
void EditorModel::loadBytes(std::string_view bytes)
{
    lines.clear();
    std::string firstMark;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        // A CR directly before an LF forms one mark with it, so "\r\r\n" holds two marks, "\r" and
        // "\r\n".
        std::size_t markLength =
            bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
        std::string mark(bytes.substr(i, markLength));
        if (firstMark.empty()) firstMark = mark;
        lines.push_back({std::string(bytes.substr(start, i - start)), mark});
        // The loop's own ++i steps over the mark's last byte, so only the extra byte of a two-byte
        // mark is skipped here.
        i += markLength - 1;
        start = i + 1;
    }
    // What follows the last mark is added even when empty. Empty input thus still gives one line,
    // and bytes() returns a freshly loaded file unchanged.
    lines.push_back({std::string(bytes.substr(start)), ""});
    defaultEol = firstMark.empty() ? "\r\n" : firstMark;
    selectNone();
    linesChanged();
}

std::string EditorModel::bytes() const
{
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i].text;
        const bool last = i + 1 == lines.size();
        out += lines[i].eol.empty() && !last ? defaultEol : lines[i].eol;
    }
    return out;
}

// Nothing is checked: line must be an existing index, since tabPos() uses it directly, but pos may
// lie past the end of the text.
void EditorModel::setCursor(int line, int pos)
{
    curLine = line;
    curPos = pos;
}

int EditorModel::tabPos() const { return posToTab(curLine, curPos); }

// With tabSize 8 and the text "a\tb", position 1 is column 1 and position 2 is column 8. Position
// 5 is two past the end, so it is column 9 + 2 = 11.
int EditorModel::posToTab(int line, int pos) const
{
    const std::string &text = lines[line].text;
    int column = 0;
    const int inText = std::min<int>(pos, static_cast<int>(text.size()));
    for (int i = 0; i < inText; ++i)
        column = text[i] == '\t' ? (column / tabSize + 1) * tabSize : column + 1;
    return column + (pos - inText);
}

int EditorModel::tabToPos(int line, int tab) const
{
    const std::string &text = lines[line].text;
    int column = 0;
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        const int next = text[i] == '\t' ? (column / tabSize + 1) * tabSize : column + 1;
        // A column inside a tab's span yields the tab itself: in "a\tb" with tabSize 8, columns 1
        // to 7 all give position 1. Converting back therefore gives column 1, not the column asked
        // for.
        if (tab < next) return i;
        column = next;
    }
    return static_cast<int>(text.size()) + (tab - column);
}

void EditorModel::selectStream(int l1, int p1, int l2, int p2)
{
    selections.assign(lines.size(), Selection{});
    for (int i = l1; i <= l2; ++i) selections[i] = {i == l1 ? p1 : 0, i == l2 ? p2 : -1};
    blockType = 1;
    blockStartLine = l1;
}

void EditorModel::selectColumn(int l1, int left, int l2, int right)
{
    selections.assign(lines.size(), Selection{});
    for (int i = l1; i <= l2; ++i) selections[i] = {0, 0};  // in the block; read by columns
    columnLeft = left;
    columnRight = right;
    blockType = 2;
    blockStartLine = l1;
}

void EditorModel::selectNone()
{
    selections.clear();
    blockType = 0;
    blockStartLine = 0;
}

EditorModel::Selection EditorModel::selection(int line) const
{
    // Without a block the vector is empty, so this check also answers that case, with the default
    // start of -1.
    if (line < 0 || line >= static_cast<int>(selections.size())) return {};
    // Column edges are turned into positions at the time of asking, so they follow later edits of
    // the line. With tabSize 8, columns 2 to 6 of "a\tb" both fall in the tab and give the empty
    // range {1, 1}.
    if (blockType == 2 && selections[line].start != -1)
        return {tabToPos(line, columnLeft), tabToPos(line, columnRight)};
    return selections[line];
}

std::vector<std::string> EditorModel::texts() const
{
    std::vector<std::string> out;
    for (const EditorModelLine &line : lines) out.push_back(line.text);
    return out;
}

// The line keeps its mark; only the text is exchanged.
void EditorModel::replaceLine(int line, std::string text)
{
    lines[static_cast<std::size_t>(line)].text = std::move(text);
    linesChanged();
}

void EditorModel::insertLine(int line, std::string text)
{
    const auto at = static_cast<std::size_t>(line);
    if (at == lines.size()) {
        // A new last line: the line before it gains the file's mark.
        lines[at - 1].eol = defaultEol;
        lines.insert(at, EditorModelLine{std::move(text), ""});
    } else {
        // The new line takes the mark of the line it pushes down. If that is a last line without a
        // mark, it takes the file's usual one, as it now has a line after it.
        lines.insert(at, EditorModelLine{std::move(text),
                                         lines[at].eol.empty() ? defaultEol : lines[at].eol});
    }
    if (!selections.empty()) selections.insert(selections.begin() + line, Selection{});
    // A cursor on or below the insertion point moves down with its text.
    if (curLine >= line) ++curLine;
    linesChanged();
}

void EditorModel::removeLine(int line)
{
    const auto at = static_cast<std::size_t>(line);
    if (at + 1 < lines.size()) {
        lines.erase(at);
        if (!selections.empty()) selections.erase(selections.begin() + line);
        // A cursor on the removed line keeps its number and so lands on the line that moves up.
        if (curLine > line) --curLine;
    } else {
        lines[at].text.clear();
    }
    linesChanged();
}

// Keep this list in step with the switch in control(): a command listed here without a case there
// would just answer 0, which looks like a refusal.
bool EditorModel::emulates(int command)
{
    switch (command) {
    case ECTL_GETSTRING:
    case ECTL_SETSTRING:
    case ECTL_INSERTSTRING:
    case ECTL_DELETESTRING:
    case ECTL_INSERTTEXT:
    case ECTL_GETINFO:
    case ECTL_SETPOSITION:
    case ECTL_REDRAW:
    case ECTL_EDITORTOOEM:
    case ECTL_OEMTOEDITOR:
    case ECTL_SAVEFILE: return true;
    default: return false;
    }
}

// Null records are turned away here, because the handlers dereference their argument without
// checking it.
int EditorModel::control(int command, void *param)
{
    switch (command) {
    case ECTL_GETSTRING: return param ? getString(static_cast<EditorGetString *>(param)) : 0;
    case ECTL_SETSTRING: return param ? setString(static_cast<const EditorSetString *>(param)) : 0;
    case ECTL_INSERTSTRING: return insertString();  // an indent request is not honoured
    case ECTL_DELETESTRING: return deleteString();
    case ECTL_INSERTTEXT: return param ? insertText(static_cast<const char *>(param)) : 0;
    case ECTL_GETINFO: return param ? getInfo(static_cast<EditorInfo *>(param)) : 0;
    case ECTL_SETPOSITION:
        return param ? setPosition(static_cast<const EditorSetPosition *>(param)) : 0;
    case ECTL_REDRAW: return TRUE;
    case ECTL_EDITORTOOEM:
        return param ? convert(static_cast<EditorConvertText *>(param), true) : 0;
    case ECTL_OEMTOEDITOR:
        return param ? convert(static_cast<EditorConvertText *>(param), false) : 0;
    case ECTL_SAVEFILE:
        return saveFile();  // a record, if any, would name another file: saved as the current one
    default: return 0;
    }
}

int EditorModel::getString(EditorGetString *request)
{
    // Only -1 stands for the cursor line; other negative numbers fail the range check below.
    const int number = request->StringNumber == -1 ? curLine : request->StringNumber;
    if (number < 0 || number >= static_cast<int>(lines.size())) return FALSE;
    const EditorModelLine &line = lines[number];
    HandedOut &slot = handedOut_[number];
    // An unchanged line keeps its buffer, so reading it again returns the same pointer. The bytes
    // are compared because lines is public and can be altered without linesChanged(). An empty
    // line gets a zero-size allocation, whose pointer is not null.
    if (!slot.text || slot.length != line.text.size() ||
        std::memcmp(slot.text.get(), line.text.data(), slot.length) != 0) {
        slot.text = std::make_unique<char[]>(line.text.size());
        slot.length = line.text.size();
        std::memcpy(slot.text.get(), line.text.data(), slot.length);
    }
    request->StringText = slot.text.get();
    request->StringEOL = markPointer(line.eol);
    request->StringLength = static_cast<int>(line.text.size());
    const Selection s = selection(number);
    request->SelStart = s.start;
    request->SelEnd = s.end;
    return TRUE;
}

int EditorModel::setString(const EditorSetString *request)
{
    const int number = request->StringNumber == -1 ? curLine : request->StringNumber;
    if (number < 0 || number >= static_cast<int>(lines.size())) return FALSE;
    // A null text is accepted with length 0 and empties the line.
    if (request->StringLength < 0 || (request->StringLength > 0 && !request->StringText))
        return FALSE;
    // Copied before anything is freed: the text may be one this editor handed out.
    std::string text(request->StringText ? request->StringText : "",
                     static_cast<std::size_t>(request->StringLength));
    // A null mark means the file's usual one, whereas an empty string leaves the line without a
    // mark.
    std::string mark = request->StringEOL ? normalMark(request->StringEOL) : defaultEol;
    lines[number] = {std::move(text), std::move(mark)};
    linesChanged();
    return TRUE;
}

// Splits the cursor line and puts the cursor at the start of the lower part. It does not call
// linesChanged(); its callers do, so insertText() can break many lines and end the handed-out
// texts once.
void EditorModel::breakLine()
{
    EditorModelLine &line = lines[curLine];
    std::string lower;
    if (curPos < static_cast<int>(line.text.size())) {
        lower = line.text.substr(curPos);
        line.text.resize(curPos);
    }
    // Both halves carry the old mark: "abcd" with "\r\n", split at 2, gives "ab" and "cd", each
    // with "\r\n". The new element is built before the insertion, so line.eol is read while the
    // reference still holds. A cursor past the end gives an empty lower line and no padding.
    lines.insert(curLine + 1, EditorModelLine{std::move(lower), line.eol});
    if (!selections.empty()) selections.insert(selections.begin() + curLine + 1, Selection{});
    ++curLine;
    curPos = 0;
}

int EditorModel::insertString()
{
    breakLine();
    linesChanged();
    return TRUE;
}

int EditorModel::deleteString()
{
    // The cursor keeps its line number and column on the line that moves up. The last line is only
    // emptied, so the buffer does not run out of lines.
    if (curLine + 1 < static_cast<int>(lines.size())) {
        lines.erase(curLine);
        if (!selections.empty()) selections.erase(selections.begin() + curLine);
    } else {
        lines[curLine].text.clear();
        curPos = 0;
    }
    linesChanged();
    return TRUE;
}

int EditorModel::insertText(const char *text)
{
    for (const char *p = text; *p; ++p) {
        if (*p == '\n') {  // FAR takes a newline in the text as Enter
            breakLine();
            continue;
        }
        const char c = keyedChar(*p);  // a byte 0x80 and above does not arrive as itself
        // Fetched anew for each character, since breakLine() moves the cursor to another line and
        // changes the table.
        std::string &line = lines[curLine].text;
        // Typing past the end fills the gap with spaces: with "ab" and the cursor at 5, three are
        // added before the character goes in at 5.
        if (curPos > static_cast<int>(line.size())) line.resize(curPos, ' ');
        if (overtype && curPos < static_cast<int>(line.size()))
            line[curPos] = c;
        else
            line.insert(line.begin() + curPos, c);
        ++curPos;
    }
    linesChanged();
    return TRUE;
}

int EditorModel::getInfo(EditorInfo *info) const
{
    *info = EditorInfo{};
    info->EditorID = id;
    // The pointer leads into this object's own string, so it holds only until fileName is changed
    // or the editor goes away.
    info->FileName = fileName.c_str();
    info->WindowSizeX = windowWidth;
    info->WindowSizeY = windowHeight;
    info->TotalLines = static_cast<int>(lines.size());
    info->CurLine = curLine;
    info->CurPos = curPos;
    info->CurTabPos = tabPos();
    info->TopScreenLine = topLine;
    info->LeftPos = leftPos;
    info->Overtype = overtype ? 1 : 0;
    info->BlockType = blockType;
    info->BlockStartLine = blockStartLine;
    info->AnsiMode = codePage == CodePage::Ansi ? 1 : 0;
    info->TableNum = -1;
    info->TabSize = tabSize;
    info->BookMarkCount = 10;
    return TRUE;
}

int EditorModel::setPosition(const EditorSetPosition *position)
{
    // Fields copied out: the record is packed, so no reference may bind to them.
    const EditorSetPosition p = *position;
    const int last = static_cast<int>(lines.size()) - 1;
    // The line is set before the column because CurTabPos is converted with the tabs of the new
    // line. Negative fields leave their value alone, and CurTabPos wins when CurPos is given too.
    if (p.CurLine >= 0) curLine = std::min(p.CurLine, last);
    if (p.CurTabPos >= 0)
        curPos = tabToPos(curLine, p.CurTabPos);
    else if (p.CurPos >= 0)
        curPos = p.CurPos;
    if (p.TopScreenLine >= 0) topLine = std::min(p.TopScreenLine, last);
    if (p.LeftPos >= 0) leftPos = p.LeftPos;
    if (p.Overtype >= 0) overtype = p.Overtype != 0;
    return TRUE;
}

int EditorModel::convert(EditorConvertText *text, bool toOem) const
{
    if (text->TextLength < 0 || (text->TextLength > 0 && !text->Text)) return FALSE;
    // The text of an OEM file needs no conversion, so it succeeds untouched, but only after the
    // record has passed the check above.
    if (codePage == CodePage::Oem) return TRUE;
    const auto length = static_cast<std::size_t>(text->TextLength);
    if (toOem)
        ansiToOem(text->Text, length);
    else
        oemToAnsi(text->Text, length);
    return TRUE;
}

int EditorModel::saveFile()
{
    ++saves;
    savedBytes = bytes();
    if (savePath.empty()) return TRUE;
    // If the file cannot be opened, the write does nothing and the stream's state gives FALSE;
    // saves and savedBytes have been updated by then all the same.
    std::ofstream out(savePath, std::ios::binary | std::ios::trunc);
    out.write(savedBytes.data(), static_cast<std::streamsize>(savedBytes.size()));
    return out ? TRUE : FALSE;
}

// To be called after a change of lines. Pointers given out by getString() are dead afterwards, so
// input that may come from one has to be copied first.
void EditorModel::linesChanged()
{
    textChanged = true;
    // A fresh table: clearing keeps the buckets a long read walk grew.
    std::unordered_map<int, HandedOut>().swap(handedOut_);
    // Only the line number is pulled back; curPos may stay past the end of its new line.
    if (curLine >= static_cast<int>(lines.size())) curLine = static_cast<int>(lines.size()) - 1;
}
