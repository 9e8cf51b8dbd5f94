// One follow step: a walk over the whole file from line 0, the player
// simulated by the native desktop. At the last line's start the walk ends
// there; past the last line's end no line covers the time and none starts
// after it, the fallback's longest case.
#include "bench_support.h"

#include "players.h"
#include "player/player_commands.h"
#include "script/timestamp.h"

namespace {

void followAt(benchmark::State &state, bool pastTheEnd)
{
    const int n = static_cast<int>(state.range(0));
    const Timestamp step = bench::lineStep(n);
    bench::CountingHost counting;
    counting.editor->setLines(bench::script(n));
    const std::unique_ptr<Players> players = makePlayers();
    PlayerOptions player;
    player.name = player.title = "A";
    player.state = PlayerState::Running;
    player.position = pastTheEnd ? (n + 1) * step : (n - 1) * step;
    players->start(player);

    PlayerLink link;
    std::vector<Timestamp> followStarts;
    counting.host.menuAnswers.push_back(
        2);  // the first player, after "no player" and the separator
    attachPlayer(link);
    if (!link.attached()) {
        state.SkipWithError("the player could not be attached");
        return;
    }
    // Every line visited; a redraw only where the cursor moves.
    bench::Report report(bench::Minimum{n, 0, 0, pastTheEnd ? 0 : 1, 1});
    for (auto _ : state) {
        counting.editor->setCursor(0, 0);
        report.add(bench::measure(counting, [&] { followPlayback(link, followStarts); }));
    }
    if (counting.editor->curLine != (pastTheEnd ? 0 : n - 1))
        state.SkipWithError("the step landed elsewhere");
    report.publish(state, counting);
}

void followStep(benchmark::State &state) { followAt(state, false); }
void followStepPastTheEnd(benchmark::State &state) { followAt(state, true); }

}  // namespace

BENCHMARK(followStep)->Apply(bench::scriptSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(followStepPastTheEnd)->Apply(bench::scriptSizes)->Unit(benchmark::kMicrosecond);
