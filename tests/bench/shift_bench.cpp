// Shifting the whole file by one hundredth: a walk that rewrites the start and
// the end of every line.
#include "bench_support.h"

#include "plugin/editor_context.h"

namespace {

std::vector<DialogStep> shiftByOneHundredth()
{
    DialogStep type{};
    type.kind = DialogStep::Type;
    type.item = 1;
    type.text = " 0:00:00.01";
    DialogStep accept{};
    accept.kind = DialogStep::Accept;
    return {type, accept};
}

void shiftWholeFile(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    bench::CountingHost counting;
    counting.editor->setLines(bench::script(n));
    EditorContext context;
    bench::Report report(
        bench::Minimum{n + 1, n, 0, 0, 1});  // the line the dialog shows, then every line
    for (auto _ : state) {
        counting.host.menuAnswers.push_back(3);  // the whole file
        counting.host.dialogAnswers.push_back(shiftByOneHundredth());
        report.add(bench::measure(counting, [&] { context.shiftTimes(); }));
        counting.host.clearRecords();
    }
    if (!counting.host.failures.empty())
        state.SkipWithError(counting.host.failures.front().c_str());
    report.publish(state, counting);
}

}  // namespace

BENCHMARK(shiftWholeFile)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
