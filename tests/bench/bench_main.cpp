// The benchmarks' main: Google Benchmark's own, with --check_calls, under which
// a run whose host calls are not what its benchmark states fails (its error is
// reported and the program exits with 1). The test command runs every
// benchmark so, once, at its smallest size: the counts cannot drift unseen.
#include "bench_support.h"

#include <cstring>
#include <vector>

namespace {

class FailureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) failed = failed || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
    bool failed = false;
};

}  // namespace

int main(int argc, char **argv)
{
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check_calls") == 0)
            bench::checkCalls = true;
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    FailureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
