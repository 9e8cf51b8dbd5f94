// The shared phrase extraction in the middle of the file: two lines read, one
// inserted, two rewritten. The two lines are put back between the runs.
#include "bench_support.h"

#include "commands/commands.h"

namespace {

void extractInTheMiddle(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    bench::CountingHost counting;
    EditorModel &editor = *counting.editor;
    editor.setLines(bench::script(n));
    const int middle = n / 2;
    const EditorModelLine first = editor.lines[middle], second = editor.lines[middle + 1];
    // Putting the lines back below leaves the emulator's gap beside the middle,
    // as the first extraction would; made outside the clock.
    editor.setCursor(middle, 0);
    extractSharedPhrases();
    editor.lines.erase(middle + 1);
    editor.lines[middle] = first;
    editor.lines[middle + 1] = second;
    bench::Report report(
        state, counting,
        bench::Minimum{2, 3, 1, 0, 1});  // two lines read, three written, one of them new
    for (auto _ : state) {
        editor.setCursor(middle, 0);
        report.add(bench::measure(counting, [&] { extractSharedPhrases(); }));
        state.PauseTiming();
        if (static_cast<int>(editor.lines.size()) != n + 1) {
            state.SkipWithError("nothing was extracted");
            break;
        }
        editor.lines.erase(middle + 1);
        editor.lines[middle] = first;
        editor.lines[middle + 1] = second;
        state.ResumeTiming();
    }
    report.publish();
}

}  // namespace

BENCHMARK(extractInTheMiddle)->Apply(bench::scriptSizes)->Unit(benchmark::kMicrosecond);
