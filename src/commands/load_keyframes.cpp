// Load keyframes: reads a keyframe list into this editor, its frames put on
// the times the script writes for them. The box offers the list found where
// timers keep it, beside the player's video or the script. A file that is no
// list, or an empty one, is refused by name and the list loaded before stays.
#include "commands.h"
#include "frame_rate.h"
#include "timing_boxes.h"

#include "../editor/current_editor.h"
#include "../editor/host_file.h"
#include "../editor/lasting_settings.h"
#include "../platform/system_text.h"
#include "../script/frames.h"
#include "../script/keyframe_list.h"
#include "../script/keyframe_paths.h"
#include "../script/script_text.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"

#include <string>
#include <vector>

namespace {

constexpr const char *kKeyframesHistory = "Cuewright.Keyframes";
constexpr int kPathLength = 512;  // the longest name the host's input box takes
// Over this the file is no keyframe list: the stats of a long film at 60
// frames a second are a tenth of it.
constexpr std::size_t kLargestList = 256u << 20;

void refuse(const KeyframeMemory &memory, std::initializer_list<HostText> lines)
{
    std::vector<HostText> all(lines);
    if (!memory.cuts.empty()) all.push_back(msg(MKeyframesKept));
    ui::showMessage(ui::MessageKind::Warning, msg(MKeyframesTitle), all, help::Keyframes);
}

// The cuts of frames at rate, up to the last time a script can write.
std::vector<Keyframe> cutsOf(const std::vector<long long> &frames, FrameRate rate)
{
    std::vector<Keyframe> cuts;
    cuts.reserve(frames.size());
    for (const long long frame : frames) {
        if (frameStart(rate, frame) > kLatestLineTime) break;
        const Timestamp at = frameTimeText(rate, frame);
        // A line starts on the cut's frame, and ends there so that its last frame is the one before.
        cuts.push_back({at, at, at});
    }
    return cuts;
}

// The box's first offer: the list loaded last while the player has the same
// video open, else the first of the names tried (the settings' names beside
// the video, then beside the script) that exists, else the script's own name
// for a list.
HostString firstOffer(const KeyframeMemory &memory, const HostString &video,
                      const HostString &script)
{
    if (!memory.list.empty() && memory.video == video && hostFileExists(memory.list))
        return memory.list;
    const HostString names = readSettings().keyframeNames;
    for (const HostString &name :
         keyframeListCandidates(HostText(names), HostText(video), HostText(script)))
        if (hostFileExists(name)) return name;
    return keyframeListFor(HostText(script));
}

}  // namespace

HostString playerVideo(PlayerLink &player)
{
    const std::optional<std::wstring> file = player.videoFile();
    return file ? hostFileNameOfUtf16(*file) : HostString();
}

HostString titleFor(MessageId plain, MessageId named, const HostString &video)
{
    if (video.empty()) return msg(plain);
    return fillIn(msg(named), {fileNameOf(HostText(video))});
}

std::size_t keepKeyframes(EditorMemory &memory, const std::vector<long long> &frames,
                          FrameRate rate, const HostString &list, const HostString &video)
{
    std::vector<Keyframe> cuts = cutsOf(frames, rate);
    if (cuts.empty()) return 0;
    memory.keyframes.cuts = std::move(cuts);
    memory.keyframes.rate = rate;
    memory.keyframes.list = list;
    memory.keyframes.video = video;
    return memory.keyframes.cuts.size();
}

void loadKeyframes(EditorMemory &memory, PlayerLink &player)
{
    const HostString script = currentEditor.fileName();
    const HostString video = playerVideo(player);
    const HostString prefill = firstOffer(memory.keyframes, video, script);
    const HostString title = titleFor(MKeyframesTitle, MKeyframesTitleFor, video);
    const std::optional<HostString> typed = ui::inputBox({.title = title.c_str(),
                                                          .prompt = msg(MKeyframesPrompt),
                                                          .history = kKeyframesHistory,
                                                          .helpTopic = help::Keyframes,
                                                          .prefill = prefill,
                                                          .maxLength = kPathLength,
                                                          .window = ui::Window::KeyframesBox});
    if (!typed) return;
    const HostString path = besideScript(HostText(*typed), HostText(script));

    const std::optional<std::string> bytes = readHostFile(path, kLargestList);
    if (!bytes) return refuse(memory.keyframes, {msg(MKeyframesUnreadable), path});
    const KeyframeFile file = readKeyframeFile(*bytes);
    if (file.format == KeyframeFormat::Unknown)
        return refuse(memory.keyframes, {msg(MKeyframesUnknown), path, msg(MKeyframesKnown)});
    if (file.frames.empty()) return refuse(memory.keyframes, {msg(MKeyframesEmpty), path});

    std::optional<FrameRate> rate;
    if (!file.rate.empty()) {
        rate = parseFrameRate(file.rate);
        if (!rate)
            return refuse(memory.keyframes,
                          {fillIn(msg(MKeyframesBadRate), {ascii<HostChar>(file.rate)}), path});
    } else {
        rate = frameRateFor(player, memory);  // the video's, or the one typed for the editor
        if (!rate) return refuse(memory.keyframes, {msg(MKeyframesNoRate), path});
    }
    if (keepKeyframes(memory, file.frames, *rate, path, video) == 0)
        return refuse(memory.keyframes, {msg(MKeyframesEmpty), path});
    const HostString count = ascii<HostChar>(std::to_string(memory.keyframes.cuts.size()));
    ui::showMessage(
        ui::MessageKind::Info, msg(MKeyframesTitle),
        {fillIn(msg(MKeyframesLoaded), {count, ascii<HostChar>(formatFrameRate(*rate))}), path},
        help::Keyframes);
}
