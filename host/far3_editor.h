// The FAR 3 view of one emulated editor: FAR 3's EditorControl over the same
// model of bytes the FAR 1.7x side uses. The model holds the scenario's UTF-8;
// this side hands it out as UTF-16 and counts columns in UTF-16 units, and keeps
// FAR 3's undo, where EUR_BEGIN/EUR_END make one step of many edits.
#pragma once

#include "editor_model.h"

#include "../src/platform/far3.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The first length units of the plugin's UTF-16 text, whatever FarChar is on the build.
std::u16string toU16(const far3::FarChar *text, std::size_t length);

class Far3Editor {
public:
    // report: EE_CHANGE with its type and line, for the host to send to the
    // plugin while it is subscribed.
    using Report = std::function<void(far3::EDITOR_CHANGETYPE, int)>;
    Far3Editor(EditorModel &model, Report report = {}) : model_(model), report_(std::move(report))
    {
    }

    // EditorControl with FAR 3's answers; 0 for a command it does not know.
    std::intptr_t control(far3::EDITOR_CONTROL_COMMANDS command, std::intptr_t param1,
                          void *param2);

    // A change of the lines, by the plugin or behind its back: reported to a
    // subscribed plugin at once, as FAR 3 reports it.
    void changed(far3::EDITOR_CHANGETYPE type, int line);
    // The lines are replaced whole, `before` of them by the model's now: each
    // line reported as changed, added or deleted.
    void replaced(int before);
    bool subscribed() const { return subscribed_; }
    // A change the model took behind the plugin's back (`old`: the line as it
    // was; none for a line added): one undo step of its own, as FAR records the
    // user's edits and other plugins', and reported.
    void changedBehind(far3::EDITOR_CHANGETYPE type, int line, std::vector<EditorModelLine> old);

    // Puts the cursor at a column counted in UTF-16 units, as FAR 3 keeps it:
    // it may stand between the two units of a surrogate pair (FAR's Alt+F8
    // line:column takes it there). False for a line that is not UTF-8.
    bool placeCursor(int line, std::intptr_t units);

    // While FAR 3 tells the plugin the editor closes, only GETINFO, GETBOOKMARKS and
    // GETFILENAME answer; every other command gets 0 (bookmarks are not emulated).
    void setClosing(bool closing) { closing_ = closing; }

    // Undo steps recorded, and whether a group is open (for the scenario's checks).
    std::size_t undoSteps() const { return steps_.size(); }
    int groupDepth() const { return depth_; }

    // Text the plugin wrote that is not UTF-16 (a lone surrogate), or lines that are
    // not UTF-8 and so cannot be shown to FAR 3 at all.
    std::vector<std::string> failures;

private:
    // One change: lines [first, first + count) replaced what `old` held.
    struct Change {
        int first;
        int count;
        std::vector<EditorModelLine> old;
    };
    using Step = std::vector<Change>;

    std::intptr_t getString(far3::EditorGetString &request);
    std::intptr_t setString(const far3::EditorSetString &request);
    std::intptr_t insertText(const far3::FarChar *text);
    std::intptr_t getInfo(far3::EditorInfo &info);
    std::intptr_t setPosition(const far3::EditorSetPosition &position);
    std::intptr_t undoRedo(far3::EDITOR_UNDOREDO_COMMANDS command);
    std::intptr_t saveFile(const far3::EditorSaveFile *request);

    // Records that line `first` (one line) is about to change into `count` lines.
    void record(int first, const std::vector<EditorModelLine> &old, int count);
    void undo();
    // Runs change, recording the cursor line as replaced by what it became.
    template <typename Change_>
    std::intptr_t changeAtCursor(Change_ change);

    // The line as UTF-16, from a copy made once per line until the line changes;
    // nullptr (with a failure) when the line is not UTF-8.
    const std::u16string *line16(int number);
    int unitsToBytes(int line, std::intptr_t units);
    std::intptr_t bytesToUnits(int line, int bytes);
    std::intptr_t unitsToTab(int line, std::intptr_t units);
    std::intptr_t tabToUnits(int line, std::intptr_t tab);
    int validLine(std::intptr_t number) const;

    // The model keeps the cursor in bytes, where no position lies inside a
    // character. A cursor FAR 3 holds between the two units of a pair is the
    // pair's start in the model and one unit more here, while the model's
    // cursor stays there.
    struct InPair {
        int line = -1, bytePos = -1;
        std::string text;  // the line then: once it changes the cursor is the model's
    };
    InPair inPair_;
    bool cursorInPair() const
    {
        return inPair_.line == model_.curLine && inPair_.bytePos == model_.curPos &&
               model_.lines[model_.curLine].text == inPair_.text;
    }
    // Puts the model's cursor at units of its line, remembering a unit inside a pair.
    void setCursorUnits(std::intptr_t units);
    // The cursor's column in UTF-16 units, as FAR 3 keeps it.
    std::intptr_t cursorUnits();
    // FAR 3 cuts a pair in two where the cursor stands between its units: the
    // line then holds lone surrogates, which FAR saves as invalid UTF-8 and
    // the model cannot hold, so the file fails.
    bool refuseCutPair(const char *what);

    EditorModel &model_;
    Report report_;
    bool subscribed_ = false;
    bool closing_ = false;
    std::vector<Step> steps_;
    int depth_ = 0;
    // The last write outside a group, while it is the newest step: a further
    // write of its line may join it.
    struct LastWrite {
        int line = -1;
        std::intptr_t column = 0;
        std::size_t step = 0;  // steps_.size() just after it
    };
    LastWrite lastWrite_;

    // Exact-size, unterminated copies handed out by GETSTRING, each with the bytes it
    // was made from: a reader that relies on a terminator, or keeps a text past its
    // line's change, fails under the sanitizers, as it would fail in FAR.
    struct HandedOut {
        std::string source;
        std::u16string text;
        std::unique_ptr<far3::FarChar[]> copy;
    };
    std::unordered_map<int, HandedOut> handedOut_;
};
