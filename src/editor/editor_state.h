// The editor's window as the plugin sees it: where the cursor stands, how far
// the file and the window reach, and the block. The plugin's own record of it.
#pragma once

// A cursor and scroll position to set; a field left at -1 keeps the editor's own.
struct EditorPosition {
    int curLine = -1;
    int curPos = -1;     // a column in the line's characters
    int curTabPos = -1;  // a screen column, tabs expanded (used when curPos is -1)
    int topScreenLine = -1;
    int leftPos = -1;
    int overtype = -1;  // 0: insert, 1: overtype
};

enum class BlockType { None, Stream, Column };

struct EditorState {
    int editorId = -1;
    int totalLines = 0;
    int curLine = 0;
    int curPos = 0;
    int curTabPos = 0;
    int topScreenLine = 0;
    int leftPos = 0;
    int overtype = 0;
    int windowSizeY = 0;  // the window's height in lines
    BlockType blockType = BlockType::None;
    int blockStartLine = 0;

    bool hasBlock() const { return blockType != BlockType::None; }
};
