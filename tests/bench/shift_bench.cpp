// Shifting the whole file by one hundredth: a walk that rewrites the start and
// the end of every line.
#include "bench_support.h"

#include "commands/commands.h"

namespace {

void shiftWholeFile(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    bench::CountingHost counting;
    counting.editor->setLines(bench::script(n));
    EditorMemory memory;
    PlayerLink player;
    bench::Report report(
        state, counting,
        bench::Minimum{n + 1, n, 0, 0, 1});  // the line the dialog shows, then every line
    for (auto _ : state) {
        counting.host.menuAnswers.push_back(3);  // the whole file
        counting.host.dialogAnswers.push_back(bench::shiftByOneHundredth());
        report.add(bench::measure(counting, [&] { shiftTimes(memory, player); }));
        counting.host.clearRecords();
    }
    bench::skipOnHostFailure(state, counting);
    report.publish();
}

}  // namespace

BENCHMARK(shiftWholeFile)->Apply(bench::scriptSizes)->Unit(benchmark::kMillisecond);
