// One editor window of the emulated FAR: its lines, cursor, block and the ECTL
// commands, answering as a real FAR 1.75 editor does.
#pragma once

#include "../src/platform/far.h"

#include <memory>
#include <string>
#include <vector>

enum class CodePage { Oem, Ansi };  // ansi: the file in Windows-1251, OEM is 866

struct EditorModelLine {
    std::string text;
    std::string eol;  // "\r\n", "\n", "\r" or "" (the last line)
};

class EditorModel {
public:
    explicit EditorModel(int id);

    int id;
    std::string fileName;  // where ECTL_SAVEFILE writes; empty: nowhere
    std::vector<EditorModelLine> lines{EditorModelLine{}};
    int curLine = 0, curPos = 0, topLine = 0, leftPos = 0;
    bool overtype = false;
    int windowWidth = 80, windowHeight = 25;
    int blockType = 0;       // 0 none, 1 stream, 2 column
    int blockStartLine = -1;
    struct Selection { int start = -1, end = 0; };
    std::vector<Selection> selections;  // per line while a block is set
    CodePage codePage = CodePage::Oem;
    int saves = 0;
    int tabSize = 8;

    // The buffer becomes these lines, each with mark eol but the last.
    void setLines(const std::vector<std::string> &texts, const std::string &eol = "\r\n");
    // Loads a file's bytes, keeping each line's own mark.
    void loadBytes(const std::string &bytes);
    void setCursor(int line, int pos);  // CurTabPos follows by tab expansion
    int tabPos() const;
    void selectStream(int l1, int p1, int l2, int p2);
    void selectColumn(int l1, int p1, int l2, int p2);
    void selectNone();

    std::vector<std::string> texts() const;

    // EditorControl on this editor; returns what FAR returns.
    int control(int command, void *param);

private:
    // The text handed out by ECTL_GETSTRING: an exact-size copy, so a reader
    // that looks for a terminator reads past the allocation.
    std::unique_ptr<char[]> handedOut_;
};
