// The peer tests' main: after the tests, one closing line for each real peer,
// naming it and what ran against it, or why it was skipped.
#include "peer_tools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Results for one part of the report; why keeps the first non-empty skip message.
struct Tally {
    int passed = 0, failed = 0, skipped = 0;
    std::string why;
};

// The suite's part: MpvPeers/...RealMpv and ...SimulatedMpv, Libass..., KeyframeLists...
std::string partOf(const testing::TestInfo &test)
{
    const std::string suite = test.test_suite_name(), name = test.name();
    // Searched for rather than compared, because GoogleTest puts an instantiation prefix before a
    // parameterized suite's name.
    if (suite.find("MpvPeers") != std::string::npos)
        return name.find("RealMpv") != std::string::npos ? "real mpv" : "simulated mpv";
#ifdef CUEWRIGHT_LIBASS
    if (suite == "LibassFrames") return "libass " CUEWRIGHT_LIBASS " rendering the times written";
#endif
    if (suite == "LibassFrames") return "libass rendering the times written";
    if (suite == "KeyframeLists") return "keyframe lists of x264, libxvid and ffprobe";
    if (suite == "KeyframeCommands") return "the help's keyframe list command lines";
    // A suite not listed above is reported as a part under its own name.
    return suite;
}

}  // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Kept so that the exit status is still that of the tests after the report is printed.
    const int status = RUN_ALL_TESTS();
    std::map<std::string, Tally> parts;
    const testing::UnitTest &all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite &suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo &test = *suite.GetTestInfo(t);
            // Tests that were filtered out or disabled are passed over before a tally is created,
            // so a part with nothing run prints no line.
            if (!test.should_run()) continue;
            Tally &tally = parts[partOf(test)];
            const testing::TestResult &result = *test.result();
            // Asked before Passed(), which is false for a skipped test too; in the other order
            // skips would count as failures.
            if (result.Skipped()) {
                ++tally.skipped;
                for (int i = 0; i < result.total_part_count() && tally.why.empty(); ++i)
                    tally.why = result.GetTestPartResult(i).message();
            } else if (result.Passed()) {
                ++tally.passed;
            } else {
                ++tally.failed;
            }
        }
    }
    const std::string mpv = peers::firstLine({"mpv", "--version"});
    for (const auto &[part, tally] : parts) {
        std::string name = part;
        if (part == "real mpv" && !mpv.empty())
            name += " (" + mpv.substr(0, mpv.find(" Copyright")) + ")";
        std::printf("peers, %s: %d passed, %d failed, %d skipped%s%s\n", name.c_str(), tally.passed,
                    tally.failed, tally.skipped, tally.why.empty() ? "" : ": ", tally.why.c_str());
    }
    return status;
}
