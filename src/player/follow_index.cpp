// The follow index's life: built by a walk, ended by the host's reports of a
// change, or brought up to date by its reports of each line.
#include "follow_index.h"

#include <algorithm>

namespace {

// Bumped by every report that some text changed; an index built before is stale.
unsigned textEpoch = 0;

// Past these a report costs more than the walk it saves: the next step walks.
constexpr std::size_t kMostUnread = 4096;
// Each added or deleted line moves the times after it in memory.
constexpr int kMostStructural = 64;

}  // namespace

void textChanged() { ++textEpoch; }

bool FollowIndex::usable(int totalLines) const
{
    return built_ && epoch_ == textEpoch && times_.size() == totalLines;
}

void FollowIndex::drop()
{
    built_ = false;
    times_.clear();
    unread_.clear();
    structural_ = 0;
}

void FollowIndex::startBuild(int totalLines)
{
    drop();
    times_.reserve(static_cast<std::size_t>(std::max(totalLines, 0)));
}

void FollowIndex::done()
{
    built_ = true;
    epoch_ = textEpoch;
}

void FollowIndex::confirm()
{
    if (built_) epoch_ = textEpoch;
}

void FollowIndex::note(Change change, int line)
{
    if (!built_) return;
    const bool inRange =
        line >= 0 && (change == Change::Added ? line <= times_.size() : line < times_.size());
    if (!inRange || unread_.size() >= kMostUnread ||
        (change != Change::Changed && ++structural_ > kMostStructural)) {
        drop();
        return;
    }
    switch (change) {
    case Change::Changed:
        if (std::find(unread_.begin(), unread_.end(), line) != unread_.end()) return;
        break;
    case Change::Added:
        times_.insert(line, LineSpan{});
        for (int &k : unread_) k += k >= line;
        break;
    case Change::Deleted:
        times_.erase(line);
        std::erase(unread_, line);
        for (int &k : unread_) k -= k > line;
        return;
    }
    unread_.push_back(line);
}
