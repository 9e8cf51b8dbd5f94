// The programs the plugin runs: a command line that gives each argument as it
// is, and a real program's output and end read without a shell.
#include "platform/child_process.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using platform::commandLineOf;

TEST(CommandLine, QuotesWhatTheRuntimeWouldSplitAndEscapesQuotesAndTheirBackslashes)
{
    struct Case {
        std::vector<std::wstring> arguments;
        const wchar_t *line;
    } const cases[] = {
        {{L"-v", L"error"}, LR"("C:\ff\ffprobe.exe" -v error)"},
        {{L"file:C:\\My Videos\\ep 01.mkv"},
         LR"("C:\ff\ffprobe.exe" "file:C:\My Videos\ep 01.mkv")"},
        {{L""}, LR"("C:\ff\ffprobe.exe" "")"},
        {{L"a\"b"}, LR"("C:\ff\ffprobe.exe" "a\"b")"},
        {{L"a\\\"b"}, LR"("C:\ff\ffprobe.exe" "a\\\"b")"},
        // Backslashes before the closing quote double; elsewhere they stay.
        {{L"C:\\dir with space\\"}, LR"("C:\ff\ffprobe.exe" "C:\dir with space\\")"},
        {{L"C:\\plain\\"}, LR"("C:\ff\ffprobe.exe" C:\plain\)"},
        {{L"select='gt(scene,0.3)',showinfo"},
         LR"("C:\ff\ffprobe.exe" select='gt(scene,0.3)',showinfo)"},
        {{L"x & del *", L"%PATH%"}, LR"("C:\ff\ffprobe.exe" "x & del *" %PATH%)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(commandLineOf(L"C:\\ff\\ffprobe.exe", c.arguments), c.line);
}

TEST(ChildProcess, RunsTheProgramItselfWithEachArgumentAsGivenAndReadsItsEnd)
{
    // A name a shell would act on reaches the program as one plain argument.
    std::unique_ptr<platform::ChildProcess> child =
        platform::ChildProcess::start(L"/bin/echo", {L"a; touch /tmp/no", L"$(x)"});
    ASSERT_TRUE(child);
    platform::ProgramOutput output;
    for (int i = 0; i < 100 && child->read(output, 100);) ++i;
    EXPECT_EQ(output.out, "a; touch /tmp/no $(x)\n");
    EXPECT_EQ(child->exitCode(), 0);

    EXPECT_FALSE(platform::ChildProcess::start(L"/nonexistent/ffprobe", {}));
    EXPECT_FALSE(platform::findProgram(L"no-such-tool-here", L""));
    EXPECT_EQ(platform::findProgram(L"sh", L"/bin"), std::optional<std::wstring>(L"/bin/sh"));
    // A folder that is missing or lacks it leaves the search to PATH, as none does.
    const std::optional<std::wstring> onPath = platform::findProgram(L"sh", L"");
    EXPECT_TRUE(onPath);
    for (const wchar_t *folder : {L"/nonexistent", L"/proc"})
        EXPECT_EQ(platform::findProgram(L"sh", folder), onPath) << folder;
}

TEST(ChildProcess, StopsAProgramThatRunsOn)
{
    std::unique_ptr<platform::ChildProcess> child =
        platform::ChildProcess::start(L"/bin/sleep", {L"60"});
    ASSERT_TRUE(child);
    platform::ProgramOutput output;
    EXPECT_TRUE(child->read(output, 10));
    child->stop();
    EXPECT_FALSE(child->read(output, 10));
    EXPECT_EQ(child->exitCode(), -1);
}

TEST(ChildProcess, TakesAScratchFileAndLeavesNone)
{
    const std::wstring name = platform::scratchFileName();
    EXPECT_NE(name, platform::scratchFileName());
    const std::string path(name.begin(), name.end());
    std::FILE *file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(file);
    std::fputs("i 2 12\n", file);
    std::fclose(file);
    EXPECT_FALSE(platform::takeScratchFile(name, 3));  // larger than asked: refused, and gone
    EXPECT_FALSE(platform::takeScratchFile(name, 100));
    file = std::fopen(path.c_str(), "wb");
    std::fputs("i 2 12\n", file);
    std::fclose(file);
    EXPECT_EQ(platform::takeScratchFile(name, 100), std::optional<std::string>("i 2 12\n"));
    EXPECT_EQ(std::fopen(path.c_str(), "rb"), nullptr);
}

}  // namespace
