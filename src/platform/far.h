// The FAR Manager 1.70 plugin interface (ANSI, 32-bit), declared from what the
// plugin uses. The Windows build holds every record to its 32-bit layout below.
#pragma once

#include "platform.h"  // before pack(2): INPUT_RECORD must keep the system's layout

#include <cstddef>

#pragma pack(push, 2)

// ModuleName's length, and so part of the binary layout: 4 bytes of StructSize plus these 260 put
// ModuleNumber at offset 264.
enum { NM = 260 };

// The plain menu item, 140 bytes in an array. FARAPIMENU steps by this size unless FMENU_USEEXT is
// among its flags.
struct FarMenuItem {
    char Text[128];
    int Selected;
    int Checked;
    int Separator;
};

// The extended item is 144 bytes, four more than FarMenuItem, so an array of these passed without
// FMENU_USEEXT would be misread from the start.
struct FarMenuItemEx {
    DWORD Flags;
    // MIF_USETEXTPTR in Flags tells which member counts: TextPtr when it is set, the 128 bytes in
    // place otherwise.
    union {
        char Text[128];
        const char *TextPtr;
    } Text;
    DWORD AccelKey;
    DWORD Reserved;
    DWORD UserData;
};

struct FarList;

// One control of a dialog. FAR takes an array of these and numbers the controls by their index,
// which is why runDialog has to shift the result when it puts the frame first. The records are
// read back after the dialog closes, so they must outlive the call.
struct FarDialogItem {
    int Type;
    int X1, Y1, X2, Y2;
    int Focus;
    // These members share four bytes, so an item has one of them at a time: a mask set on a check
    // box would overwrite its state. Type and Flags decide which is read.
    union {
        int Selected;
        const char *History;
        const char *Mask;
        FarList *ListItems;
        int ListPos;
        CHAR_INFO *VBuf;
    };
    DWORD Flags;
    int DefaultButton;
    union {
        // Holds 511 bytes of text and a NUL. The host need not leave a terminator, so readers
        // bound their search by the field's size.
        char Data[512];
        // Lies over the start of Data and is valid only with DIF_VAREDIT. Writing to Data on such
        // an item would overwrite the pointer.
        struct {
            DWORD PtrFlags;
            // The buffer's capacity, not the text's length: for a text of 600 bytes record() gives
            // 600 + 512 = 1112, and textOf searches no further than that for the NUL.
            int PtrLength;
            char *PtrData;
            char PtrTail[1];
        } Ptr;
    };
};

// Filled by ECTL_GETINFO. Callers zero it first, so a failed command leaves zeros and a null
// FileName rather than stray values.
struct EditorInfo {
    int EditorID;
    const char *FileName;
    int WindowSizeX;
    int WindowSizeY;
    int TotalLines;
    int CurLine;
    int CurPos;
    int CurTabPos;
    int TopScreenLine;
    int LeftPos;
    int Overtype;
    // A raw number: blockTypeOf takes 1 as a stream block, 2 as a column block and anything else
    // as none.
    int BlockType;
    int BlockStartLine;
    int AnsiMode;
    int TableNum;
    DWORD Options;
    int TabSize;
    int BookMarkCount;
    DWORD CurState;
    DWORD Reserved[6];
};

// StringNumber is the request and the other fields are the answer. A StringNumber of -1 asks for
// the cursor's line, which spares FAR the walk through its line list.
struct EditorGetString {
    int StringNumber;
    const char *StringText;
    const char *StringEOL;
    int StringLength;
    int SelStart;
    int SelEnd;
};

// The same first four fields as EditorGetString, but here the caller fills them. The length is
// explicit, so writeLine can pass text that has no terminator.
struct EditorSetString {
    int StringNumber;
    const char *StringText;
    const char *StringEOL;
    int StringLength;
};

// In FAR's interface -1 leaves a setting as it is, while 0 is a real line or column, so a zeroed
// record is a request to move.
struct EditorSetPosition {
    int CurLine;
    int CurPos;
    int CurTabPos;
    int TopScreenLine;
    int LeftPos;
    int Overtype;
};

// The text is converted in place, within TextLength bytes: convert() hands over its string's own
// storage, which cannot grow during the call.
struct EditorConvertText {
    char *Text;
    int TextLength;
};

