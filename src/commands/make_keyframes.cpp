// Make keyframes from the video: FFmpeg's tools read the video the player has
// open, its own key frames (ffprobe reads the packets only: seconds for an
// hour) or its scene changes (ffmpeg decodes it all, minutes: an XviD first
// pass where its build has libxvid, else its scene filter).
// The percent done shows while a tool runs and Esc stops it, leaving nothing
// written. The frames become a v1 list beside the video (or beside the
// script), loaded into this editor at once.
#include "commands.h"
#include "timing_boxes.h"

#include "../editor/current_editor.h"
#include "../editor/host_file.h"
#include "../platform/child_process.h"
#include "../platform/console_input.h"
#include "../platform/system_text.h"
#include "../player/peer_text.h"
#include "../script/keyframe_list.h"
#include "../script/keyframe_paths.h"
#include "../script/tool_output.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::ChildProcess;
using platform::ProgramOutput;

constexpr unsigned kPollMs = 100;  // between two looks at the tool and at Esc
// How far apart two frames must be for ffmpeg's scene filter to call it a cut.
constexpr const wchar_t *kSceneFilter = L"select='gt(scene,0.3)',showinfo";
// XviD's first pass, as scene-change detectors run it: no B-frames, so that
// its lines are in display order, and no key frame forced by distance.
constexpr const wchar_t *kNoForcedKeyFrames = L"1000000";
// A first-pass log holds a line of some 30 bytes a frame: ten hours at 60 a
// second is a tenth of this.
constexpr std::size_t kLargestLog = 256u << 20;

enum class Ending { Finished, Stopped, NotStarted };

struct Run {
    Ending ending = Ending::NotStarted;
    int exitCode = -1;
    std::string lastError;  // the last line it wrote on its error stream
};

// A line the tool wrote, and the seconds of video it has reached by it, if it says.
struct LineReader {
    virtual std::optional<double> line(const std::string &text, bool error) = 0;

protected:
    ~LineReader() = default;
};

// The step's line of the progress box with the percent filled in.
HostString stepLine(MessageId step, int percent)
{
    return fillIn(msg(step), {ascii<HostChar>(std::to_string(percent) + "%")});
}

// Runs the tool to its end, or until Esc, handing each whole line to reader.
// With a step, a box shows the percent of duration reached.
Run runTool(const std::wstring &program, const std::vector<std::wstring> &arguments,
            const HostString &title, std::optional<MessageId> step, double duration,
            LineReader &reader)
{
    Run run;
    std::unique_ptr<ChildProcess> child = ChildProcess::start(program, arguments);
    if (!child) return run;
    std::string out, err;
    double reached = 0;
    int shown = -1;
    auto take = [&](std::string &pending, bool error) {
        for (const std::string &line : takeLines(pending)) {
            if (error && !line.empty()) run.lastError = line;
            if (const std::optional<double> t = reader.line(line, error))
                reached = std::max(reached, *t);
        }
    };
    for (bool open = true; open;) {
        const int percent = percentDone(reached, duration);
        if (step && percent != shown) {
            const HostString lines[] = {stepLine(*step, percent), msg(MMakeEscStops)};
            const HostText views[] = {lines[0], lines[1]};
            ui::showProgress(title.c_str(), views, ui::Window::MakeKeyframesProgress);
            shown = percent;
        }
        if (escapePressed()) {
            child->stop();
            run.ending = Ending::Stopped;
            return run;
        }
        ProgramOutput output;
        open = child->read(output, kPollMs);
        out += output.out;
        err += output.err;
        if (!open) {
            // A last line without its line end is a line still.
            out += '\n';
            err += '\n';
        }
        take(out, false);
        take(err, true);
    }
    run.ending = Ending::Finished;
    run.exitCode = child->exitCode();
    return run;
}

struct ProbeReader final : LineReader {
    std::string out;
    std::optional<double> line(const std::string &text, bool error) override
    {
        if (!error) out += text + '\n';
        return std::nullopt;
    }
};

// ffprobe's packets: the key ones are the list.
struct PacketReader final : LineReader {
    VideoProbe probe;
    FrameRate rate;
    std::vector<long long> frames;
    PacketReader(VideoProbe p, FrameRate r) : probe(std::move(p)), rate(r) {}
    std::optional<double> line(const std::string &text, bool error) override
    {
        const std::optional<PacketLine> packet = error ? std::nullopt : readPacketLine(text);
        if (!packet) return std::nullopt;
        if (packet->key) frames.push_back(frameOfTime(packet->time, probe.start, rate));
        return packet->time - probe.start;
    }
};

