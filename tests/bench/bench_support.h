// What the benchmarks share: an emulated editor holding a generated script, a
// pass-through for the host's editor service that counts the calls, the floor
// (the same calls replayed with nothing else), and the plugin's heap allocations.
#pragma once

#include "far_host.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Editor calls of one kind or another, counted by the pass-through.
struct CallCounts {
    std::int64_t setPosition = 0, getString = 0, setString = 0, other = 0;
};

// operator new calls made outside the host's services since the program began:
// the plugin's own allocations (allocation_count.cpp).
std::int64_t pluginAllocations();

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

// n dialogue lines after the given number of style lines; line i runs from
// 0.3 i to 0.3 (i + 1) seconds and holds the phrases "line i" and "shared".
std::vector<std::string> script(int n, int styleLines = 0);

// What one run of a command cost, measured with the host's calls counted.
struct Measure {
    double nanoseconds = 0;
    CallCounts calls;
    std::int64_t allocations = 0;
};

// Runs command once under the clock.
template <typename Command>
Measure measure(CountingHost &counting, Command &&command)
{
    const CallCounts before = counting.calls;
    const std::int64_t allocationsBefore = pluginAllocations();
    const auto start = std::chrono::steady_clock::now();
    command();
    const auto stop = std::chrono::steady_clock::now();
    Measure m;
    m.nanoseconds = std::chrono::duration<double, std::nano>(stop - start).count();
    m.calls.setPosition = counting.calls.setPosition - before.setPosition;
    m.calls.getString = counting.calls.getString - before.getString;
    m.calls.setString = counting.calls.setString - before.setString;
    m.calls.other = counting.calls.other - before.other;
    m.allocations = pluginAllocations() - allocationsBefore;
    return m;
}

// Nanoseconds that the same numbers of ECTL_SETPOSITION and ECTL_GETSTRING
// calls take on this editor, walking its lines the way the plugin does; with
// writes, also the same number of ECTL_SETSTRING calls, each writing back the
// line it stands on.
double floorNanoseconds(CountingHost &counting, const CallCounts &calls, bool writes);

// Sums the runs of a benchmark and reports, beside the time: the ratio to the
// floor (and, for a command that rewrites lines, to the floor with its writes),
// nanoseconds per visited line, and the plugin's allocations per visited line.
class Report {
public:
    void add(const Measure &m);
    void publish(benchmark::State &state, CountingHost &counting);

private:
    double nanoseconds_ = 0;
    CallCounts calls_;
    std::int64_t allocations_ = 0, runs_ = 0;
};

}  // namespace bench