// WINAPI is stdcall on 32-bit Windows, where the called function clears the stack, so the
// parameters must match exactly. Param2 often carries an address, which fits in a long only while
// pointers have 32 bits.
typedef long(WINAPI *FARWINDOWPROC)(HANDLE hDlg, int Msg, int Param1, long Param2);

// Item is typed for the plain record, so an array of FarMenuItemEx needs a cast as well as
// FMENU_USEEXT, and the compiler cannot tell when the two disagree.
typedef int(WINAPI *FARAPIMENU)(int PluginNumber, int X, int Y, int MaxHeight, DWORD Flags,
                                const char *Title, const char *Bottom, const char *HelpTopic,
                                const int *BreakKeys, int *BreakCode, const FarMenuItem *Item,
                                int ItemsNumber);
// With X1 and Y1 of -1 FAR centres the dialog and takes X2 and Y2 as its width and height. The
// result is the index of the item that closed it, or -1 when it was cancelled.
typedef int(WINAPI *FARAPIDIALOG)(int PluginNumber, int X1, int Y1, int X2, int Y2,
                                  const char *HelpTopic, FarDialogItem *Item, int ItemsNumber);
typedef int(WINAPI *FARAPIDIALOGEX)(int PluginNumber, int X1, int Y1, int X2, int Y2,
                                    const char *HelpTopic, FarDialogItem *Item, int ItemsNumber,
                                    DWORD Reserved, DWORD Flags, FARWINDOWPROC DlgProc, long Param);
typedef int(WINAPI *FARAPIMESSAGE)(int PluginNumber, DWORD Flags, const char *HelpTopic,
                                   const char *const *Items, int ItemsNumber, int ButtonsNumber);
typedef const char *(WINAPI *FARAPIGETMSG)(int PluginNumber, int MsgId);
typedef int(WINAPI *FARAPIINPUTBOX)(const char *Title, const char *SubTitle,
                                    const char *HistoryName, const char *SrcText, char *DestText,
                                    int DestLength, const char *HelpTopic, DWORD Flags);
// Param is untyped, so nothing checks that a command gets its own record: ECTL_GETSTRING needs an
// EditorGetString, ECTL_SETPOSITION an EditorSetPosition. Commands on the cursor's line, such as
// ECTL_DELETESTRING, are given null.
typedef int(WINAPI *FARAPIEDITORCONTROL)(int Command, void *Param);
typedef long(WINAPI *FARAPISENDDLGMESSAGE)(HANDLE hDlg, int Msg, int Param1, long Param2);
// dialogProcedure ends every message here, so FAR's own handling still takes place after the
// plugin's.
typedef long(WINAPI *FARAPIDEFDLGPROC)(HANDLE hDlg, int Msg, int Param1, long Param2);
// Services the plugin never calls keep their slot with an opaque pointer type.
typedef void(WINAPI *FARAPIUNUSED)();

// FAR finds each service by its offset, so the order and the unused slots matter: dropping one
// would make every later call go through the wrong pointer.
struct PluginStartupInfo {
    int StructSize;
    char ModuleName[NM];
    int ModuleNumber;
    const char *RootKey;
    FARAPIMENU Menu;
    FARAPIDIALOG Dialog;
    FARAPIMESSAGE Message;
    FARAPIGETMSG GetMsg;
    FARAPIUNUSED Control;
    FARAPIUNUSED SaveScreen;
    FARAPIUNUSED RestoreScreen;
    FARAPIUNUSED GetDirList;
    FARAPIUNUSED GetPluginDirList;
    FARAPIUNUSED FreeDirList;
    FARAPIUNUSED Viewer;
    FARAPIUNUSED Editor;
    FARAPIUNUSED CmpName;
    FARAPIUNUSED CharTable;
    FARAPIUNUSED Text;
    FARAPIEDITORCONTROL EditorControl;
    void *FSF;
    FARAPIUNUSED ShowHelp;
    FARAPIUNUSED AdvControl;
    FARAPIINPUTBOX InputBox;
    FARAPIDIALOGEX DialogEx;
    FARAPISENDDLGMESSAGE SendDlgMessage;
    FARAPIDEFDLGPROC DefDlgProc;
    DWORD Reserved;
    FARAPIUNUSED ViewerControl;
};

