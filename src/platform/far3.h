// The FAR Manager 3.0 plugin interface (Unicode; x86 and x64), declared from what the
// plugin uses. Everything sits in namespace far3, since its records and constants share
// their names (and not their numbers) with the FAR 1.70 ones. The Windows builds hold
// every record to its x86 or x64 layout, chosen by pointer size, at the end of this file.
#pragma once

#include "far3_char.h"
#include "platform.h"

#include <cstddef>
#include <cstdint>

namespace far3 {

// Every flags type is 64-bit, 8-byte aligned inside records on x86 too.
using PLUGIN_FLAGS = std::uint64_t;
using FARMENUFLAGS = std::uint64_t;
using MENUITEMFLAGS = std::uint64_t;
using FARMESSAGEFLAGS = std::uint64_t;
using INPUTBOXFLAGS = std::uint64_t;
using FARDIALOGITEMFLAGS = std::uint64_t;
using FARDIALOGFLAGS = std::uint64_t;

// The stage closes VersionInfo as an int-sized value; the layout checks below count on it taking
// four bytes.
enum VERSION_STAGE { VS_RELEASE = 0, VS_PRIVATE = 5 };

// Five four-byte members and no pointer: 20 bytes with 4-byte alignment on x86 and x64 alike. That
// alignment lets GlobalInfo hold two of these back to back, at 8 and 28 on x64, with no gap.
struct VersionInfo {
    DWORD Major;
    DWORD Minor;
    DWORD Revision;
    DWORD Build;
    VERSION_STAGE Stage;
};

// The interface version the published header of build 3.0.6727 states.
inline constexpr VersionInfo kInterfaceVersion{3, 0, 0, 6682, VS_PRIVATE};

// ---- Exports' records

struct GlobalInfo {
    // StructSize tells the reader of a record which layout the writer was built with, so whoever
    // fills a record sets it to the sizeof of that record before handing it over.
    std::size_t StructSize;
    // The oldest FAR the plugin accepts; the Version after it is the plugin's own.
    VersionInfo MinFarVersion;
    VersionInfo Version;
    GUID Guid;
    const FarChar *Title;
    const FarChar *Description;
    const FarChar *Author;
    void *Instance;
};

// Guids and Strings run in parallel, Count entries each. FAR reports a choice by its GUID, not by
// its index, so reordering one array without the other ties a string to the wrong command.
struct PluginMenuItem {
    const GUID *Guids;
    const FarChar *const *Strings;
    std::size_t Count;
};

struct PluginInfo {
    std::size_t StructSize;
    PLUGIN_FLAGS Flags;
    PluginMenuItem DiskMenu;
    PluginMenuItem PluginMenu;
    PluginMenuItem PluginConfig;
    const FarChar *CommandPrefix;
    void *Instance;
};

enum OPENFROM { OPEN_PLUGINSMENU = 1, OPEN_EDITOR = 5, OPEN_FROMMACRO = 11 };

struct OpenInfo {
    std::size_t StructSize;
    OPENFROM OpenFrom;
    const GUID *Guid;
    // What Data holds depends on OpenFrom, so test that first: with OPEN_FROMMACRO it is the
    // address of an OpenMacroInfo, carried as an integer and cast back.
    std::intptr_t Data;
    void *Instance;
};

// A value a macro hands over (Plugin.Call's arguments): a Lua number comes as
// FMVT_DOUBLE, a string as FMVT_STRING, a boolean as FMVT_BOOLEAN.
enum FARMACROVARTYPE {
    FMVT_UNKNOWN = 0,
    FMVT_INTEGER = 1,
    FMVT_STRING = 2,
    FMVT_DOUBLE = 3,
    FMVT_BOOLEAN = 4,
    FMVT_NIL = 7,
};

// A tagged union: Type says which member of Value may be read. A Lua 5 arrives as FMVT_DOUBLE with
// Double 5.0, so code that wants a whole number has to convert it, not read Integer.
struct FarMacroValue {
    FARMACROVARTYPE Type;
    union {
        long long Integer;
        // Eight bytes wide like Integer, so a boolean is read by comparing this with zero.
        long long Boolean;
        double Double;
        const FarChar *String;
        void *Pointer;
        struct {
            void *Data;
            std::size_t Size;
        } Binary;
        // The type may name itself here because only a pointer to it is stored; the nested values
        // lie elsewhere.
        struct {
            FarMacroValue *Values;
            std::size_t Count;
        } Array;
    } Value;
};

// The arguments of one macro call: Values points at Count consecutive entries. Check Count before
// indexing, since the macro decides how many it passes.
struct OpenMacroInfo {
    std::size_t StructSize;
    std::size_t Count;
    FarMacroValue *Values;
};

struct ProcessEditorInputInfo {
    std::size_t StructSize;
    // The input record is held by value, not by pointer: its 20 bytes end at 28 on x64, and
    // Instance moves up to 32 for its alignment.
    INPUT_RECORD Rec;
    void *Instance;
};

struct ProcessEditorEventInfo {
    std::size_t StructSize;
    // One of EDITOR_EVENTS, and it decides how Param is read: for EE_CHANGE it points at an
    // EditorChange.
    std::intptr_t Event;
    void *Param;
    std::intptr_t EditorID;
    void *Instance;
};

enum FARSYNCHROEVENTS { SE_COMMONSYNCHRO = 0 };

struct ProcessSynchroEventInfo {
    std::size_t StructSize;
    std::intptr_t Event;
    // The pointer given as Param2 with ACTL_SYNCHRO comes back here in FAR's main thread, so what
    // it points at must live until the event arrives.
    void *Param;
    void *Instance;
};

struct ExitInfo {
    std::size_t StructSize;
    void *Instance;
};

// ConfigureW's: the chosen PluginConfig item's GUID (or a menu item's, or none).
struct ConfigureInfo {
    std::size_t StructSize;
    const GUID *Guid;
    void *Instance;
};

// ---- Settings that last (SettingsControl): one database per plugin

enum FAR_SETTINGS_CONTROL_COMMANDS {
    // SCTL_CREATE yields the handle that the other commands take as their first argument, and
    // SCTL_FREE ends it. The record behind Param2 changes with the command.
    SCTL_CREATE = 0,
    SCTL_FREE = 1,
    SCTL_SET = 2,
    SCTL_GET = 3,
    SCTL_ENUM = 4,
    SCTL_DELETE = 5,
    SCTL_CREATESUBKEY = 6,
    SCTL_OPENSUBKEY = 7,
};
// Roaming settings belong to the user's profile, local ones to this machine; a value stored in one
// is not found by asking the other.
enum FARSETTINGS_LOCATION { PSL_ROAMING = 0, PSL_LOCAL = 1 };
enum FARSETTINGSTYPES { FST_UNKNOWN = 0, FST_SUBKEY = 1, FST_QWORD = 2, FST_STRING = 3, FST_DATA = 4 };

// Goes both ways: the caller sets StructSize and the plugin's Guid, and FAR writes Handle when
// SCTL_CREATE succeeds.
struct FarSettingsCreate {
    std::size_t StructSize;
    GUID Guid;
    HANDLE Handle;
};

struct FarSettingsItem {
    std::size_t StructSize;
    std::size_t Root;  // 0: the plugin's own key
    const FarChar *Name;
    FARSETTINGSTYPES Type;
    // Type picks the member: Number for FST_QWORD, String for FST_STRING, Data for FST_DATA. The
    // 64-bit Number also gives the union 8-byte alignment on x86.
    union {
        std::uint64_t Number;
        const FarChar *String;
        struct {
            std::size_t Size;
            const void *Data;
        } Data;
    } Value;
};

// Names a value or a subkey under Root without carrying its content, as deleting a value or
// opening a subkey needs; Value is that name.
struct FarSettingsValue {
    std::size_t StructSize;
    std::size_t Root;
    const FarChar *Value;
};

// ---- The editor

struct EditorInfo {
    std::size_t StructSize;
    std::intptr_t EditorID;
    std::intptr_t WindowSizeX;
    std::intptr_t WindowSizeY;
    std::intptr_t TotalLines;
    std::intptr_t CurLine;
    std::intptr_t CurPos;
    // CurPos counts characters and CurTabPos screen columns, both from 0. With a tab size of 8,
    // the place just after a leading tab is CurPos 1 but CurTabPos 8, so the two can't be swapped
    // on lines with tabs.
    std::intptr_t CurTabPos;
    std::intptr_t TopScreenLine;
    std::intptr_t LeftPos;
    std::intptr_t Overtype;
    std::intptr_t BlockType;
    std::intptr_t BlockStartLine;
    std::uintptr_t Options;
    std::intptr_t TabSize;
    std::size_t BookmarkCount;
    std::size_t SessionBookmarkCount;
    // A mask of EDITOR_CURRENTSTATE bits, tested with & and not with ==: a modified and locked
    // text gives 1 + 4 = 5.
    std::uintptr_t CurState;
    std::uintptr_t CodePage;
    RECT WindowArea;
    RECT ClientArea;
};

// StringText points into FAR's storage of the line and is counted by StringLength.
struct EditorGetString {
    std::size_t StructSize;
    // The line asked for, counted from 0; -1 stands for the line the cursor is on.
    std::intptr_t StringNumber;
    std::intptr_t StringLength;
    const FarChar *StringText;
    const FarChar *StringEOL;
    // -1 when nothing in the line is selected. SelEnd is the position after the last selected
    // character, or -1 when the selection runs on past the line's end, so SelEnd - SelStart is a
    // length only when neither is -1.
    std::intptr_t SelStart;
    std::intptr_t SelEnd;
};

struct EditorSetString {
    std::size_t StructSize;
    std::intptr_t StringNumber;
    // Counts the characters of StringText without the line ending, which goes separately through
    // StringEOL; the text therefore needs no terminator at that point.
    std::intptr_t StringLength;
    const FarChar *StringText;
    const FarChar *StringEOL;
};

// A field set to -1 leaves that part of the position as it is. Zero is a real line or column, so a
// zero-filled record would move the cursor and the view to the start.
struct EditorSetPosition {
    std::size_t StructSize;
    std::intptr_t CurLine;
    std::intptr_t CurPos;
    std::intptr_t CurTabPos;
    std::intptr_t TopScreenLine;
    std::intptr_t LeftPos;
    std::intptr_t Overtype;
};

// EUR_BEGIN and EUR_END bracket a group of edits that one undo then takes back together; each
// begin needs its end, also on the paths that fail.
enum EDITOR_UNDOREDO_COMMANDS { EUR_BEGIN = 0, EUR_END = 1, EUR_UNDO = 2, EUR_REDO = 3 };

struct EditorUndoRedo {
    std::size_t StructSize;
    EDITOR_UNDOREDO_COMMANDS Command;
};

struct EditorSelect {
    std::size_t StructSize;
    // One of EDITOR_BLOCK_TYPES; BTYPE_NONE removes the selection, and the other fields then carry
    // no meaning.
    std::intptr_t BlockType;
    std::intptr_t BlockStartLine;
    std::intptr_t BlockStartPos;
    std::intptr_t BlockWidth;
    // Counted in lines, with the first included: a block within one line has height 1.
    std::intptr_t BlockHeight;
};

struct EditorSaveFile {
    std::size_t StructSize;
    const FarChar *FileName;
    const FarChar *FileEOL;
    std::uintptr_t CodePage;
};

// EE_CHANGE goes to plugins that subscribed for that editor, and PluginId says which plugin asks.
// Unsubscribing uses the same record.
struct EditorSubscribeChangeEvent {
    std::size_t StructSize;
    GUID PluginId;
};

enum EDITOR_CHANGETYPE { ECTYPE_CHANGED = 0, ECTYPE_ADDED = 1, ECTYPE_DELETED = 2 };

// What Param points at during EE_CHANGE. StringNumber is the line touched; an added or deleted
// line shifts the numbers of those after it, so numbers remembered earlier have to be adjusted.
struct EditorChange {
    std::size_t StructSize;
    EDITOR_CHANGETYPE Type;
    std::intptr_t StringNumber;
};

// ---- Menus and dialogs

struct FarKey {
    // The 2-byte key code is followed by two bytes of padding, so the control state sits at 4 and
    // the record takes 8 bytes on both builds.
    WORD VirtualKeyCode;
    DWORD ControlKeyState;
};

struct FarMenuItem {
    MENUITEMFLAGS Flags;
    const FarChar *Text;
    FarKey AccelKey;
    std::intptr_t UserData;
    std::intptr_t Reserved[2];
};

// Declared but not defined: FarDialogItem stores only pointers to them, so their layout isn't
// needed here.
struct FarList;
struct FAR_CHAR_INFO;

struct FarDialogItem {
    int Type;  // FARDIALOGITEMTYPES
    std::intptr_t X1, Y1, X2, Y2;
    // Which member counts depends on Type; a check box uses Selected. The members share one
    // pointer-sized slot, so writing one overwrites the others, and brace initialization sets
    // Selected, the first.
    union {
        std::intptr_t Selected;
        FarList *ListItems;
        FAR_CHAR_INFO *VBuf;
        std::intptr_t Reserved0;
    };
    const FarChar *History;
    const FarChar *Mask;
    FARDIALOGITEMFLAGS Flags;
    const FarChar *Data;
    std::size_t MaxLength;  // 0 is unlimited; the terminator is not counted
    std::intptr_t UserData;
    std::intptr_t Reserved[2];
};

struct FarDialogItemData {
    std::size_t StructSize;
    // Counts characters without the terminator, so the buffer at PtrData needs one more: for
    // PtrLength 10 it holds 11 FarChars.
    std::size_t PtrLength;
    FarChar *PtrData;
};

// The caller sets StructSize before sending DM_GETDIALOGINFO and FAR fills in the rest. Id tells
// one dialog from another, Owner the plugin it belongs to.
struct DialogInfo {
    std::size_t StructSize;
    GUID Id;
    GUID Owner;
};

// ---- Host services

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
    ECTL_SETTITLE = 13,
    ECTL_SAVEFILE = 18,
    ECTL_QUIT = 19,
    ECTL_SETPARAM = 22,
    ECTL_DELETEBLOCK = 25,
    ECTL_UNDOREDO = 32,
    ECTL_GETFILENAME = 33,
    ECTL_SUBSCRIBECHANGEEVENT = 36,
    ECTL_UNSUBSCRIBECHANGEEVENT = 37,
};