// ffmpeg's scene filter: showinfo on its errors, the progress on its output.
struct SceneReader final : LineReader {
    FrameRate rate;
    std::vector<long long> frames;
    explicit SceneReader(FrameRate r) : rate(r) {}
    std::optional<double> line(const std::string &text, bool error) override
    {
        if (!error) return readProgress(text);
        // ffmpeg's filters see the stream's times from 0.
        if (const std::optional<double> t = readSceneChange(text))
            frames.push_back(frameOfTime(*t, 0, rate));
        return std::nullopt;
    }
};

void warn(const HostString &title, std::initializer_list<HostText> lines)
{
    ui::showMessage(ui::MessageKind::Warning, title.c_str(), lines, help::MakeKeyframes);
}

// A tool's own words, as it wrote them in UTF-8, in the host's characters.
HostString toolText(const std::string &line) { return hostTextOfUtf16(player::wideFromUtf8(line)); }

// The tool, found (in the settings' folder first), or nothing after saying
// what is missing and how to get it.
std::optional<std::wstring> tool(const wchar_t *name, const HostString &folder,
                                 const HostString &title)
{
    if (std::optional<std::wstring> found =
            platform::findProgram(name, utf16OfHostFileName(HostText(folder))))
        return found;
    const HostString missing = folder.empty() ? fillIn(msg(MMakeNoTool), {hostTextOfUtf16(name)})
                                              : fillIn(msg(MMakeNoToolInFolder),
                                                       {hostTextOfUtf16(name), HostText(folder)});
    warn(title, {missing, msg(MMakeGetTool)});
    return std::nullopt;
}

// What went wrong with a run that did not finish well, said; true when it did.
bool finishedWell(const Run &run, const std::wstring &program, const wchar_t *name,
                  const HostString &title)
{
    switch (run.ending) {
    case Ending::NotStarted:
        warn(title, {msg(MMakeCannotStart), hostTextOfUtf16(program)});
        return false;
    case Ending::Stopped:
        ui::showMessage(ui::MessageKind::Info, title.c_str(), {msg(MMakeStopped)},
                        help::MakeKeyframes);
        return false;
    case Ending::Finished: break;
    }
    if (run.exitCode == 0) return true;
    warn(title, {fillIn(msg(MMakeFailed), {hostTextOfUtf16(name)}), toolText(run.lastError)});
    return false;
}

// The file's first video stream as ffprobe sees it; nothing after saying why.
std::optional<VideoProbe> probeVideo(const std::wstring &ffprobe, const std::wstring &input,
                                     const HostString &video, const HostString &title)
{
    ProbeReader reader;
    const Run run = runTool(ffprobe,
                            {L"-v", L"error", L"-select_streams", L"v:0", L"-show_entries",
                             L"stream=codec_type,r_frame_rate,avg_frame_rate,start_time:format="
                             L"duration",
                             L"-of", L"default=noprint_wrappers=1", input},
                            title, std::nullopt, 0, reader);
    if (run.ending != Ending::Finished) {
        finishedWell(run, ffprobe, L"ffprobe", title);
        return std::nullopt;
    }
    if (run.exitCode != 0) {
        warn(title, {msg(MMakeNotAVideo), video, toolText(run.lastError)});
        return std::nullopt;
    }
    VideoProbe probe = readVideoProbe(reader.out);
    if (!probe.hasVideo) {
        warn(title, {msg(MMakeNoVideoStream), video});
        return std::nullopt;
    }
    return probe;
}

// True when this ffmpeg has the libxvid encoder, whose first pass marks the
// scene changes as timers' own detectors do.
bool hasXvid(const std::wstring &ffmpeg, const HostString &title)
{
    ProbeReader reader;
    const Run run =
        runTool(ffmpeg, {L"-hide_banner", L"-encoders"}, title, std::nullopt, 0, reader);
    return run.ending == Ending::Finished && run.exitCode == 0 &&
           reader.out.find(" libxvid ") != std::string::npos;
}

// The scene changes by XviD's first pass, from the log it writes; nothing
// after saying why.
std::optional<std::vector<long long>> xvidScenes(const std::wstring &ffmpeg,
                                                 const std::wstring &input, FrameRate rate,
                                                 double duration, const HostString &title)
{
    const std::wstring log = platform::scratchFileName();
    SceneReader reader(rate);  // the progress alone: the log names the frames
    const Run run = runTool(ffmpeg,
                            {L"-hide_banner",
                             L"-nostdin",
                             L"-nostats",
                             L"-progress",
                             L"pipe:1",
                             L"-i",
                             input,
                             L"-map",
                             L"0:v:0",
                             L"-an",
                             L"-sn",
                             L"-dn",
                             L"-c:v",
                             L"libxvid",
                             L"-pass",
                             L"1",
                             L"-passlogfile",
                             log,
                             L"-bf",
                             L"0",
                             L"-g",
                             kNoForcedKeyFrames,
                             L"-f",
                             L"null",
                             L"-"},
                            title, MMakeFindingScenes, duration, reader);
    // ffmpeg names the log after the first stream; taken in every case, so no run leaves one.
    const std::optional<std::string> bytes =
        platform::takeScratchFile(log + L"-0.log", kLargestLog);
    if (!finishedWell(run, ffmpeg, L"ffmpeg", title)) return std::nullopt;
    const KeyframeFile pass = bytes ? readKeyframeFile(*bytes) : KeyframeFile{};
    if (pass.format != KeyframeFormat::XviD) {
        warn(title,
             {fillIn(msg(MMakeFailed), {hostTextOfUtf16(L"ffmpeg")}), toolText(run.lastError)});
        return std::nullopt;
    }
    return pass.frames;
}