// Each list of strings goes with a count of its own, since the arrays carry no end mark.
struct PluginInfo {
    int StructSize;
    DWORD Flags;
    const char *const *DiskMenuStrings;
    int *DiskMenuNumbers;
    int DiskMenuStringsNumber;
    const char *const *PluginMenuStrings;
    int PluginMenuStringsNumber;
    const char *const *PluginConfigStrings;
    int PluginConfigStringsNumber;
    const char *CommandPrefix;
    DWORD SysID;  // what FAR 1.75's callplugin finds the plugin by; FAR 1.70's Reserved
};

#pragma pack(pop)

// The values are the numbers FAR expects and select which record Param points to.
enum EDITOR_CONTROL_COMMANDS {
    ECTL_GETSTRING = 0,
    ECTL_SETSTRING = 1,
    ECTL_INSERTSTRING = 2,
    ECTL_DELETESTRING = 3,
    ECTL_DELETECHAR = 4,
    ECTL_INSERTTEXT = 5,
    ECTL_GETINFO = 6,
    ECTL_SETPOSITION = 7,
    ECTL_SELECT = 8,
    ECTL_REDRAW = 9,
    ECTL_EDITORTOOEM = 10,
    ECTL_OEMTOEDITOR = 11,
    ECTL_TABTOREAL = 12,
    ECTL_REALTOTAB = 13,
    ECTL_EXPANDTABS = 14,
    ECTL_SETTITLE = 15,
    ECTL_READINPUT = 16,
    ECTL_PROCESSINPUT = 17,
    ECTL_ADDCOLOR = 18,
    ECTL_GETCOLOR = 19,
    ECTL_SAVEFILE = 20,
    ECTL_QUIT = 21,
};

enum EDITOR_EVENTS { EE_READ = 0, EE_SAVE = 1, EE_REDRAW = 2, EE_CLOSE = 3 };

// EE_REDRAW's Param: EEREDRAW_CHANGE when the text changed since the last drawing.
enum EDITOR_REDRAW { EEREDRAW_ALL = 0, EEREDRAW_CHANGE = 1, EEREDRAW_LINE = 2 };

enum PLUGIN_FLAGS { PF_DISABLEPANELS = 2, PF_EDITOR = 4 };

enum MENU_FLAGS { FMENU_WRAPMODE = 2, FMENU_USEEXT = 0x20 };

// The underlying type is DWORD because MIF_USETEXTPTR is the top bit, which a 32-bit int cannot
// hold as a positive value.
enum MENUITEMFLAGS : DWORD {
    MIF_SELECTED = 0x10000,
    MIF_CHECKED = 0x20000,
    MIF_SEPARATOR = 0x40000,
    MIF_DISABLE = 0x80000,
    MIF_USETEXTPTR = 0x80000000u,
};

enum MESSAGE_FLAGS : DWORD { FMSG_WARNING = 1, FMSG_MB_OK = 0x10000 };

enum INPUTBOXFLAGS : DWORD { FIB_ENABLEEMPTY = 1 };

// FAR 3 kept these numbers of FAR 1.7x's item types, CHECKBOX 8 among them.
enum DIALOG_ITEM_TYPES {
    DI_TEXT = 0,
    DI_DOUBLEBOX = 3,
    DI_EDIT = 4,
    DI_FIXEDIT = 6,
    DI_BUTTON = 7,
    DI_CHECKBOX = 8,
};

enum DIALOG_ITEM_FLAGS : DWORD {
    DIF_VAREDIT = 0x10000,  // an edit item whose text lives in Ptr, a buffer the plugin owns
    DIF_EDITOR = 0x20000,
    // Lets a button report DN_BTNCLICK while the dialog stays up.
    DIF_BTNNOCLOSE = 0x40000,
    // Makes FAR read the union's Mask member, so the flag and the pointer are set together.
    DIF_MASKEDIT = 0x400000,
    DIF_DISABLE = 0x80000000u,
};