// Asks FAR to call the plugin back with a synchro event in its main thread, which is how work done
// in another thread reaches the editor or a dialog.
enum ADVANCED_CONTROL_COMMANDS { ACTL_SYNCHRO = 20 };

// MacroControl: the area a macro runs in, asked by a plugin the macro called.
enum FAR_MACRO_CONTROL_COMMANDS { MCTL_GETAREA = 6 };
enum FARMACROAREA { MACROAREA_SHELL = 1, MACROAREA_VIEWER = 2, MACROAREA_EDITOR = 3 };

using FARWINDOWPROC = std::intptr_t(WINAPI *)(HANDLE hDlg, std::intptr_t Msg, std::intptr_t Param1,
                                              void *Param2);

using FARAPIMENU = std::intptr_t(WINAPI *)(const GUID *PluginId, const GUID *Id, std::intptr_t X,
                                           std::intptr_t Y, std::intptr_t MaxHeight,
                                           FARMENUFLAGS Flags, const FarChar *Title,
                                           const FarChar *Bottom, const FarChar *HelpTopic,
                                           const FarKey *BreakKeys, std::intptr_t *BreakCode,
                                           const FarMenuItem *Item, std::size_t ItemsNumber);
using FARAPIMESSAGE = std::intptr_t(WINAPI *)(const GUID *PluginId, const GUID *Id,
                                              FARMESSAGEFLAGS Flags, const FarChar *HelpTopic,
                                              const FarChar *const *Items, std::size_t ItemsNumber,
                                              std::intptr_t ButtonsNumber);
