// The emulated FAR Manager: its editors, the plugin's language file, and the
// user-interface services, answered from a queue and recorded for checking.
#pragma once

#include "editor_model.h"
#include "far3_editor.h"
#include "settings_stores.h"

#include "../src/platform/far3.h"

#include <atomic>
#include <deque>
#include <memory>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MenuRecord {
    std::string title, bottom, helpTopic;
    std::string windowId;  // FAR 3: the window's GUID as text; empty on FAR 1.7x
    int x = 0, y = 0, maxHeight = 0;
    DWORD flags = 0;
    struct Item {
        std::string text;
        bool checked = false, selected = false, disabled = false, separator = false;
        int checkMark = 0;  // the Checked value, or the character in an extended item's flags
    };
    std::vector<Item> items;
    int result = -1;
};

struct DialogRecord {
    std::string helpTopic;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 0, height = 0;
    bool extended = false;             // DialogEx, with a dialog procedure
    std::vector<FarDialogItem> items;  // as they were when the dialog opened
    // Their texts then: a DIF_VAREDIT item's buffer is the plugin's and may be
    // gone by the time the record is read.
    std::vector<std::string> texts;
    int result = -1;
};

struct InputRecord {
    std::string title, prompt, history, source, helpTopic;
    std::string windowId;
    int destLength = 0;
    DWORD flags = 0;
    int result = 0;
};

struct MessageRecord {
    std::string windowId;
    DWORD flags = 0;
    std::string helpTopic;
    std::vector<std::string> items;  // items[0] is the title
    int buttons = 0;
};

// One step of a queued dialog answer.
struct DialogStep {
    enum Kind { Type, Edit, Click, Check, Accept, Cancel } kind;
    int item = -1;            // Accept: -1 means the item with focus
    std::string text;         // Edit: the text that the replacement takes the place of
    int sourceLine = 0;       // for failure reports
    std::string replacement;  // Edit: what takes the first occurrence of text's place

    // A step as written, the replacement last, so that a step without one reads
    // as the four fields it always had.
    DialogStep(Kind kind_ = Type, int item_ = -1, std::string text_ = {}, int sourceLine_ = 0,
               std::string replacement_ = {})
        : kind(kind_),
          item(item_),
          text(std::move(text_)),
          sourceLine(sourceLine_),
          replacement(std::move(replacement_))
    {
    }

    // Type, Edit, Click and Check name an item, and so does an Accept that gives one.
    bool needsItem() const { return kind != Cancel && !(kind == Accept && item < 0); }
};

// Deep enough for any sane dialog procedure; one whose handlers keep setting each
// other's texts is stopped here instead of exhausting the stack.
constexpr int maxDialogNotifyDepth = 32;

// One dialog of the emulated FAR 3, from DialogInit to DialogFree: FAR's own copy
// of the items (it never writes into the plugin's), their texts in UTF-16.
struct Far3Dialog {
    struct Item {
        far3::FarDialogItem source{};  // as given, Data and History not to be read again
        std::u16string text;
        std::u16string history;
        std::u16string mask;  // a DIF_MASKEDIT field's
        std::vector<far3::FarChar> constText;  // what DM_GETCONSTTEXTPTR hands out, terminated
        bool constTextValid = false;
    };
    std::vector<Item> items;
    far3::FARWINDOWPROC proc = nullptr;
    void *param = nullptr;
    GUID id{};
    std::size_t recordIndex = 0;  // in the host's dialogs
    int focus = 0;
    bool ran = false;
    bool open = false;  // between DN_INITDIALOG's return and the close
    bool initialising = false;
    int result = -1;
    int notifyDepth = 0;
    std::vector<int> editing;       // items whose DN_EDITCHANGE is running: their own hook is off
    std::vector<DialogStep> steps;  // the scenario's answer, taken at DialogInit
    bool answered = false;
};