// DM_ messages are sent to a dialog through SendDlgMessage; DN_ ones arrive at the dialog
// procedure.
enum FARMESSAGES {
    DM_GETTEXTPTR = 21,
    DM_SETTEXTPTR = 22,
    DN_BTNCLICK = 0x1001,
    // Param2 is the address of the edited item's FarDialogItem, from which dialogProcedure reads
    // the new text.
    DN_EDITCHANGE = 0x1007,
    DN_INITDIALOG = 0x100C,
};

enum OPENPLUGIN_OPENFROM {
    OPEN_DISKMENU = 0,
    OPEN_PLUGINSMENU = 1,
    OPEN_FINDLIST = 2,
    OPEN_SHORTCUT = 3,
    OPEN_COMMANDLINE = 4,
    // A macro call from the editor arrives as 0x10000 | 5 = 0x10005, or from FAR 3's wrapper as
    // 0x10000 | 3 = 0x10003. Without the high bit 3 means OPEN_SHORTCUT, so that bit has to be
    // looked at before the low number.
    OPEN_EDITOR = 5,
    OPEN_VIEWER = 6,
    // FAR 1.75's callplugin, OR-ed with the window it runs in (OPEN_EDITOR);
    // FAR 3's wrapper for 1.7x plugins ORs it with FAR 3's area number instead.
    OPEN_FROMMACRO = 0x10000,
};
// FAR 3's number for the editor area, which its wrapper passes with OPEN_FROMMACRO.
inline constexpr int FAR3_MACROAREA_EDITOR = 3;

// The console event types the editor hands to ProcessEditorInput; the high
// bit marks an event FAR made up itself.
enum { KEY_EVENT_FAR = 0x8001 };

#if defined(_WIN32) && !defined(_WIN64)
// Fails if the system header is first included under pack(2): the padding after the 2-byte
// EventType would go, putting Event at 2 and the size at 18.
static_assert(sizeof(INPUT_RECORD) == 20 && offsetof(INPUT_RECORD, Event) == 4);
static_assert(offsetof(KEY_EVENT_RECORD, wVirtualKeyCode) == 6);
static_assert(offsetof(KEY_EVENT_RECORD, wVirtualScanCode) == 8);
static_assert(offsetof(KEY_EVENT_RECORD, uChar) == 10);
static_assert(offsetof(KEY_EVENT_RECORD, dwControlKeyState) == 12);
static_assert(offsetof(MOUSE_EVENT_RECORD, dwControlKeyState) == 8);  // 12 in the INPUT_RECORD
static_assert(sizeof(KEY_EVENT_RECORD) == 16 && offsetof(KEY_EVENT_RECORD, wRepeatCount) == 4);
static_assert(offsetof(MOUSE_EVENT_RECORD, dwButtonState) == 4);
static_assert(offsetof(MOUSE_EVENT_RECORD, dwEventFlags) == 12);

// 4 + 260 + 4 bytes, then 26 slots of 4 bytes: 268 + 104 = 372. A slot lost or added shows here,
// two swapped ones only in the offsets below.
static_assert(sizeof(PluginStartupInfo) == 372);
static_assert(offsetof(PluginStartupInfo, ModuleName) == 4);
static_assert(offsetof(PluginStartupInfo, ModuleNumber) == 264);
static_assert(offsetof(PluginStartupInfo, RootKey) == 268);
static_assert(offsetof(PluginStartupInfo, Menu) == 272);
static_assert(offsetof(PluginStartupInfo, Dialog) == 276);
static_assert(offsetof(PluginStartupInfo, Message) == 280);
static_assert(offsetof(PluginStartupInfo, GetMsg) == 284);
static_assert(offsetof(PluginStartupInfo, EditorControl) == 332);
static_assert(offsetof(PluginStartupInfo, FSF) == 336);
static_assert(offsetof(PluginStartupInfo, ShowHelp) == 340);
static_assert(offsetof(PluginStartupInfo, AdvControl) == 344);
static_assert(offsetof(PluginStartupInfo, InputBox) == 348);
static_assert(offsetof(PluginStartupInfo, DialogEx) == 352);
static_assert(offsetof(PluginStartupInfo, SendDlgMessage) == 356);
static_assert(offsetof(PluginStartupInfo, DefDlgProc) == 360);
static_assert(offsetof(PluginStartupInfo, Reserved) == 364);
static_assert(offsetof(PluginStartupInfo, ViewerControl) == 368);