using FARAPIGETMSG = const FarChar *(WINAPI *)(const GUID *PluginId, std::intptr_t MsgId);
// DestSize counts FarChars including the terminator.
using FARAPIINPUTBOX = std::intptr_t(WINAPI *)(const GUID *PluginId, const GUID *Id,
                                               const FarChar *Title, const FarChar *SubTitle,
                                               const FarChar *HistoryName, const FarChar *SrcText,
                                               FarChar *DestText, std::size_t DestSize,
                                               const FarChar *HelpTopic, INPUTBOXFLAGS Flags);
// Id is read unconditionally: never null.
using FARAPIDIALOGINIT = HANDLE(WINAPI *)(const GUID *PluginId, const GUID *Id, std::intptr_t X1,
                                          std::intptr_t Y1, std::intptr_t X2, std::intptr_t Y2,
                                          const FarChar *HelpTopic, const FarDialogItem *Item,
                                          std::size_t ItemsNumber, std::intptr_t Reserved,
                                          FARDIALOGFLAGS Flags, FARWINDOWPROC DlgProc, void *Param);
using FARAPIDIALOGRUN = std::intptr_t(WINAPI *)(HANDLE hDlg);
using FARAPIDIALOGFREE = void(WINAPI *)(HANDLE hDlg);
using FARAPISENDDLGMESSAGE = std::intptr_t(WINAPI *)(HANDLE hDlg, std::intptr_t Msg,
                                                     std::intptr_t Param1, void *Param2);