// The text of a dialog item, bounded by its field.
// An edit item with DIF_VAREDIT: its text is in the plugin's buffer Ptr.PtrData.
bool isVarEdit(const FarDialogItem &item);
// The bytes of text an item holds, as in FAR: 511 in Data (a longer text is
// cut), one less than PtrLength in a DIF_VAREDIT item's buffer.
std::size_t itemCapacity(const FarDialogItem &item);
// The text of a dialog item, up to its first NUL and no further than it holds.
std::string itemText(const FarDialogItem &item);
// Whether the user can leave text in a DI_FIXEDIT with DIF_MASKEDIT: as long as
// the mask, `9` a digit (or the blank a deletion leaves), `#` a digit, a blank or
// `-`, any other mask character itself (typing skips the separators).
bool maskAllows(std::u16string_view mask, std::u16string_view text);
// The command's name, such as "ECTL_SETSTRING"; "ECTL_?" for an unknown one.
const char *editorCommandName(int command);
// Text in double quotes with \" \\ \t \r \n and \xHH escapes, for reports and traces.
std::string quoteText(std::string_view text);

class FarHost {
public:
    FarHost();
    ~FarHost();
    FarHost(const FarHost &) = delete;
    FarHost &operator=(const FarHost &) = delete;

    // The live host that the service functions forward to: the newest one made.
    static FarHost &current();

    // The service table handed to SetStartupInfo. ModuleName is cut to fit.
    PluginStartupInfo startupInfo(const std::string &moduleName);
    const std::string &modulePath() const { return modulePath_; }
    static constexpr int moduleNumber = 7;  // not 0, so a plugin that forgets it shows

    // The service table of FAR 3, for a plugin whose GetGlobalInfoW gave pluginGuid.
    far3::PluginStartupInfo startupInfo3(const std::string &moduleName, const GUID &pluginGuid);
    // FAR 3's view of an editor, made when first asked for; it lives as long as the editor.
    Far3Editor &far3Editor(EditorModel &editor);
    // How the host tells the plugin that lines changed (set by the runner):
    // FAR 1.7x's EE_REDRAW with its parameter, sent when the current editor is
    // drawn; FAR 3's EE_CHANGE, sent at once to a subscribed plugin.
    std::function<void(int param)> far1Redraw;
    std::function<void(int editorId, far3::EDITOR_CHANGETYPE type, int line)> far3Change;
    // FAR 1.7x draws the editor: EEREDRAW_CHANGE when its text changed since the
    // last drawing, else EEREDRAW_ALL.
    void draw(EditorModel &editor);
    // Changes of an editor's lines made behind the plugin's back (another
    // plugin, a macro, the user), reported as FAR reports them. The caller draws.
    enum class Behind { Replace, Insert, Remove };
    void changeBehind(EditorModel &editor, Behind kind, int line, std::string text = {});
    // The editor's lines were replaced whole, `before` of them.
    void replacedBehind(EditorModel &editor, int before);
    // ACTL_SYNCHRO requests not yet delivered (they may come from the plugin's own thread).
    int takeSynchroRequests();

    // The language file as FAR 1.7x reads it; the default is loaded when the host is made.
    bool loadLanguage(const std::string &path, std::string *error = nullptr);
    const std::vector<std::string> &messages() const { return messages_; }
    static std::string defaultLanguageFile();

    // Editors; the newest opened is current. Closing the current one makes the
    // editor that was current before it current again.
    EditorModel &openEditor(int id = -1);
    void switchTo(int id);
    EditorModel *currentEditor();
    void closeEditor(int id);
    std::map<int, EditorModel> &editors() { return editors_; }

    // Answers, taken in order by the services.
    std::deque<int> menuAnswers;
    std::deque<std::optional<std::string>> inputAnswers;  // nullopt: Esc
    std::deque<std::vector<DialogStep>> dialogAnswers;
    // When true, DM_SETTEXTPTR also sends DN_EDITCHANGE (a host less careful than FAR).
    bool setTextNotifies = false;

