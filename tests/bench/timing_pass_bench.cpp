// The timing pass over a whole file whose lines each leave a gap before the
// next, with the dialog's own values: one walk reads every line, the leads and
// the closed gaps change every line, the preview is accepted, and a second
// walk writes each changed line once. Beside the calls, the heap the run holds
// at its peak: one compact record per line, reserved before the walk.
#include "bench_support.h"

#include "commands/commands.h"
#include "script/timestamp.h"

namespace {

std::vector<std::string> gappedScript(int n)
{
    std::vector<std::string> lines;
    lines.reserve(n);
    char start[kTimeTextLength], end[kTimeTextLength];
    for (int i = 0; i < n; ++i) {
        const Timestamp from = bench::lineStart(n, i), to = bench::lineEnd(n, i);
        formatTime(from, start, start + kTimeTextLength);
        formatTime(from + (to - from) * 2 / 3, end, end + kTimeTextLength);
        lines.push_back("Dialogue: 0," + std::string(start, kTimeTextLength) + "," +
                        std::string(end, kTimeTextLength) + ",Default,,0000,0000,0000,,line " +
                        std::to_string(i));
    }
    return lines;
}

// The pass dialog's Run button, and the preview's first row (Enter).
constexpr int kRun = 37;

void timingPassWholeFile(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    bench::CountingHost counting;
    EditorMemory memory;
    PlayerLink player;
    // Read every line, then walk to write every changed line (all of them).
    bench::Report report(state, counting, bench::Minimum{2 * n, n, 0, 0, 1});
    for (auto _ : state) {
        state.PauseTiming();
        counting.editor->setLines(gappedScript(n));
        counting.host.menuAnswers.push_back(3);  // the whole file
        counting.host.menuAnswers.push_back(0);  // the preview: Enter
        DialogStep accept{};
        accept.kind = DialogStep::Accept;
        accept.item = kRun;
        counting.host.dialogAnswers.push_back({accept});
        state.ResumeTiming();
        report.add(bench::measure(counting, [&] { runTimingPass(memory, player); }));
        counting.host.clearRecords();
    }
    bench::skipOnHostFailure(state, counting);
    report.publish();
}

}  // namespace

BENCHMARK(timingPassWholeFile)->Apply(bench::scriptSizes)->Unit(benchmark::kMillisecond);