using FARAPIDEFDLGPROC = FARAPISENDDLGMESSAGE;
using FARAPIEDITORCONTROL = std::intptr_t(WINAPI *)(std::intptr_t EditorID,
                                                    EDITOR_CONTROL_COMMANDS Command,
                                                    std::intptr_t Param1, void *Param2);
// Callable from any thread (ACTL_SYNCHRO); returns at once.
using FARAPIADVCONTROL = std::intptr_t(WINAPI *)(const GUID *PluginId,
                                                 ADVANCED_CONTROL_COMMANDS Command,
                                                 std::intptr_t Param1, void *Param2);
using FARAPISETTINGSCONTROL = std::intptr_t(WINAPI *)(HANDLE hHandle,
                                                      FAR_SETTINGS_CONTROL_COMMANDS Command,
                                                      std::intptr_t Param1, void *Param2);
using FARAPIMACROCONTROL = std::intptr_t(WINAPI *)(const GUID *PluginId,
                                                   FAR_MACRO_CONTROL_COMMANDS Command,
                                                   std::intptr_t Param1, void *Param2);
// Services the plugin never calls keep their slot with an opaque pointer type.
using FARAPIUNUSED = void(WINAPI *)();

// The plugin copies the record FAR hands over, and this one behind its FSF pointer, but
// calls none of its functions: fifty pointer-sized slots.
struct FarStandardFunctions {
    std::size_t StructSize;
    // With StructSize before them these make the fifty slots: 50 × 4 = 200 bytes on x86 and 50 × 8
    // = 400 on x64, as checked below.
    FARAPIUNUSED Unused[49];
};

// Every member is one pointer wide, so a service is found purely by its place. Dropping an unused
// slot would make each later call go through the wrong pointer: without PanelControl,
// EditorControl would move from slot 15 to 14.
struct PluginStartupInfo {
    std::size_t StructSize;
    const FarChar *ModuleName;  // the DLL's full path, valid while the plugin is loaded
    FARAPIMENU Menu;
    FARAPIMESSAGE Message;
    FARAPIGETMSG GetMsg;
    FARAPIUNUSED PanelControl;
    FARAPIUNUSED SaveScreen;
    FARAPIUNUSED RestoreScreen;
    FARAPIUNUSED GetDirList;
    FARAPIUNUSED GetPluginDirList;
    FARAPIUNUSED FreeDirList;
    FARAPIUNUSED FreePluginDirList;
    FARAPIUNUSED Viewer;
    FARAPIUNUSED Editor;
    FARAPIUNUSED Text;
    FARAPIEDITORCONTROL EditorControl;
    // Assigning the outer record copies only this pointer; to keep the table itself, copy it as
    // well and point FSF at the copy.
    FarStandardFunctions *FSF;
    FARAPIUNUSED ShowHelp;
    FARAPIADVCONTROL AdvControl;
    FARAPIINPUTBOX InputBox;
    FARAPIUNUSED ColorDialog;
    FARAPIDIALOGINIT DialogInit;
    FARAPIDIALOGRUN DialogRun;
    FARAPIDIALOGFREE DialogFree;
    FARAPISENDDLGMESSAGE SendDlgMessage;
    FARAPIDEFDLGPROC DefDlgProc;
    FARAPIUNUSED ViewerControl;
    FARAPIUNUSED PluginsControl;
    FARAPIUNUSED FileFilterControl;
    FARAPIUNUSED RegExpControl;
    FARAPIMACROCONTROL MacroControl;
    FARAPISETTINGSCONTROL SettingsControl;
    void *Private;
    void *Instance;
    FARAPIUNUSED FreeScreen;
};

// ---- Constants

// EditorControl's editor: the topmost editor window, also under a plugin dialog.
inline constexpr std::intptr_t CURRENT_EDITOR = -1;
// EditorSaveFile.CodePage: keep the editor's own.
inline constexpr std::uintptr_t CP_DEFAULT = static_cast<std::uintptr_t>(-1);

// Values 4 and 5 are skipped, so the numbers are explicit. EE_CHANGE reports a single line, while
// EE_REDRAW says only that the editor is about to be drawn.
enum EDITOR_EVENTS {
    EE_READ = 0,
    EE_SAVE = 1,
    EE_REDRAW = 2,
    EE_CLOSE = 3,
    EE_GOTFOCUS = 6,
    EE_KILLFOCUS = 7,
    EE_CHANGE = 8,
};
inline constexpr std::intptr_t EEREDRAW_ALL = 0;

// Alternatives, compared with ==; the states on the next line are separate bits and may be set
// together.
enum EDITOR_BLOCK_TYPES { BTYPE_NONE = 0, BTYPE_STREAM = 1, BTYPE_COLUMN = 2 };
enum EDITOR_CURRENTSTATE { ECSTATE_MODIFIED = 1, ECSTATE_SAVED = 2, ECSTATE_LOCKED = 4 };

// Selects which editor setting ECTL_SETPARAM changes. These are numbers from a list, not bits, so
// two settings take two calls.
enum EDITOR_SETPARAMETER_TYPES {
    ESPT_TABSIZE = 0,
    ESPT_EXPANDTABS = 1,
    ESPT_AUTOINDENT = 2,
    ESPT_CURSORBEYONDEOL = 3,
    ESPT_CODEPAGE = 5,
    ESPT_LOCKMODE = 7,
};

// Bits for PluginInfo.Flags, joined with |: PF_EDITOR with PF_DISABLEPANELS gives 0x6, a plugin
// offered in the editor and left out of the panels' menu.
inline constexpr PLUGIN_FLAGS PF_PRELOAD = 0x1;
inline constexpr PLUGIN_FLAGS PF_DISABLEPANELS = 0x2;
inline constexpr PLUGIN_FLAGS PF_EDITOR = 0x4;

