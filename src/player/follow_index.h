// One editor's index of line times for the follow step, and what keeps it
// true between two steps.
//
// Why the host's reports are enough:
// - FAR 3 (subscribed with ECTL_SUBSCRIBECHANGEEVENT) sends EE_CHANGE for every
//   line changed, added or deleted, whoever changed it: the user, a macro,
//   another plugin, this one. Each report is applied here as it comes; a
//   changed line is read again at the next step.
// - FAR 1.7x marks every change of the text and sends EEREDRAW_CHANGE at its
//   next drawing, which comes before the next idle event; it does so after
//   every plugin command too. Any EEREDRAW_CHANGE, EE_READ, or command of ours
//   ends every index (textChanged), and a line count other than the index's
//   ends this one. Only a macro changes the text without a drawing before the
//   next event, and its keys are not idle events: a step on any other event
//   than the idle one walks, and a step on the index reads the line it lands
//   on and walks when that line's times are not the index's.
#pragma once

#include "../editor/current_editor.h"
#include "../script/time_index.h"

#include <vector>

class FollowIndex {
public:
    enum class Change { Changed, Added, Deleted };

    // Built, nothing since said it is stale, and the file still has its lines.
    bool usable(int totalLines) const;
    void drop();
    // The walk's results come in with append; done() makes them the index.
    void startBuild(int totalLines);
    void append(LineSpan times) { times_.append(times); }
    void done();
    // Reports that came in since done() were of changes made before the walk
    // that built the index, which it has read: FAR 1.7x sends a macro's at the
    // walk's own redraw. The index is as true as done() left it.
    void confirm();

    // A line the host reported (FAR 3), in the numbering of that moment.
    void note(Change change, int line);
    // Lines changed since the last step, to be read again before it answers.
    const std::vector<int> &unread() const { return unread_; }
    void markRead() { unread_.clear(); }

    TimeIndex &times() { return times_; }
    // How the host reports this editor's changes. Line by line (FAR 3, once
    // subscribed) the index may answer a step taken on any event; with no
    // reports at all it is not kept past the step that made it.
    CurrentEditor::ChangeReports reports = CurrentEditor::ChangeReports::None;
    bool byLine() const { return reports == CurrentEditor::ChangeReports::ByLine; }

private:
    TimeIndex times_;
    std::vector<int> unread_;
    int structural_ = 0;  // lines added or deleted since the last step
    unsigned epoch_ = 0;
    bool built_ = false;
};

// The text of some editor changed, as FAR 1.7x reports it (no editor, no
// line): every index is stale.
void textChanged();
