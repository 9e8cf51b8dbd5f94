// Collecting the styles for the Style menu (the menu cancelled): a walk over
// the whole file that reads the name of every style line.
#include "bench_support.h"

#include "commands/commands.h"

namespace {

void collectStyles(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    bench::CountingHost counting;
    counting.editor->setLines(bench::script(n, 20));
    // Every line read; two above: the cursor put back after the walk.
    bench::Minimum minimum{n + 20, 0, 0, 0, 1};
    minimum.above = 2;
    bench::Report report(state, counting, minimum);
    for (auto _ : state) {
        counting.host.menuAnswers.push_back(-1);
        report.add(bench::measure(counting, [&] { showStyleMenu(); }));
        counting.host.clearRecords();
    }
    report.publish();
}

}  // namespace

BENCHMARK(collectStyles)->Apply(bench::scriptSizes)->Unit(benchmark::kMicrosecond);