    // What the plugin showed; the runner clears these before each action.
    std::vector<MenuRecord> menus;
    std::vector<DialogRecord> dialogs;
    std::vector<InputRecord> inputs;
    std::vector<MessageRecord> messageBoxes;
    int redraws = 0;
    // Editor commands the plugin called during the last action, by number
    // (cleared with the records).
    std::map<int, int> editorCalls;
    std::vector<std::string> failures;  // unexpected windows, failed dialog checks
    int failureLine = 0;                // scenario line of the first failure, 0 when it has none
    std::function<void(const std::string &)> trace;  // every host call, when set

    void fail(const std::string &text, int line = 0);
    void clearRecords();
    // FAR 3 dialogs made and never freed (checked after each action).
    std::size_t far3DialogsOpen() const { return far3Dialogs_.size(); }

    // Input box history, newest first.
    std::map<std::string, std::vector<std::string>> history;

    // FAR 1.7x's RootKey, the registry path of plugins' settings (the runner's registry sets it).
    std::string rootKey = "Software\\Far\\Plugins";
    // FAR 3's settings database of the plugin: its own key's values by name,
    // as SCTL_FREE leaves them. With refuseSettings, SCTL_SET and SCTL_DELETE fail.
    std::map<std::string, StoredValue> far3Settings;
    bool refuseSettings = false;
    // Settings handles made by SCTL_CREATE and not yet freed (checked after each action).
    std::size_t far3SettingsOpen() const { return far3SettingsHandles_.size(); }

private:
    struct DialogRun;

    // FAR 3's services.
    static std::intptr_t WINAPI menu3Service(const GUID *, const GUID *, std::intptr_t,
                                             std::intptr_t, std::intptr_t, far3::FARMENUFLAGS,
                                             const far3::FarChar *, const far3::FarChar *,
                                             const far3::FarChar *, const far3::FarKey *,
                                             std::intptr_t *, const far3::FarMenuItem *,
                                             std::size_t);
    static std::intptr_t WINAPI message3Service(const GUID *, const GUID *, far3::FARMESSAGEFLAGS,
                                                const far3::FarChar *, const far3::FarChar *const *,
                                                std::size_t, std::intptr_t);
    static const far3::FarChar *WINAPI getMsg3Service(const GUID *, std::intptr_t);
    static std::intptr_t WINAPI inputBox3Service(const GUID *, const GUID *, const far3::FarChar *,
                                                 const far3::FarChar *, const far3::FarChar *,
                                                 const far3::FarChar *, far3::FarChar *,
                                                 std::size_t, const far3::FarChar *,
                                                 far3::INPUTBOXFLAGS);
    static std::intptr_t WINAPI editorControl3Service(std::intptr_t, far3::EDITOR_CONTROL_COMMANDS,
                                                      std::intptr_t, void *);
    static std::intptr_t WINAPI advControl3Service(const GUID *, far3::ADVANCED_CONTROL_COMMANDS,
                                                   std::intptr_t, void *);
    static std::intptr_t WINAPI macroControl3Service(const GUID *,
                                                     far3::FAR_MACRO_CONTROL_COMMANDS,
                                                     std::intptr_t, void *);
    static HANDLE WINAPI dialogInit3Service(const GUID *, const GUID *, std::intptr_t,
                                            std::intptr_t, std::intptr_t, std::intptr_t,
                                            const far3::FarChar *, const far3::FarDialogItem *,
                                            std::size_t, std::intptr_t, far3::FARDIALOGFLAGS,
                                            far3::FARWINDOWPROC, void *);
    static std::intptr_t WINAPI dialogRun3Service(HANDLE);
    static void WINAPI dialogFree3Service(HANDLE);
    static std::intptr_t WINAPI sendDlgMessage3Service(HANDLE, std::intptr_t, std::intptr_t,
                                                       void *);
    static std::intptr_t WINAPI defDlgProc3Service(HANDLE, std::intptr_t, std::intptr_t, void *);
    static void WINAPI unused3Service();
    static std::intptr_t WINAPI settingsControl3Service(HANDLE,
                                                        far3::FAR_SETTINGS_CONTROL_COMMANDS,
                                                        std::intptr_t, void *);
    // One SCTL_CREATE's handle: a transaction, its changes kept until SCTL_FREE
    // (nullopt: deleted), and the strings SCTL_GET handed out, valid until then.
    struct SettingsHandle {
        std::map<std::string, std::optional<StoredValue>> changes;
        std::deque<std::u16string> handedOut;
    };
    std::intptr_t settingsControl(HANDLE handle, far3::FAR_SETTINGS_CONTROL_COMMANDS command,
                                  std::intptr_t param1, void *param2);
    Far3Dialog *far3Dialog(const char *service, HANDLE handle);
    std::intptr_t notify3(Far3Dialog &dialog, std::intptr_t msg, std::intptr_t item, void *param2);
    void runFar3Dialog(Far3Dialog &dialog, const std::vector<DialogStep> &steps);
    std::intptr_t setFar3Text(Far3Dialog &dialog, int item, std::u16string text);
    bool checkPlugin(const char *service, const GUID *pluginId);
    std::string windowIdText(const char *service, const GUID *id, bool required);

