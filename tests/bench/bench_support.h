// What the benchmarks share: an emulated editor holding a generated script, a
// pass-through for the host's editor service that counts the calls, the floor
// (the same calls replayed with nothing else), and the plugin's heap allocations.
#pragma once

#include "far_host.h"
#include "script/timestamp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Editor calls of one kind or another, counted by the pass-through.
struct CallCounts {
    std::int64_t setPosition = 0, getString = 0, setString = 0, getInfo = 0, redraw = 0;
    std::int64_t other = 0;  // inserting and deleting lines, inserting text, saving
    std::int64_t total() const
    {
        return setPosition + getString + setString + getInfo + redraw + other;
    }
};

// The fewest host calls a command's behaviour needs in one run: one
// ECTL_SETPOSITION and one ECTL_GETSTRING per visited line, one write per
// changed line (ECTL_SETSTRING, or ECTL_DELETESTRING for a line that goes),
// one ECTL_INSERTSTRING per line that comes, one ECTL_REDRAW where the cursor
// moves, and one ECTL_GETINFO for a command that moves the cursor and must
// put it back (FAR tells the cursor's place no other way).
struct Minimum {
    std::int64_t visited = 0, changed = 0, inserted = 0, redraws = 0, getInfo = 0;
    std::int64_t read = 0;  // lines read where the cursor need not go
    std::int64_t calls() const
    {
        return 2 * visited + changed + inserted + redraws + getInfo + read;
    }
};

// What each call costs in a real FAR 1.75 (measured there under Wine), for
// the projected times; in microseconds.
namespace farCost {
// A set-position and a get-line cost about 0.6 µs together per line of a
// pass; each is charged half.
inline constexpr double setPosition = 0.3;
inline constexpr double getString = 0.3;
inline constexpr double setString = 0.5;
inline constexpr double getInfo = 0.2;
inline constexpr double redraw = 2800;
inline constexpr double other = 0.5;  // not measured: taken as a set-line
}  // namespace farCost

// operator new calls made outside the host's services since the program began:
// the plugin's own allocations (allocation_count.cpp).
std::int64_t pluginAllocations();
// Heap bytes the plugin's own allocations hold now, and the most they held
// since the last reset (allocation_count.cpp).
std::int64_t liveBytes();
std::int64_t peakBytes();
void resetPeakBytes();
// A call into the host (the simulated player's graph among them) begins or
// ends: what it allocates is not the plugin's.
void hostCall(bool entering);

// While one lives, allocations are the host's and not counted.
class InHost {
public:
    InHost();
    ~InHost();
    InHost(const InHost &) = delete;
    InHost &operator=(const InHost &) = delete;
};

// A host whose editor service counts its calls; made fresh for each benchmark.
class CountingHost {
public:
    CountingHost();
    ~CountingHost();

    FarHost host;
    EditorModel *editor = nullptr;
    CallCounts calls;
};

// When line i of a script of n lines starts and ends: 0.3 s a line, or 0.03 s
// where 0.3 s would take the times past the ten hours that a time text can
// hold; past 3,000,000 lines each hundredth holds three lines, which then
// share their times.
Timestamp lineStart(int n, int i);
Timestamp lineEnd(int n, int i);

// n dialogue lines after the given number of style lines, timed as above;
// line i holds the phrases "line i" and "shared".
std::vector<std::string> script(int n, int styleLines = 0);

// The script sizes every benchmark runs at, 1,000 to 1,000,000 lines:
// BENCHMARK(name)->Apply(bench::scriptSizes); the follow step's also at
// 10,000,000 (bench::followSizes).
void scriptSizes(benchmark::internal::Benchmark *benchmark);
void followSizes(benchmark::internal::Benchmark *benchmark);

// The time dialog's answer: the shift box set to one hundredth, then Enter.
std::vector<DialogStep> shiftByOneHundredth();

// Marks the benchmark as failed with the host's first failure, if it had one.
void skipOnHostFailure(benchmark::State &state, const CountingHost &counting);

// What one run of a command cost, measured with the host's calls counted.
struct Measure {
    double nanoseconds = 0;
    CallCounts calls;
    std::int64_t allocations = 0;
    std::int64_t peakBytes = 0;  // the most the plugin held during the run beyond what it held before
};

// The difference a - b of two counts.
CallCounts operator-(const CallCounts &a, const CallCounts &b);
CallCounts &operator+=(CallCounts &a, const CallCounts &b);

// Runs command once under the clock.
template <typename Command>
Measure measure(CountingHost &counting, Command &&command)
{
    const CallCounts before = counting.calls;
    const std::int64_t allocationsBefore = pluginAllocations();
    const std::int64_t bytesBefore = liveBytes();
    resetPeakBytes();
    const auto start = std::chrono::steady_clock::now();
    command();
    const auto stop = std::chrono::steady_clock::now();
    Measure m;
    m.nanoseconds = std::chrono::duration<double, std::nano>(stop - start).count();
    m.calls = counting.calls - before;
    m.allocations = pluginAllocations() - allocationsBefore;
    m.peakBytes = peakBytes() - bytesBefore;
    return m;
}

// Nanoseconds that the same numbers of ECTL_SETPOSITION and ECTL_GETSTRING
// calls take on this editor, walking its lines the way the plugin does; with
// writes, also the same number of ECTL_SETSTRING calls, each writing back the
// line it stands on.
double floorNanoseconds(CountingHost &counting, const CallCounts &calls, bool writes);

// Sums the runs of a benchmark and reports, beside the time: the ratio to the
// floor (and, for a command that rewrites lines, to the floor with its writes),
// nanoseconds per line read, and the plugin's allocations per line read. Each
// run's floor is replayed right after it, off the benchmark's clock, so that
// both see the machine in the same state.
class Report {
public:
    Report(benchmark::State &state, CountingHost &counting, Minimum minimum = {})
        : state_(state), counting_(counting), minimum_(minimum)
    {
    }
    void add(const Measure &m);
    void publish();

private:
    benchmark::State &state_;
    CountingHost &counting_;
    Minimum minimum_;  // per run
    double nanoseconds_ = 0, floor_ = 0, writeFloor_ = 0;
    CallCounts calls_;
    std::int64_t allocations_ = 0, runs_ = 0;
    std::int64_t peakBytes_ = 0;  // the largest of the runs
};

}  // namespace bench