// Writes the list beside the video, else beside the script, under the name
// Load keyframes tries first; its name, or empty.
HostString writeList(const std::string &text, const HostString &video)
{
    const HostString script = currentEditor.fileName();
    for (const HostString &name :
         {withSuffix(HostText(video), kScriptListSuffix), keyframeListFor(HostText(script))})
        if (!name.empty() && writeHostFile(name, text)) return name;
    return {};
}

}  // namespace

bool makeKeyframes(EditorMemory &memory, PlayerLink &player)
{
    const std::optional<std::wstring> file = player.videoFile();
    if (!file) {
        warn(msg(MMakeTitle), {msg(MMakeNoVideo)});
        return true;
    }
    const HostString video = hostFileNameOfUtf16(*file);
    const HostString title = titleFor(MMakeTitle, MMakeTitleFor, video);
    const ui::MenuItem ways[] = {{.text = msg(MMakeOwnKeyFrames)},
                                 {.text = msg(MMakeSceneChanges)}};
    const int way = ui::showMenu({.title = title.c_str(),
                                  .helpTopic = help::MakeKeyframes,
                                  .window = ui::Window::MakeKeyframesMenu},
                                 ways);
    if (way < 0) return false;
    const bool scenes = way == 1;

    const HostString folder = readSettings().toolFolder;
    const std::optional<std::wstring> ffprobe = tool(L"ffprobe", folder, title);
    if (!ffprobe) return true;
    const std::optional<std::wstring> ffmpeg =
        scenes ? tool(L"ffmpeg", folder, title) : std::nullopt;
    if (scenes && !ffmpeg) return true;
    // The file protocol by name: a file called "-x" or "concat:..." is read as the file it is.
    const std::wstring input = L"file:" + *file;

    const std::optional<VideoProbe> probe = probeVideo(*ffprobe, input, video, title);
    if (!probe) return true;
    const std::optional<FrameRate> rate = probeRate(*probe);
    if (!rate) {
        warn(title, {msg(MMakeNoRate), video});
        return true;
    }

    std::vector<long long> frames;
    if (!scenes) {
        PacketReader reader(*probe, *rate);
        const Run run = runTool(*ffprobe,
                                {L"-v", L"error", L"-select_streams", L"v:0", L"-show_entries",
                                 L"packet=pts_time,flags", L"-of", L"csv=print_section=0", input},
                                title, MMakeReadingKeyFrames, probe->duration, reader);
        if (!finishedWell(run, *ffprobe, L"ffprobe", title)) return true;
        frames = std::move(reader.frames);
    } else if (hasXvid(*ffmpeg, title)) {
        std::optional<std::vector<long long>> found =
            xvidScenes(*ffmpeg, input, *rate, probe->duration, title);
        if (!found) return true;
        frames = std::move(*found);
    } else {
        SceneReader reader(*rate);
        const Run run = runTool(
            *ffmpeg,
            {L"-hide_banner", L"-nostdin", L"-nostats", L"-progress", L"pipe:1", L"-i", input,
             L"-map", L"0:v:0", L"-an", L"-sn", L"-dn", L"-vf", kSceneFilter, L"-f", L"null", L"-"},
            title, MMakeFindingScenes, probe->duration, reader);
        if (!finishedWell(run, *ffmpeg, L"ffmpeg", title)) return true;
        frames = std::move(reader.frames);
    }

    const std::string text = keyframeListText(frames, *rate);
    const HostString list = writeList(text, video);
    if (list.empty()) {
        warn(title, {msg(MMakeUnwritable), video});
        return true;
    }
    const KeyframeFile written = readKeyframeFile(text);
    const std::size_t kept = keepKeyframes(memory, written.frames, *rate, list, video);
    const HostString count = ascii<HostChar>(std::to_string(kept));
    ui::showMessage(
        ui::MessageKind::Info, title.c_str(),
        {fillIn(msg(MMakeMade), {count, ascii<HostChar>(formatFrameRate(*rate))}), list},
        help::MakeKeyframes);
    return true;
}
