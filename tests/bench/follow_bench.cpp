// One follow step with the player at the last line's time: a walk over the
// whole file from line 0, the player simulated by the native desktop.
#include "bench_support.h"

#include "players.h"
#include "plugin/editor_context.h"
#include "script/timestamp.h"

namespace {

void followStep(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    bench::CountingHost counting;
    counting.editor->setLines(bench::script(n));
    const std::unique_ptr<Players> players = makePlayers();
    PlayerOptions player;
    player.name = player.title = "A";
    player.state = PlayerState::Running;
    player.position = (n - 1) * 30 * kHundredth;  // the start of the last line
    players->start(player);

    EditorContext context;
    counting.host.menuAnswers.push_back(2);  // the first player, after "no player" and the separator
    context.attachPlayer();
    if (!context.attached()) {
        state.SkipWithError("the player could not be attached");
        return;
    }
    bench::Report report;
    for (auto _ : state) {
        counting.editor->setCursor(0, 0);
        report.add(bench::measure(counting, [&] { context.followPlayback(); }));
    }
    if (counting.editor->curLine != n - 1) state.SkipWithError("the step did not land on the last line");
    report.publish(state, counting);
}

}  // namespace

BENCHMARK(followStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
