// The emulated FAR Manager: its editors, the plugin's language file, and the
// user-interface services, answered from a queue and recorded for checking.
#pragma once

#include "editor_model.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct MenuRecord {
    std::string title, bottom, helpTopic;
    DWORD flags = 0;
    struct Item { std::string text; bool checked = false, selected = false, disabled = false, separator = false; int checkMark = 0; };
    std::vector<Item> items;
    int result = -1;
};

struct DialogRecord {
    std::string helpTopic;
    int width = 0, height = 0;
    std::vector<FarDialogItem> items;  // as they were when the dialog opened
    int result = -1;
};

struct InputRecord {
    std::string title, prompt, history, source, helpTopic;
    int destLength = 0;
    DWORD flags = 0;
};

struct MessageRecord {
    DWORD flags = 0;
    std::vector<std::string> items;  // items[0] is the title
};

// One step of a queued dialog answer.
struct DialogStep {
    enum Kind { Type, Click, Check, Accept, Cancel } kind;
    int item = -1;       // Accept: -1 means the item with focus
    std::string text;
    int sourceLine = 0;  // for failure reports
};

class FarHost {
public:
    FarHost();
    ~FarHost();
    FarHost(const FarHost &) = delete;
    FarHost &operator=(const FarHost &) = delete;

    // The live host that the service functions forward to.
    static FarHost &current();

    // The service table handed to SetStartupInfo.
    PluginStartupInfo startupInfo(const std::string &moduleName);

    bool loadLanguage(const std::string &path, std::string *error = nullptr);
    const std::vector<std::string> &messages() const { return messages_; }

    // Editors; the newest opened is current.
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
    std::vector<std::string> failures;  // unexpected windows, failed dialog checks
    std::function<void(const std::string &)> trace;  // every host call, when set

    // Input box history, newest first.
    std::map<std::string, std::vector<std::string>> history;

private:
    std::map<int, EditorModel> editors_;
    int current_ = -1;
    std::vector<std::string> messages_;
};
