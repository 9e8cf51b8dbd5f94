// The timing pass over a whole file whose lines each leave a gap before the
// next: one walk reads every line, lead-in, lead-out and chaining then change
// every line, and a second walk writes each once.
#include "bench_support.h"

#include "commands/commands.h"
#include "script/timestamp.h"

namespace {

std::vector<std::string> gappedScript(int n)
{
    // The lines' starts as the other benchmarks' scripts have them, each ending
    // two thirds of the way to the next.
    const Timestamp step = bench::lineStart(n, 1) - bench::lineStart(n, 0);
    std::vector<std::string> lines;
    lines.reserve(n);
    char start[kTimeTextLength], end[kTimeTextLength];
    for (int i = 0; i < n; ++i) {
        formatTime(i * step, start, start + kTimeTextLength);
        formatTime(i * step + step * 2 / 3, end, end + kTimeTextLength);
        lines.push_back("Dialogue: 0," + std::string(start, kTimeTextLength) + "," +
                        std::string(end, kTimeTextLength) + ",Default,,0000,0000,0000,,line " +
                        std::to_string(i));
    }
    return lines;
}

void timingPassWholeFile(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    bench::CountingHost counting;
    EditorMemory memory;
    // Read every line, then write every line but the first, which starts at 0 and meets the next.
    // Four above: each of the two walks asks the cursor's place and puts it back.
    bench::Minimum minimum{2 * n, n - 1, 0, 0, 1};
    minimum.above = 4;
    bench::Report report(state, counting, minimum);
    for (auto _ : state) {
        state.PauseTiming();
        counting.editor->setLines(gappedScript(n));
        counting.host.menuAnswers.push_back(3);  // the whole file
        DialogStep accept{};
        accept.kind = DialogStep::Accept;
        accept.item = 15;  // Run, with the fields as they are at first
        counting.host.dialogAnswers.push_back({accept});
        state.ResumeTiming();
        report.add(bench::measure(counting, [&] { runTimingPass(memory); }));
        counting.host.clearRecords();
    }
    bench::skipOnHostFailure(state, counting);
    report.publish();
}

}  // namespace

BENCHMARK(timingPassWholeFile)->Apply(bench::scriptSizes)->Unit(benchmark::kMillisecond);