    // The services, in the host's calling convention.
    static int WINAPI menuService(int, int, int, int, DWORD, const char *, const char *,
                                  const char *, const int *, int *, const FarMenuItem *, int);
    static int WINAPI dialogService(int, int, int, int, int, const char *, FarDialogItem *, int);
    static int WINAPI dialogExService(int, int, int, int, int, const char *, FarDialogItem *, int,
                                      DWORD, DWORD, FARWINDOWPROC, long);
    static int WINAPI messageService(int, DWORD, const char *, const char *const *, int, int);
    static const char *WINAPI getMsgService(int, int);
    static int WINAPI inputBoxService(const char *, const char *, const char *, const char *,
                                      char *, int, const char *, DWORD);
    static int WINAPI editorControlService(int, void *);
    static long WINAPI sendDlgMessageService(HANDLE, int, int, long);
    static long WINAPI defDlgProcService(HANDLE, int, int, long);

    int menu(DWORD flags, const char *title, const char *bottom, const char *help, int x, int y,
             int maxHeight, const FarMenuItem *items, int count);
    int dialog(int x1, int y1, int x2, int y2, const char *help, FarDialogItem *items, int count,
               FARWINDOWPROC proc, long param);
    void runDialog(DialogRun &run, const std::vector<DialogStep> &steps);
    long sendDlgMessage(HANDLE dialog, int msg, int param1, long param2);
    int message(DWORD flags, const char *help, const char *const *items, int count, int buttons);
    // The parts both generations share: the record kept, the scenario's answer taken.
    int answerMenu(MenuRecord record);
    void recordMessage(MessageRecord record);
    std::optional<std::string> takeInputAnswer(const InputRecord &record);  // nullopt: Esc
    void finishInput(InputRecord record, int result);
    const char *getMsg(int id);
    int inputBox(const char *title, const char *prompt, const char *historyName, const char *source,
                 char *dest, int destLength, const char *help, DWORD flags);
    int editorControl(int command, void *param);
    bool checkModule(const char *service, int number);
    void traceLine(const std::string &text);

    std::map<int, EditorModel> editors_;
    std::map<int, std::unique_ptr<Far3Editor>> far3Editors_;
    std::vector<std::unique_ptr<Far3Dialog>> far3Dialogs_;  // made by DialogInit, not yet freed
    std::map<std::uintptr_t, SettingsHandle> far3SettingsHandles_;
    std::uintptr_t nextSettingsHandle_ = 0x5e770000;
    GUID pluginGuid_{};
    std::u16string modulePath16_;
    far3::FarStandardFunctions far3Functions_{};
    std::vector<std::u16string> messages16_;  // the language file for FAR 3, made on first use
    std::atomic<int> synchroRequests_{0};
    std::vector<int> activation_;  // editors in the order they were made current, current last
    std::vector<std::string> messages_;
    std::string modulePath_;
    std::vector<DialogRun *> openDialogs_;
    FarHost *previous_ = nullptr;
};
