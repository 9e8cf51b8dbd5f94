// The UI facade: the host's menus, message boxes, input box and dialogs, and
// the language file's messages, in the plugin's own types. Each host
// generation implements it once (FAR 1.7x: src/platform/far1/), chosen by the
// build per DLL. Help topics are bare names: the facade says whose they are.
#pragma once

#include "messages.h"

#include "window.h"

#include "../platform/host_text.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Terminated text of a message of the plugin's language file; it lives as
// long as the plugin.
const HostChar *msg(MessageId id);

namespace ui {

// Menus.
struct MenuItem {
    HostText text;  // kept by the caller until the menu returns
    bool separator = false;
    bool disabled = false;
    bool checked = false;  // a state that is on (a tick)
    bool current = false;  // what is current now: a bullet, and the menu opens on it
};

struct MenuSetup {
    const HostChar *title = nullptr;
    const HostChar *bottom = nullptr;  // a line in the lower frame: which keys do what
    const char *helpTopic = nullptr;
    // A menu whose items show states (checked, disabled) rather than a list
    // with one current item; a host may draw the two kinds with other records.
    bool showsStates = false;
    Window window = Window::None;
};

// A centred menu that wraps around; the chosen index, or -1 on Esc.
int showMenu(const MenuSetup &setup, std::span<const MenuItem> items);

// The one way to tell the user something: a box with the title, then its
// lines, and one OK button. A warning says that something failed or was refused.
enum class MessageKind { Info, Warning };
void showMessage(MessageKind kind, const HostChar *title, std::span<const HostText> lines,
                 const char *helpTopic = nullptr, Window window = Window::None);
inline void showMessage(MessageKind kind, const HostChar *title,
                        std::initializer_list<HostText> lines, const char *helpTopic = nullptr,
                        Window window = Window::None)
{
    showMessage(kind, title, std::span<const HostText>(lines.begin(), lines.size()), helpTopic,
                window);
}

// A box that shows the title and lines and returns at once, without
// buttons: what a long task shows while it runs. The next box takes its place.
void showProgress(const HostChar *title, std::span<const HostText> lines, Window window);

// The input box.
struct InputBoxSetup {
    const HostChar *title = nullptr;
    const HostChar *prompt = nullptr;
    const char *history = nullptr;  // the name of the box's history list
    const char *helpTopic = nullptr;
    HostText prefill;   // cut to maxLength
    int maxLength = 0;  // characters the entry may have
    Window window = Window::None;
};

// What the user entered, up to maxLength characters; nothing on Esc and on an
// empty entry (hosts answer both alike).
std::optional<HostString> inputBox(const InputBoxSetup &setup);

// Dialogs. Coordinates are inside the dialog's frame, as the host counts them.
struct DialogItem {
    enum class Type { Text, Edit, FixedEdit, Button, CheckBox };
    Type type = Type::Text;
    int x1 = 0, y1 = 0, x2 = 0;  // an item takes one row
    HostString text;             // shown when the dialog opens; after it, what the user left
    const char *mask = nullptr;  // a FixedEdit's input mask
    bool focus = false;
    bool defaultButton = false;
    bool editorRow = false;  // an Edit that is one row of a text: Enter and Backspace
                             // move between rows
    bool staysOpen = false;  // a Button that does not close the dialog
    bool disabled = false;
    bool checked = false;  // a CheckBox's state; after the dialog, what the user left
};

class Dialog;

// What a dialog tells its owner while it is open. Every event goes on to the
// host's own handling afterwards.
class DialogEvents {
public:
    virtual void clicked(Dialog &dialog, int item) = 0;
    // text: the item's text as it now stands, bounded; not terminated.
    virtual void edited(Dialog &dialog, int item, HostText text) = 0;

protected:
    ~DialogEvents() = default;
};

// An open dialog, as its events see it.
class Dialog {
public:
    virtual void setText(int item, HostText text) = 0;

protected:
    ~Dialog() = default;
};

struct DialogSetup {
    int width = 0, height = 0;  // centred on the screen
    // The frame FAR's own dialogs have: a double box with this title, from
    // column 3 and row 1 to width - 4 and height - 2, so the items go from
    // column 5 and row 2. Drawn behind the items and not one of them: their
    // numbers stay as the caller gave them. Null: no frame.
    const HostChar *title = nullptr;
    // The frame's record first among the host's, as FAR's own dialogs open
    // with their box, rather than last: the host then counts the caller's
    // items from 1. Events, texts and the closing item keep the caller's numbers.
    bool frameFirst = false;
    const char *helpTopic = nullptr;
    DialogEvents *events = nullptr;  // null: a dialog without a procedure of its own
    Window window = Window::None;
};

// A menu item's text as the title of the dialog its command opens: without
// its hot key's mark and the closing "..." that says a dialog follows.
HostString commandName(MessageId item);

// Runs a modal dialog over items; on return each item's text is what the
// user left in it. The index of the item that closed the dialog, or -1 when
// it was cancelled.
int runDialog(const DialogSetup &setup, std::span<DialogItem> items);

// A dialog of values, opened again on what was typed until they can be used:
// items() makes it afresh each time, read(items) takes what the user left and
// gives the result, or nothing once it has said what is wrong. Nothing when
// the user cancels (Esc or the cancel button).
template <class Result, class Items, class Read>
std::optional<Result> askValues(const DialogSetup &setup, int cancelButton, Items items, Read read)
{
    for (;;) {
        std::vector<DialogItem> shown = items();
        const int closedBy = runDialog(setup, shown);
        if (closedBy < 0 || closedBy == cancelButton) return std::nullopt;
        if (std::optional<Result> result = read(shown)) return result;
    }
}

}  // namespace ui
