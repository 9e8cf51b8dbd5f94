// The commands that change one or two lines at the cursor, run on the line in
// the middle of the file: Duration, split, timed split and join. The lines are
// put back between the runs, outside the clock.
#include "bench_support.h"

#include "commands/commands.h"

#include <functional>

namespace {

// Runs command on the middle line with the cursor at column cursor (-1: at
// the line's phrase break), and puts back the two lines from the middle on,
// whatever the command made of them.
void atTheMiddle(benchmark::State &state, bench::Minimum minimum, int cursor, bool dialog,
                 const std::function<void(PlayerLink &)> &command)
{
    const int n = static_cast<int>(state.range(0));
    bench::CountingHost counting;
    EditorModel &editor = *counting.editor;
    editor.setLines(bench::script(n));
    const std::size_t middle = static_cast<std::size_t>(n / 2);
    const EditorModelLine first = editor.lines[middle], second = editor.lines[middle + 1];
    if (cursor < 0) cursor = static_cast<int>(first.text.find("\\N"));
    PlayerLink player;
    auto putBack = [&] {
        while (editor.lines.size() > static_cast<std::size_t>(n)) editor.lines.erase(middle + 1);
        while (editor.lines.size() < static_cast<std::size_t>(n))
            editor.lines.insert(middle + 1, EditorModelLine{});
        editor.lines[middle] = first;
        editor.lines[middle + 1] = second;
    };
    bench::Report report(state, counting, minimum);
    for (auto _ : state) {
        editor.setCursor(static_cast<int>(middle), cursor);
        if (dialog) counting.host.dialogAnswers.push_back(bench::shiftByOneHundredth());
        report.add(bench::measure(counting, [&] { command(player); }));
        state.PauseTiming();
        if (editor.lines[middle].text == first.text) {
            state.SkipWithError("the line did not change");
            break;
        }
        putBack();
        counting.host.clearRecords();
        state.ResumeTiming();
    }
    bench::skipOnHostFailure(state, counting);
    report.publish();
}

// In the text, after "line i": the break puts "\Nshared" on the lower line.
constexpr int kAtTheBreak = -1;

void duration(benchmark::State &state)
{
    atTheMiddle(state, bench::Minimum{1, 1, 0, 0, 0}, 0, true,
                [](PlayerLink &p) { changeDuration(EditorMemory{}, p); });
}

void split(benchmark::State &state)
{
    // The break itself cuts the upper line and makes the lower one: one insert,
    // then one write of the lower line.
    atTheMiddle(state, bench::Minimum{1, 1, 1, 0, 1}, kAtTheBreak, false,
                [](PlayerLink &) { splitLine(); });
}

void splitTimed(benchmark::State &state)
{
    // As the split, with the upper line's new end written too.
    atTheMiddle(state, bench::Minimum{1, 2, 1, 0, 1}, kAtTheBreak, false,
                [](PlayerLink &p) { splitLineTimed(p, EditorMemory{}); });
}

void join(benchmark::State &state)
{
    atTheMiddle(state, bench::Minimum{2, 2, 0, 0, 1}, 0, false,
                [](PlayerLink &) { joinNextLine(); });
}

}  // namespace

BENCHMARK(duration)->Apply(bench::scriptSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(split)->Apply(bench::scriptSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(splitTimed)->Apply(bench::scriptSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(join)->Apply(bench::scriptSizes)->Unit(benchmark::kMicrosecond);
