// One editor window of the emulated FAR: its lines, cursor, block and the ECTL
// commands, answering as a real FAR 1.75 editor does.
#pragma once

#include "../src/platform/far.h"
#include "line_table.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

enum class CodePage { Oem, Ansi };  // ansi: the file in Windows-1251, OEM is 866

class EditorModel {
public:
    explicit EditorModel(int id);
    EditorModel(EditorModel &&) = default;
    EditorModel &operator=(EditorModel &&) = default;

    int id;
    std::string fileName;  // what ECTL_GETINFO reports
    std::string savePath;  // where ECTL_SAVEFILE writes; empty: nowhere (the save is still counted)
    std::string defaultEol = "\r\n";  // the file's usual mark, for null marks and saving
    LineTable lines{EditorModelLine{}};
    int curLine = 0, curPos = 0, topLine = 0, leftPos = 0;
    bool overtype = false;
    bool locked = false;  // FAR 3's Ctrl+L: the text takes no edit
    // The text area ECTL_GETINFO reports: an 80x25 console less the title line and
    // the key bar, as FAR counts WindowSizeY.
    int windowWidth = 80, windowHeight = 23;
    int blockType = 0;       // 0 none, 1 stream, 2 column
    int blockStartLine = 0;  // what FAR reports when there is no block
    struct Selection {
        int start = -1, end = 0;
    };
    std::vector<Selection> selections;  // one per line while a block is set, else empty
    // A column block's left and right edges, in screen columns as FAR keeps them:
    // each line's part is where those columns fall in it.
    int columnLeft = 0, columnRight = 0;
    CodePage codePage = CodePage::Oem;
    int saves = 0;
    // FAR 1.7x's "just modified" mark: the text changed since the editor was last
    // drawn; the drawing reports it with EEREDRAW_CHANGE and clears it.
    bool textChanged = false;
    std::string savedBytes;  // what the last save wrote
    int tabSize = 8;

    // The buffer becomes these lines, each with mark eol but the last.
    void setLines(const std::vector<std::string> &texts, const std::string &eol = "\r\n");
    // Loads a file's bytes, keeping each line's own mark.
    void loadBytes(std::string_view bytes);
    // The file as saving writes it: a line without a mark that is not the last
    // gets the file's usual one.
    std::string bytes() const;

    void setCursor(int line, int pos);  // CurTabPos follows by tab expansion
    int tabPos() const;
    // Screen column of position pos of line, and back (tabs expanded; past the
    // end one column per position).
    int posToTab(int line, int pos) const;
    int tabToPos(int line, int tab) const;

    void selectStream(int l1, int p1, int l2, int p2);
    void selectColumn(int l1, int left, int l2, int right);  // screen columns
    void selectNone();
    Selection selection(int line) const;

    std::vector<std::string> texts() const;

    // Changes made behind the plugin's back (another plugin, a macro, the user),
    // as FAR's editor makes them: a removed last line is emptied, not removed.
    // The host reports them to the plugin.
    void replaceLine(int line, std::string text);
    void insertLine(int line, std::string text);  // before line; the line count appends
    void removeLine(int line);

    // Whether control() knows the command; the host reports the others.
    static bool emulates(int command);
    // EditorControl on this editor; returns what FAR returns. ECTL_REDRAW is
    // counted by the host, which sees all editors.
    int control(int command, void *param);

private:
    int getString(EditorGetString *request);
    int setString(const EditorSetString *request);
    int insertString();
    int deleteString();
    int insertText(const char *text);
    int getInfo(EditorInfo *info) const;
    int setPosition(const EditorSetPosition *position);
    int convert(EditorConvertText *text, bool toOem) const;
    int saveFile();

    // Every change of the lines ends the life of the texts handed out.
    void linesChanged();
    void breakLine();

    // The texts handed out by ECTL_GETSTRING since the lines last changed, by
    // line number: exact-size copies, so a reader that looks for a terminator
    // reads past the allocation. Only lines actually read have one, so ending
    // them costs what was handed out, not the size of the file.
    struct HandedOut {
        std::unique_ptr<char[]> text;
        std::size_t length = 0;
    };
    std::unordered_map<int, HandedOut> handedOut_;
};