// The low 16 bits of an item's flags may hold its check mark character.
inline constexpr MENUITEMFLAGS MIF_SELECTED = 0x10000;
// A custom mark goes with this bit: MIF_CHECKED | 0x2022 is 0x22022, an item checked with a
// bullet. With the low 16 bits zero FAR draws its usual check mark.
inline constexpr MENUITEMFLAGS MIF_CHECKED = 0x20000;
inline constexpr MENUITEMFLAGS MIF_SEPARATOR = 0x40000;
inline constexpr MENUITEMFLAGS MIF_DISABLE = 0x80000;
inline constexpr MENUITEMFLAGS MIF_GRAYED = 0x100000;
inline constexpr MENUITEMFLAGS MIF_HIDDEN = 0x200000;

// Without it, an ampersand in an item's text marks the hot key and is not drawn.
inline constexpr FARMENUFLAGS FMENU_SHOWAMPERSAND = 0x1;
inline constexpr FARMENUFLAGS FMENU_WRAPMODE = 0x2;
inline constexpr FARMENUFLAGS FMENU_AUTOHIGHLIGHT = 0x4;

inline constexpr FARMESSAGEFLAGS FMSG_WARNING = 0x1;
// Makes FAR add the text of the last system error, so no other system call should come between the
// failure and the message.
inline constexpr FARMESSAGEFLAGS FMSG_ERRORTYPE = 0x2;
inline constexpr FARMESSAGEFLAGS FMSG_LEFTALIGN = 0x8;
// Changes what Items means: it is then a single string with its lines parted by newlines, cast to
// the array type, not an array of strings.
inline constexpr FARMESSAGEFLAGS FMSG_ALLINONE = 0x10;
// The FMSG_MB_ values ask FAR for a ready set of buttons: choose one, and pass no button lines or
// button count of your own.
inline constexpr FARMESSAGEFLAGS FMSG_MB_OK = 0x10000;
inline constexpr FARMESSAGEFLAGS FMSG_MB_OKCANCEL = 0x20000;
inline constexpr FARMESSAGEFLAGS FMSG_MB_YESNO = 0x40000;

// Without this bit, Enter on an empty line counts as a cancel, so an empty answer can't be told
// from none.
inline constexpr INPUTBOXFLAGS FIB_ENABLEEMPTY = 0x1;
inline constexpr INPUTBOXFLAGS FIB_PASSWORD = 0x2;
inline constexpr INPUTBOXFLAGS FIB_NOUSELASTHISTORY = 0x8;
inline constexpr INPUTBOXFLAGS FIB_BUTTONS = 0x10;
inline constexpr INPUTBOXFLAGS FIB_NOAMPERSAND = 0x20;

// The numbers skip values, so they are spelled out; FarDialogItem.Type takes one of them, and they
// are not bits to be joined.
enum FARDIALOGITEMTYPES {
    DI_TEXT = 0,
    DI_SINGLEBOX = 2,
    DI_DOUBLEBOX = 3,
    DI_EDIT = 4,
    DI_FIXEDIT = 6,
    DI_BUTTON = 7,
    DI_CHECKBOX = 8,
};

// DIF_HISTORY (edit lines) and DIF_BTNNOCLOSE (buttons) share a bit.
inline constexpr FARDIALOGITEMFLAGS DIF_CENTERGROUP = 0x4000;
inline constexpr FARDIALOGITEMFLAGS DIF_SEPARATOR = 0x10000;
inline constexpr FARDIALOGITEMFLAGS DIF_EDITOR = 0x20000;
inline constexpr FARDIALOGITEMFLAGS DIF_HISTORY = 0x40000;
inline constexpr FARDIALOGITEMFLAGS DIF_BTNNOCLOSE = 0x40000;
inline constexpr FARDIALOGITEMFLAGS DIF_USELASTHISTORY = 0x200000;
inline constexpr FARDIALOGITEMFLAGS DIF_MASKEDIT = 0x400000;
inline constexpr FARDIALOGITEMFLAGS DIF_READONLY = 0x20000000;
// A hex literal too large for int becomes unsigned, so this widens to 64 bits with the upper half
// zero; a signed value would set those bits too and switch on the flags below.
inline constexpr FARDIALOGITEMFLAGS DIF_DISABLE = 0x80000000;
// This and DIF_FOCUS lie above bit 31, so item flags must stay in 64-bit variables throughout: cut
// to a DWORD, 0x100000000 becomes 0 and the button silently stops being the default.
inline constexpr FARDIALOGITEMFLAGS DIF_DEFAULTBUTTON = 0x100000000;
inline constexpr FARDIALOGITEMFLAGS DIF_FOCUS = 0x200000000;

inline constexpr FARDIALOGFLAGS FDLG_WARNING = 0x1;
inline constexpr FARDIALOGFLAGS FDLG_SMALLDIALOG = 0x2;

// The DM_ values are requests the plugin sends through SendDlgMessage; the DN_ values, from 0x1001
// up, are notices FAR passes to the dialog procedure. One Msg parameter carries both, so the
// ranges must not meet.
enum FARMESSAGE {
    DM_CLOSE = 1,
    DM_ENABLE = 2,
    DM_GETTEXT = 7,
    DM_SETFOCUS = 13,
    DM_REDRAW = 14,
    DM_SETTEXT = 15,
    DM_GETFOCUS = 18,
    // Takes a terminated string directly in Param2, where DM_SETTEXT takes a FarDialogItemData
    // with a counted length.
    DM_SETTEXTPTR = 22,
    DM_GETCHECK = 25,
    // Returns a pointer to the dialog's own text without copying, so copy it before anything
    // changes that item or frees the dialog.
    DM_GETCONSTTEXTPTR = 63,
    DM_GETDIALOGINFO = 66,

