// The follow step, the player simulated by the native desktop. With the index
// true (the common case): the cursor sent to the last line's start from the
// top, left where it already stands, carried along line by line as playback
// goes (through 1,000 lines from the middle), and past the last line's end,
// where no line is shown or to come. And
// right after an edit, which FAR reports: the step walks the file once and
// makes the index again.
#include "bench_support.h"

#include "players.h"
#include "plugin_binding.h"
#include "commands/player_commands.h"
#include "script/timestamp.h"

#include <algorithm>
#include <memory>

namespace {

enum class Case { ToTheEnd, Still, Along, PastTheEnd, AfterEdit };

void follow(benchmark::State &state, Case which)
{
    const int n = static_cast<int>(state.range(0));
    bench::CountingHost counting;
    counting.editor->setLines(bench::script(n));
    const std::unique_ptr<Players> players = makePlayers();
    PlayerOptions player;
    player.name = player.title = "A";
    player.state = PlayerState::Running;
    const int target = which == Case::AfterEdit ? n / 2 : n - 1;
    const int alongFirst = n / 2, alongEnd = std::min(n, n / 2 + 1000);
    player.position = which == Case::PastTheEnd ? bench::lineEnd(n, n - 1) + kSecond
                                                : bench::lineStart(n, target);
    players->start(player);

    PlayerLink link;
    FollowIndex index;
    counting.host.menuAnswers.push_back(
        2);  // the first player, after "no player" and the separator
    attachPlayer(link);
    if (!link.attached()) {
        state.SkipWithError("the player could not be attached");
        return;
    }
    // FAR's report of a change, as the entry point hears it.
    const PluginEntryPoints plugin = linkedPlugin();
    auto reportEdit = [&] {
        bench::InHost inHost;
        plugin.ProcessEditorEvent(EE_REDRAW, reinterpret_cast<void *>(EEREDRAW_CHANGE));
    };
    followPlayback(link, index);  // the first step makes the index
    // ECTL_GETINFO, then: the read that checks the line found, and a move and a
    // redraw where the cursor is not on it; after an edit, every line visited.
    bench::Minimum minimum{0, 0, 0, 0, 1, 1};
    if (which == Case::ToTheEnd || which == Case::Along) minimum = {1, 0, 0, 1, 1};
    if (which == Case::PastTheEnd) minimum = {0, 0, 0, 0, 1};
    if (which == Case::AfterEdit) minimum = {n, 0, 0, 1, 1};
    bench::Report report(state, counting, minimum);
    int line = target;
    for (auto _ : state) {
        state.PauseTiming();
        if (which == Case::ToTheEnd || which == Case::AfterEdit) counting.editor->setCursor(0, 0);
        if (which == Case::AfterEdit) reportEdit();
        if (which == Case::Along) {
            // Playback goes on to the next time a line starts, through a stretch of
            // lines from the middle of the script (a session's worth), and round
            // again: the emulator then holds the same few texts it handed out at
            // every size.
            const Timestamp now = bench::lineStart(n, line);
            do line = line + 1 < alongEnd ? line + 1 : alongFirst;
            while (bench::lineStart(n, line) == now);
            players->set("A", bench::lineStart(n, line), std::nullopt);
        }
        state.ResumeTiming();
        report.add(bench::measure(counting, [&] { followPlayback(link, index); }));
    }
    // Lines that share their times: the step lands on the first of them.
    int expected = which == Case::PastTheEnd ? 0 : line;
    while (expected > 0 && bench::lineStart(n, expected - 1) == bench::lineStart(n, expected))
        --expected;
    if (counting.editor->curLine != expected) state.SkipWithError("the step landed elsewhere");
    report.publish();
}

void followStep(benchmark::State &state) { follow(state, Case::ToTheEnd); }
void followStepStill(benchmark::State &state) { follow(state, Case::Still); }
void followAlong(benchmark::State &state) { follow(state, Case::Along); }
void followStepPastTheEnd(benchmark::State &state) { follow(state, Case::PastTheEnd); }
void followAfterEdit(benchmark::State &state) { follow(state, Case::AfterEdit); }

}  // namespace

BENCHMARK(followStep)->Apply(bench::followSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(followStepStill)->Apply(bench::followSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(followAlong)->Apply(bench::followSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(followStepPastTheEnd)->Apply(bench::followSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(followAfterEdit)->Apply(bench::followSizes)->Unit(benchmark::kMillisecond);