static_assert(sizeof(PluginInfo) == 44);
static_assert(offsetof(PluginInfo, Flags) == 4);
static_assert(offsetof(PluginInfo, PluginMenuStrings) == 20);
static_assert(offsetof(PluginInfo, PluginMenuStringsNumber) == 24);
static_assert(offsetof(PluginInfo, PluginConfigStrings) == 28);
static_assert(offsetof(PluginInfo, PluginConfigStringsNumber) == 32);
static_assert(offsetof(PluginInfo, SysID) == 40);

static_assert(sizeof(FarMenuItem) == 140);
static_assert(offsetof(FarMenuItem, Selected) == 128);
static_assert(offsetof(FarMenuItem, Checked) == 132);
static_assert(offsetof(FarMenuItem, Separator) == 136);

static_assert(sizeof(FarMenuItemEx) == 144);
static_assert(offsetof(FarMenuItemEx, Text) == 4);
static_assert(offsetof(FarMenuItemEx, AccelKey) == 132);
static_assert(offsetof(FarMenuItemEx, Reserved) == 136);
static_assert(offsetof(FarMenuItemEx, UserData) == 140);

// 36 bytes before the text and 512 of text make 548. Ptr is far smaller than Data, so it does not
// affect the size.
static_assert(sizeof(FarDialogItem) == 548);
static_assert(offsetof(FarDialogItem, X1) == 4 && offsetof(FarDialogItem, Y2) == 16);
static_assert(offsetof(FarDialogItem, Focus) == 20);
static_assert(offsetof(FarDialogItem, Selected) == 24);
static_assert(offsetof(FarDialogItem, Flags) == 28);
static_assert(offsetof(FarDialogItem, DefaultButton) == 32);
static_assert(offsetof(FarDialogItem, Data) == 36);

// 25 fields of 4 bytes, the six reserved ones included; FAR writes the full record, so a shorter
// one would let it write past the end.
static_assert(sizeof(EditorInfo) == 100);
static_assert(offsetof(EditorInfo, FileName) == 4);
static_assert(offsetof(EditorInfo, WindowSizeX) == 8);
static_assert(offsetof(EditorInfo, WindowSizeY) == 12);
static_assert(offsetof(EditorInfo, TotalLines) == 16);
static_assert(offsetof(EditorInfo, CurLine) == 20);
static_assert(offsetof(EditorInfo, CurPos) == 24);
static_assert(offsetof(EditorInfo, CurTabPos) == 28);
static_assert(offsetof(EditorInfo, TopScreenLine) == 32);
static_assert(offsetof(EditorInfo, Overtype) == 40);
static_assert(offsetof(EditorInfo, BlockType) == 44);
static_assert(offsetof(EditorInfo, BlockStartLine) == 48);
static_assert(offsetof(EditorInfo, AnsiMode) == 52);
static_assert(offsetof(EditorInfo, TableNum) == 56);
static_assert(offsetof(EditorInfo, TabSize) == 64);
static_assert(offsetof(EditorInfo, BookMarkCount) == 68);
static_assert(offsetof(EditorInfo, CurState) == 72);
static_assert(offsetof(EditorInfo, Reserved) == 76);

static_assert(sizeof(EditorGetString) == 24);
static_assert(offsetof(EditorGetString, StringLength) == 12);
static_assert(offsetof(EditorGetString, SelStart) == 16);
static_assert(offsetof(EditorGetString, SelEnd) == 20);
static_assert(offsetof(EditorGetString, StringText) == 4 && offsetof(EditorGetString, StringEOL) == 8);
static_assert(sizeof(EditorSetString) == 16);
static_assert(offsetof(EditorSetString, StringEOL) == 8 && offsetof(EditorSetString, StringLength) == 12);
static_assert(sizeof(EditorSetPosition) == 24);
static_assert(offsetof(EditorSetPosition, TopScreenLine) == 12);
static_assert(offsetof(EditorSetPosition, Overtype) == 20);
static_assert(sizeof(EditorConvertText) == 8);
#endif
