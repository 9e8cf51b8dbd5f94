// The counting host, the generated scripts and the floor replay of the benchmarks.
#include "bench_support.h"

#include "native/desktop.h"
#include "platform/far1/host_info.h"
#include "script/timestamp.h"

#include <algorithm>

namespace bench {
namespace {

// Wraps the emulated FAR so that a command can be run, counted and compared with the bare cost of
// its host calls. The CountingHost constructor copies the emulator's service table into hostInfo
// and puts wrappers over four services; one counts editor calls, and all four keep the host's
// allocations apart from the plugin's. The script functions fill the editor, measure() takes one
// run, and Report::add sums it and replays its calls through floorNanoseconds before publish turns
// the sums into counters. The table, active and the graph hook are global, so one CountingHost may
// live at a time, and it must be alive for every editor call.
CountingHost *active = nullptr;
PluginStartupInfo real{};  // the emulator's own services

int WINAPI countedEditorControl(int command, void *param)
{
    CallCounts &c = active->calls;
    if (command == ECTL_SETPOSITION)
        ++c.setPosition;
    else if (command == ECTL_GETSTRING)
        ++c.getString;
    else if (command == ECTL_SETSTRING)
        ++c.setString;
    else if (command == ECTL_GETINFO)
        ++c.getInfo;
    else if (command == ECTL_REDRAW)
        ++c.redraw;
    else
        ++c.other;
    // The guard outlives the forwarded call, so what the emulator allocates to answer it is not
    // charged to the plugin.
    InHost inHost;
    return real.EditorControl(command, param);
}

int WINAPI menuInHost(int number, int x, int y, int maxHeight, DWORD flags, const char *title,
                      const char *bottom, const char *help, const int *breakKeys, int *breakCode,
                      const FarMenuItem *items, int count)
{
    InHost inHost;
    return real.Menu(number, x, y, maxHeight, flags, title, bottom, help, breakKeys, breakCode,
                     items, count);
}

int WINAPI dialogExInHost(int number, int x1, int y1, int x2, int y2, const char *help,
                          FarDialogItem *items, int count, DWORD reserved, DWORD flags,
                          FARWINDOWPROC proc, long param)
{
    // The guard lasts as long as the dialog, so if the host runs proc meanwhile, allocations made
    // there are left out of the count too.
    InHost inHost;
    return real.DialogEx(number, x1, y1, x2, y2, help, items, count, reserved, flags, proc, param);
}

long WINAPI sendDlgMessageInHost(HANDLE dialog, int msg, int param1, long param2)
{
    InHost inHost;
    return real.SendDlgMessage(dialog, msg, param1, param2);
}

std::string timeText(Timestamp t)
{
    char text[kTimeTextLength];
    formatTime(t, text, text + kTimeTextLength);
    // The length is passed because nothing here puts a terminating zero in the buffer.
    return {text, sizeof text};
}

}  // namespace

CountingHost::CountingHost()
{
    // The untouched table is kept first; the wrappers forward through it, and forwarding through
    // hostInfo would make them call themselves.
    real = host.startupInfo("/plugins/Cuewright.dll");
    hostInfo = real;
    hostInfo.EditorControl = countedEditorControl;
    hostInfo.Menu = menuInHost;
    hostInfo.DialogEx = dialogExInHost;
    hostInfo.SendDlgMessage = sendDlgMessageInHost;
    editor = &host.openEditor(1);
    active = this;
    sim::graphCallHook = hostCall;
}

CountingHost::~CountingHost()
{
    sim::graphCallHook = nullptr;
    active = nullptr;
}

namespace {

constexpr Timestamp kLongest = 9 * kHour;  // the last line still ends before ten hours

}  // namespace

// Picks the widest spacing that keeps n lines within kLongest: 0.3 s up to 108,000 lines, 0.03 s
// up to 1,080,000, and beyond that three lines to a hundredth. At 10,000,000 lines the last one, i
// = 9,999,999, starts at 3,333,333 hundredths, or 9:15:33.33.
Timestamp lineStart(int n, int i)
{
    const Timestamp step = 30 * kHundredth;
    if (step * n <= kLongest) return i * step;
    if (step / 10 * n <= kLongest) return i * (step / 10);
    return i / 3 * kHundredth;
}

Timestamp lineEnd(int n, int i)
{
    const Timestamp step = 30 * kHundredth;
    if (step / 10 * n <= kLongest) return lineStart(n, i + 1);
    return lineStart(n, i) + kHundredth;
}

std::vector<std::string> script(int n, int styleLines)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(n + styleLines));
    for (int k = 0; k < styleLines; ++k)
        lines.push_back("Style: Style" + std::to_string(k) +
                        ",Arial,20,&H00FFFFFF,0,0,0,2,10,10,10,0");
    for (int i = 0; i < n; ++i)
        lines.push_back("Dialogue: 0," + timeText(lineStart(n, i)) + "," + timeText(lineEnd(n, i)) +
                        ",Default,,0000,0000,0000,,line " + std::to_string(i) + "\\Nshared");
    return lines;
}