    DN_BTNCLICK = 0x1001,
    DN_EDITCHANGE = 0x1007,
    DN_INITDIALOG = 0x100C,
    // Param2 points at an INPUT_RECORD, keyboard or mouse; check its EventType before reading
    // either event.
    DN_CONTROLINPUT = 0x1014,
    // Returning zero keeps the dialog open, so entries can be checked here before it closes.
    DN_CLOSE = 0x1015,
};

}  // namespace far3

#if defined(_WIN32)
namespace far3::layout {
// The number FAR's records have on this build's bitness.
constexpr std::size_t at(std::size_t x86, std::size_t x64)
{
    // Pointer size is known while compiling, so the choice can stand inside static_assert: at(76,
    // 96) is 96 on x64.
    return sizeof(void *) == 8 ? x64 : x86;
}
}  // namespace far3::layout

// Kept as written: the formatter would cut the "::" of the message in two.
// clang-format off
#  define FAR3_SIZE(Record, x86, x64) \
    static_assert(sizeof(far3::Record) == far3::layout::at(x86, x64), #Record)
// A wrong offset stops the build and names its place, such as "GlobalInfo::Guid". Field may also
// be a path into nested members, as Value.Data.Data is further down.
#  define FAR3_OFFSET(Record, Field, x86, x64)                               \
    static_assert(offsetof(far3::Record, Field) == far3::layout::at(x86, x64), \
                  #Record "::" #Field)
// clang-format on

static_assert(sizeof(INPUT_RECORD) == 20 && offsetof(INPUT_RECORD, Event) == 4);
// These records hold no pointers, so one number serves both builds: a 2-byte event type, 2 bytes
// of padding and a 16-byte event make 20.
static_assert(sizeof(KEY_EVENT_RECORD) == 16 && sizeof(MOUSE_EVENT_RECORD) == 16);
static_assert(offsetof(KEY_EVENT_RECORD, wRepeatCount) == 4);
static_assert(offsetof(KEY_EVENT_RECORD, wVirtualKeyCode) == 6);
static_assert(offsetof(KEY_EVENT_RECORD, wVirtualScanCode) == 8);
static_assert(offsetof(KEY_EVENT_RECORD, uChar) == 10);
static_assert(offsetof(KEY_EVENT_RECORD, dwControlKeyState) == 12);
// The mouse position, two 2-byte coordinates, fills the first four bytes.
static_assert(offsetof(MOUSE_EVENT_RECORD, dwButtonState) == 4);
static_assert(offsetof(MOUSE_EVENT_RECORD, dwControlKeyState) == 8);
static_assert(offsetof(MOUSE_EVENT_RECORD, dwEventFlags) == 12);
static_assert(sizeof(GUID) == 16 && sizeof(RECT) == 16);
// Also proves that the enum Stage takes four bytes, since the four DWORDs before it make 16.
static_assert(sizeof(far3::VersionInfo) == 20);

// Thirty-five slots: 35 × 4 = 140 and 35 × 8 = 280. A slot's offset is its index times the pointer
// size, so EditorControl, index 15, lies at 60 or 120.
FAR3_SIZE(PluginStartupInfo, 140, 280);
FAR3_OFFSET(PluginStartupInfo, ModuleName, 4, 8);
FAR3_OFFSET(PluginStartupInfo, Menu, 8, 16);
FAR3_OFFSET(PluginStartupInfo, Message, 12, 24);
FAR3_OFFSET(PluginStartupInfo, GetMsg, 16, 32);
FAR3_OFFSET(PluginStartupInfo, EditorControl, 60, 120);
FAR3_OFFSET(PluginStartupInfo, FSF, 64, 128);
FAR3_OFFSET(PluginStartupInfo, ShowHelp, 68, 136);
FAR3_OFFSET(PluginStartupInfo, AdvControl, 72, 144);
FAR3_OFFSET(PluginStartupInfo, InputBox, 76, 152);
FAR3_OFFSET(PluginStartupInfo, ColorDialog, 80, 160);
FAR3_OFFSET(PluginStartupInfo, DialogInit, 84, 168);
FAR3_OFFSET(PluginStartupInfo, DialogRun, 88, 176);
FAR3_OFFSET(PluginStartupInfo, DialogFree, 92, 184);
FAR3_OFFSET(PluginStartupInfo, SendDlgMessage, 96, 192);
FAR3_OFFSET(PluginStartupInfo, DefDlgProc, 100, 200);
// The last slot, index 34: with the size it shows that nothing was lost or added between
// DefDlgProc and the end.
FAR3_OFFSET(PluginStartupInfo, FreeScreen, 136, 272);
FAR3_SIZE(FarStandardFunctions, 200, 400);

// On x86: 4 for StructSize, two versions of 20, a GUID of 16 and four pointers, 76 in all. On x64
// the same sum is 8 + 40 + 16 + 32 = 96, with no padding.
FAR3_SIZE(GlobalInfo, 76, 96);
FAR3_OFFSET(GlobalInfo, MinFarVersion, 4, 8);
FAR3_OFFSET(GlobalInfo, Version, 24, 28);
FAR3_OFFSET(GlobalInfo, Guid, 44, 48);
FAR3_OFFSET(GlobalInfo, Title, 60, 64);
FAR3_OFFSET(GlobalInfo, Description, 64, 72);
FAR3_OFFSET(GlobalInfo, Author, 68, 80);
FAR3_OFFSET(GlobalInfo, Instance, 72, 88);

FAR3_SIZE(PluginMenuItem, 12, 24);
FAR3_OFFSET(PluginMenuItem, Guids, 0, 0);
FAR3_OFFSET(PluginMenuItem, Strings, 4, 8);
FAR3_OFFSET(PluginMenuItem, Count, 8, 16);

// Flags is 8-byte aligned, so on x86 four bytes of padding follow StructSize; the three menus of
// 12 bytes then start at 16, 28 and 40. Instance ends at 60, and the same alignment rounds the
// size up to 64.
FAR3_SIZE(PluginInfo, 64, 104);
FAR3_OFFSET(PluginInfo, Flags, 8, 8);
FAR3_OFFSET(PluginInfo, DiskMenu, 16, 16);
FAR3_OFFSET(PluginInfo, PluginMenu, 28, 40);
FAR3_OFFSET(PluginInfo, PluginConfig, 40, 64);
FAR3_OFFSET(PluginInfo, CommandPrefix, 52, 88);
FAR3_OFFSET(PluginInfo, Instance, 56, 96);

// On x64 the 4-byte OpenFrom is padded so that Guid starts at 16; on x86 the fields follow each
// other without a gap.
FAR3_SIZE(OpenInfo, 20, 40);
FAR3_OFFSET(OpenInfo, OpenFrom, 4, 8);
FAR3_OFFSET(OpenInfo, Guid, 8, 16);
FAR3_OFFSET(OpenInfo, Data, 12, 24);
FAR3_OFFSET(OpenInfo, Instance, 16, 32);

FAR3_SIZE(OpenMacroInfo, 12, 24);
FAR3_OFFSET(OpenMacroInfo, Count, 4, 8);
FAR3_OFFSET(OpenMacroInfo, Values, 8, 16);

// The union starts at 8 on both builds because of its 8-byte members. Its largest member is 8
// bytes on x86 but 16 on x64, a pointer with a size, hence 16 and 24.
FAR3_SIZE(FarMacroValue, 16, 24);
FAR3_OFFSET(FarMacroValue, Value, 8, 8);

FAR3_SIZE(ProcessEditorInputInfo, 28, 40);
FAR3_OFFSET(ProcessEditorInputInfo, Rec, 4, 8);
FAR3_OFFSET(ProcessEditorInputInfo, Instance, 24, 32);

FAR3_SIZE(ProcessEditorEventInfo, 20, 40);
FAR3_OFFSET(ProcessEditorEventInfo, Event, 4, 8);
FAR3_OFFSET(ProcessEditorEventInfo, Param, 8, 16);
FAR3_OFFSET(ProcessEditorEventInfo, EditorID, 12, 24);
FAR3_OFFSET(ProcessEditorEventInfo, Instance, 16, 32);

FAR3_SIZE(ProcessSynchroEventInfo, 16, 32);
FAR3_OFFSET(ProcessSynchroEventInfo, Event, 4, 8);
FAR3_OFFSET(ProcessSynchroEventInfo, Param, 8, 16);
FAR3_OFFSET(ProcessSynchroEventInfo, Instance, 12, 24);

FAR3_SIZE(ExitInfo, 8, 16);
FAR3_OFFSET(ExitInfo, Instance, 4, 8);

FAR3_SIZE(ConfigureInfo, 12, 24);
FAR3_OFFSET(ConfigureInfo, Guid, 4, 8);
FAR3_OFFSET(ConfigureInfo, Instance, 8, 16);

// Slot 31, checked apart from the rest of its record: 31 × 4 = 124 and 31 × 8 = 248.
FAR3_OFFSET(PluginStartupInfo, SettingsControl, 124, 248);
FAR3_SIZE(FarSettingsCreate, 24, 32);
FAR3_OFFSET(FarSettingsCreate, Guid, 4, 8);
FAR3_OFFSET(FarSettingsCreate, Handle, 20, 24);
FAR3_SIZE(FarSettingsItem, 24, 48);
FAR3_OFFSET(FarSettingsItem, Root, 4, 8);
FAR3_OFFSET(FarSettingsItem, Name, 8, 16);
FAR3_OFFSET(FarSettingsItem, Type, 12, 24);
FAR3_OFFSET(FarSettingsItem, Value, 16, 32);
// The union's start plus one size_t: 16 + 4 = 20 and 32 + 8 = 40.
FAR3_OFFSET(FarSettingsItem, Value.Data.Data, 20, 40);
FAR3_SIZE(FarSettingsValue, 12, 24);
FAR3_OFFSET(FarSettingsValue, Root, 4, 8);
FAR3_OFFSET(FarSettingsValue, Value, 8, 16);

// Nineteen pointer-sized fields come before the two 16-byte rectangles: 19 × 4 + 32 = 108 and 19 ×
// 8 + 32 = 184.
FAR3_SIZE(EditorInfo, 108, 184);
FAR3_OFFSET(EditorInfo, EditorID, 4, 8);
FAR3_OFFSET(EditorInfo, WindowSizeX, 8, 16);
FAR3_OFFSET(EditorInfo, WindowSizeY, 12, 24);
FAR3_OFFSET(EditorInfo, TotalLines, 16, 32);
FAR3_OFFSET(EditorInfo, CurLine, 20, 40);
FAR3_OFFSET(EditorInfo, CurPos, 24, 48);
FAR3_OFFSET(EditorInfo, CurTabPos, 28, 56);
FAR3_OFFSET(EditorInfo, TopScreenLine, 32, 64);
FAR3_OFFSET(EditorInfo, LeftPos, 36, 72);
FAR3_OFFSET(EditorInfo, Overtype, 40, 80);
FAR3_OFFSET(EditorInfo, BlockType, 44, 88);
FAR3_OFFSET(EditorInfo, BlockStartLine, 48, 96);
FAR3_OFFSET(EditorInfo, Options, 52, 104);
FAR3_OFFSET(EditorInfo, TabSize, 56, 112);
FAR3_OFFSET(EditorInfo, BookmarkCount, 60, 120);
FAR3_OFFSET(EditorInfo, SessionBookmarkCount, 64, 128);
FAR3_OFFSET(EditorInfo, CurState, 68, 136);
FAR3_OFFSET(EditorInfo, CodePage, 72, 144);
FAR3_OFFSET(EditorInfo, WindowArea, 76, 152);
FAR3_OFFSET(EditorInfo, ClientArea, 92, 168);

FAR3_SIZE(EditorGetString, 28, 56);
FAR3_OFFSET(EditorGetString, StringNumber, 4, 8);
FAR3_OFFSET(EditorGetString, StringLength, 8, 16);
FAR3_OFFSET(EditorGetString, StringText, 12, 24);
FAR3_OFFSET(EditorGetString, StringEOL, 16, 32);
FAR3_OFFSET(EditorGetString, SelStart, 20, 40);
FAR3_OFFSET(EditorGetString, SelEnd, 24, 48);

FAR3_SIZE(EditorSetString, 20, 40);
FAR3_OFFSET(EditorSetString, StringNumber, 4, 8);
FAR3_OFFSET(EditorSetString, StringLength, 8, 16);
FAR3_OFFSET(EditorSetString, StringText, 12, 24);
FAR3_OFFSET(EditorSetString, StringEOL, 16, 32);

FAR3_SIZE(EditorSetPosition, 28, 56);
FAR3_OFFSET(EditorSetPosition, CurLine, 4, 8);
FAR3_OFFSET(EditorSetPosition, CurPos, 8, 16);
FAR3_OFFSET(EditorSetPosition, CurTabPos, 12, 24);
FAR3_OFFSET(EditorSetPosition, TopScreenLine, 16, 32);
FAR3_OFFSET(EditorSetPosition, LeftPos, 20, 40);
FAR3_OFFSET(EditorSetPosition, Overtype, 24, 48);

// On x64 the command's 4 bytes end at 12 and the tail is padded to 16; StructSize must count that
// padding, so use sizeof and don't add up the fields.
FAR3_SIZE(EditorUndoRedo, 8, 16);
FAR3_OFFSET(EditorUndoRedo, Command, 4, 8);

FAR3_SIZE(EditorSelect, 24, 48);
FAR3_OFFSET(EditorSelect, BlockType, 4, 8);
FAR3_OFFSET(EditorSelect, BlockStartLine, 8, 16);
FAR3_OFFSET(EditorSelect, BlockStartPos, 12, 24);
FAR3_OFFSET(EditorSelect, BlockWidth, 16, 32);
FAR3_OFFSET(EditorSelect, BlockHeight, 20, 40);

FAR3_SIZE(EditorSaveFile, 16, 32);
FAR3_OFFSET(EditorSaveFile, FileName, 4, 8);
FAR3_OFFSET(EditorSaveFile, FileEOL, 8, 16);
FAR3_OFFSET(EditorSaveFile, CodePage, 12, 24);

// A GUID needs only 4-byte alignment, so it follows StructSize directly and no tail padding is
// added: 4 + 16 = 20, 8 + 16 = 24.
FAR3_SIZE(EditorSubscribeChangeEvent, 20, 24);
FAR3_OFFSET(EditorSubscribeChangeEvent, PluginId, 4, 8);

FAR3_SIZE(EditorChange, 12, 24);
FAR3_OFFSET(EditorChange, Type, 4, 8);
FAR3_OFFSET(EditorChange, StringNumber, 8, 16);

FAR3_SIZE(FarKey, 8, 8);
FAR3_OFFSET(FarKey, ControlKeyState, 4, 4);

// AccelKey keeps its 8 bytes on both builds while the pointers around it grow, so the x64 size is
// 48 and not twice 32.
FAR3_SIZE(FarMenuItem, 32, 48);
FAR3_OFFSET(FarMenuItem, Text, 8, 8);
FAR3_OFFSET(FarMenuItem, AccelKey, 12, 16);
FAR3_OFFSET(FarMenuItem, UserData, 20, 24);
FAR3_OFFSET(FarMenuItem, Reserved, 24, 32);

// On x86 the last field ends at 60 and the 64-bit Flags rounds the size up to 64. FAR steps
// through an array of these, so a wrong size would misplace every item after the first.
FAR3_SIZE(FarDialogItem, 64, 112);
FAR3_OFFSET(FarDialogItem, X1, 4, 8);
FAR3_OFFSET(FarDialogItem, Y1, 8, 16);
FAR3_OFFSET(FarDialogItem, X2, 12, 24);
FAR3_OFFSET(FarDialogItem, Y2, 16, 32);
FAR3_OFFSET(FarDialogItem, Selected, 20, 40);
FAR3_OFFSET(FarDialogItem, History, 24, 48);
FAR3_OFFSET(FarDialogItem, Mask, 28, 56);
FAR3_OFFSET(FarDialogItem, Flags, 32, 64);
FAR3_OFFSET(FarDialogItem, Data, 40, 72);
FAR3_OFFSET(FarDialogItem, MaxLength, 44, 80);
FAR3_OFFSET(FarDialogItem, UserData, 48, 88);
FAR3_OFFSET(FarDialogItem, Reserved, 52, 96);

FAR3_SIZE(FarDialogItemData, 12, 24);
FAR3_OFFSET(FarDialogItemData, PtrLength, 4, 8);
FAR3_OFFSET(FarDialogItemData, PtrData, 8, 16);

// Two GUIDs follow StructSize, so only that first field grows on x64: 4 + 32 = 36 against 8 + 32 =
// 40.
FAR3_SIZE(DialogInfo, 36, 40);
FAR3_OFFSET(DialogInfo, Id, 4, 8);
FAR3_OFFSET(DialogInfo, Owner, 20, 24);

#  undef FAR3_SIZE
#  undef FAR3_OFFSET
#endif
