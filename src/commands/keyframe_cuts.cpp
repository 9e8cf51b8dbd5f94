// The keyframes around the player's position: the player moved to the cut
// before or after it, and the cursor line put on the scene the player shows.
// A line starts on a cut and ends on the next, in the times the timing pass
// writes for them.
#include "commands.h"
#include "frame_rate.h"

#include "../editor/current_editor.h"
#include "../script/line_times.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"

#include <algorithm>
#include <optional>

namespace {

using Cuts = std::vector<Keyframe>;

// A player on a cut may report a time a little off the cut's hundredth;
// cuts are at least a frame (over 16 ms) apart, so this tells them apart.
constexpr Timestamp kSameTime = kHundredth;

void tell(MessageId text)
{
    ui::showMessage(ui::MessageKind::Warning, msg(MCutsTitle), {msg(text)}, help::KeyframeCuts);
}

// The cuts and the player's position, or nothing after saying why not.
struct Scene {
    const Cuts &cuts;
    Timestamp now;

    // The last cut at or before now; end() when none.
    Cuts::const_iterator cutBefore() const
    {
        const auto after =
            std::upper_bound(cuts.begin(), cuts.end(), now + kSameTime,
                             [](Timestamp t, const Keyframe &cut) { return t < cut.at; });
        return after == cuts.begin() ? cuts.end() : after - 1;
    }
    // The first cut after now; end() when none.
    Cuts::const_iterator cutAfter() const
    {
        return std::upper_bound(cuts.begin(), cuts.end(), now + kSameTime,
                                [](Timestamp t, const Keyframe &cut) { return t < cut.at; });
    }
    // The last cut before now, now itself not counted; end() when none.
    Cuts::const_iterator cutStrictlyBefore() const
    {
        const auto from =
            std::lower_bound(cuts.begin(), cuts.end(), now - kSameTime,
                             [](const Keyframe &cut, Timestamp t) { return cut.at <= t; });
        return from == cuts.begin() ? cuts.end() : from - 1;
    }
};

std::optional<Scene> sceneOf(const EditorMemory &memory, PlayerLink &player)
{
    if (memory.keyframes.cuts.empty()) {
        ui::showMessage(ui::MessageKind::Warning, msg(MCutsTitle), {msg(MPassNoKeyframes)},
                        help::Keyframes);
        return std::nullopt;
    }
    const std::optional<Timestamp> now = player.requirePosition();
    if (!now) return std::nullopt;
    return Scene{memory.keyframes.cuts, *now};
}

// The cursor line with the times given (kNoTime keeps one), written when it changed.
void writeTimes(Timestamp start, Timestamp end)
{
    const EditorLine line = currentEditor.getLine();
    const HostString updated = withTimes(line.view(), start, end);
    if (!updated.empty()) currentEditor.setLine(line, updated);
}

}  // namespace

bool seekToKeyframe(const EditorMemory &memory, PlayerLink &player, int direction)
{
    const std::optional<Scene> scene = sceneOf(memory, player);
    if (!scene) return true;
    const auto cut = direction < 0 ? scene->cutStrictlyBefore() : scene->cutAfter();
    if (cut == scene->cuts.end()) {
        tell(direction < 0 ? MNoCutBefore : MNoCutAfter);
        return true;
    }
    // Inside the cut's frame, as Seek goes to a line's start.
    player.seekTo(seekTimeFor(knownFrameRate(player, memory), cut->at));
    return true;
}

bool snapLineToScene(const EditorMemory &memory, PlayerLink &player)
{
    const std::optional<Scene> scene = sceneOf(memory, player);
    if (!scene) return true;
    const auto from = scene->cutBefore();
    if (from == scene->cuts.end()) {
        tell(MNoCutBefore);
        return true;
    }
    const auto to = from + 1;
    if (to == scene->cuts.end()) {
        tell(MNoCutAfter);
        return true;
    }
    writeTimes(from->start, to->end);
    return true;
}

bool startAtCutBefore(const EditorMemory &memory, PlayerLink &player)
{
    const std::optional<Scene> scene = sceneOf(memory, player);
    if (!scene) return true;
    const auto cut = scene->cutBefore();
    if (cut == scene->cuts.end())
        tell(MNoCutBefore);
    else
        writeTimes(cut->start, kNoTime);
    return true;
}

bool endAtCutAfter(const EditorMemory &memory, PlayerLink &player)
{
    const std::optional<Scene> scene = sceneOf(memory, player);
    if (!scene) return true;
    const auto cut = scene->cutAfter();
    if (cut == scene->cuts.end())
        tell(MNoCutAfter);
    else
        writeTimes(kNoTime, cut->end);
    return true;
}