double floorNanoseconds(CountingHost &counting, const CallCounts &calls, bool writes)
{
    EditorInfo saved{};
    // The replay goes through the same counting wrapper as the plugin, so its overhead is in both
    // times. These calls raise counting.calls as well, which does no harm because measure() takes
    // differences around the command alone.
    hostInfo.EditorControl(ECTL_GETINFO, &saved);
    const int lines = saved.TotalLines;
    // The walk's own request: only the line and the top line change.
    EditorSetPosition position{};
    position.CurPos = -1;
    position.CurTabPos = saved.CurTabPos;
    position.LeftPos = saved.LeftPos;
    position.Overtype = -1;
    const LineTable &model = counting.editor->lines;
    const int halfWindow = (saved.WindowSizeY - 1) / 2;
    // At least one stop, so a command that reads at the cursor without moving still has its reads
    // replayed, and the divisions below have a nonzero divisor.
    const std::int64_t stops = std::max<std::int64_t>(calls.setPosition, 1);
    const std::int64_t toWrite = writes ? calls.setString : 0;
    std::int64_t read = 0, written = 0;

    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < stops; ++i) {
        if (i < calls.setPosition) {
            // More moves than lines wrap round to the top; the editor must hold at least one line.
            position.CurLine = static_cast<int>(i % lines);
            position.TopScreenLine = std::max(0, position.CurLine - halfWindow);
            hostInfo.EditorControl(ECTL_SETPOSITION, &position);
        }
        // The reads and writes spread over the stops as evenly as they go.
        for (; read < calls.getString * (i + 1) / stops; ++read) {
            EditorGetString line{};
            line.StringNumber = -1;
            hostInfo.EditorControl(ECTL_GETSTRING, &line);
            benchmark::DoNotOptimize(line.StringText);
        }
        for (; written < toWrite * (i + 1) / stops; ++written) {
            // The text comes straight from the model, so no extra read is timed, and writing a
            // line back unchanged leaves the script as it was for the next run.
            const EditorModelLine &current =
                model[static_cast<std::size_t>(counting.editor->curLine)];
            EditorSetString write{};
            write.StringNumber = -1;
            write.StringText = current.text.data();  // the host copies it first
            write.StringEOL = current.eol.c_str();
            write.StringLength = static_cast<int>(current.text.size());
            hostInfo.EditorControl(ECTL_SETSTRING, &write);
        }
    }
    const auto stop = std::chrono::steady_clock::now();

    // Set in the model after the clock has stopped. The next run starts from here, and the follow
    // benchmark checks the cursor line after the replay.
    counting.editor->curLine = saved.CurLine;
    counting.editor->topLine = saved.TopScreenLine;
    return std::chrono::duration<double, std::nano>(stop - start).count();
}

// A kind added to CallCounts must be added here, in operator+= and in total().
CallCounts operator-(const CallCounts &a, const CallCounts &b)
{
    CallCounts d;
    d.setPosition = a.setPosition - b.setPosition;
    d.getString = a.getString - b.getString;
    d.setString = a.setString - b.setString;
    d.getInfo = a.getInfo - b.getInfo;
    d.redraw = a.redraw - b.redraw;
    d.other = a.other - b.other;
    return d;
}

CallCounts &operator+=(CallCounts &a, const CallCounts &b)
{
    a.setPosition += b.setPosition;
    a.getString += b.getString;
    a.setString += b.setString;
    a.getInfo += b.getInfo;
    a.redraw += b.redraw;
    a.other += b.other;
    return a;
}

void Report::add(const Measure &m)
{
    nanoseconds_ += m.nanoseconds;
    calls_ += m.calls;
    allocations_ += m.allocations;
    // The runs follow one another, so their peaks are compared, not summed.
    peakBytes_ = std::max(peakBytes_, m.peakBytes);
    ++runs_;
    // The benchmark's clock must be running when add is called, and it is running again on return.
    state_.PauseTiming();
    floor_ += floorNanoseconds(counting_, m.calls, false);
    // A second replay, so that floor_ stays free of writes and both ratios can be given.
    if (m.calls.setString > 0) writeFloor_ += floorNanoseconds(counting_, m.calls, true);
    state_.ResumeTiming();
}

void scriptSizes(benchmark::internal::Benchmark *benchmark)
{
    for (const int lines : {1000, 10000, 100000, 1000000}) benchmark->Arg(lines);
}

void followSizes(benchmark::internal::Benchmark *benchmark)
{
    scriptSizes(benchmark);
    // Large enough to bring in the three-lines-to-a-hundredth spacing of lineStart.
    benchmark->Arg(10000000);
}

std::vector<DialogStep> shiftByOneHundredth()
{
    DialogStep type{};
    type.kind = DialogStep::Type;
    type.item = 1;
    // The amount must not be zero: atTheMiddle reports an error when the line's text stays the
    // same.
    type.text = " 0:00:00.01";
    DialogStep accept{};
    accept.kind = DialogStep::Accept;
    return {type, accept};
}

void skipOnHostFailure(benchmark::State &state, const CountingHost &counting)
{
    if (!counting.host.failures.empty())
        state.SkipWithError(counting.host.failures.front().c_str());
}

void Report::publish()
{
    benchmark::State &state = state_;
    // With no runs every average would divide by zero, so no counters are set.
    if (runs_ == 0) return;
    const double runs = static_cast<double>(runs_);
    // Counted now, style lines included, so a benchmark that adds or removes lines must put them
    // back first.
    const double lines = static_cast<double>(counting_.editor->lines.size());
    const double floor = floor_;
    // Lines read: a walk reads each line it visits, a command at the cursor
    // reads its line without moving there.
    const double visited = static_cast<double>(
        std::max<std::int64_t>(std::max(calls_.setPosition, calls_.getString), runs_));
    state.counters["lines"] = lines;
    state.counters["ns_per_run"] = nanoseconds_ / runs;
    state.counters["floor_ratio"] = floor > 0 ? nanoseconds_ / floor : 0;
    // A command that writes nothing keeps the plain floor, which the plugin's own time is measured
    // from below.
    double withWrites = floor;
    if (calls_.setString > 0) {
        withWrites = writeFloor_;
        state.counters["write_floor_ratio"] = withWrites > 0 ? nanoseconds_ / withWrites : 0;
    }
    state.counters["ns_per_line"] = nanoseconds_ / visited;
    state.counters["floor_ns_per_line"] = floor / visited;
    state.counters["allocs_per_line"] = static_cast<double>(allocations_) / visited;
    state.counters["allocs_per_run"] = static_cast<double>(allocations_) / runs;
    state.counters["peak_heap_bytes"] = static_cast<double>(peakBytes_);
    state.counters["peak_heap_bytes_per_line"] = static_cast<double>(peakBytes_) / lines;

    // Host calls against the fewest the behaviour needs.
    const double calls = static_cast<double>(calls_.total()) / runs;
    // For the whole-file shift of 1,000 lines this is 2 * 1001 + 1000 + 1 = 3003; a run making
    // 6006 calls would show calls_to_min as 2.
    const double minimum = static_cast<double>(minimum_.calls());
    state.counters["calls_per_run"] = calls;
    state.counters["calls_per_line"] = calls / lines;
    state.counters["min_calls"] = minimum;
    // Reads 0 when the Report was given no minimum.
    state.counters["calls_to_min"] = minimum > 0 ? calls / minimum : 0;
    state.counters["setstrings_per_run"] = static_cast<double>(calls_.setString) / runs;

    // A real FAR's time: its cost for these calls, plus the plugin's own work,
    // which is what the run took beyond its replayed host calls (at least 0).
    const double farMicroseconds = static_cast<double>(calls_.setPosition) * farCost::setPosition +
                                   static_cast<double>(calls_.getString) * farCost::getString +
                                   static_cast<double>(calls_.setString) * farCost::setString +
                                   static_cast<double>(calls_.getInfo) * farCost::getInfo +
                                   static_cast<double>(calls_.redraw) * farCost::redraw +
                                   static_cast<double>(calls_.other) * farCost::other;
    // Timing noise can make the replay slower than the run, hence the lower bound. A run of 5,000
    // ns over a replay of 3,200 ns leaves 1.8 µs. The replay holds moves, reads and writes only.
    const double ownMicroseconds = std::max(0.0, nanoseconds_ - withWrites) / 1000;
    state.counters["own_us_per_run"] = ownMicroseconds / runs;
    // Both terms are sums over all runs, so they are divided once. One redraw per run already adds
    // 2,800 µs and outweighs thousands of reads.
    state.counters["far_us_per_run"] = (farMicroseconds + ownMicroseconds) / runs;
}

}  // namespace bench
