/*
 * Runs outside programs and uses FFmpeg through them to make the tests' videos. The other helpers
 * that start a program go through runProgram, which collects its output and waits for it to end.
 * The videos are attempted once, inside a temporary folder that lives until exit, and the outcome,
 * good or bad, is kept in static variables. No lock guards that record, so calls to videos must
 * not overlap.
 */
#include "peer_tools.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace peers {

int runProgram(const std::vector<std::string> &argv, std::string *output)
{
    // These pointers borrow the strings in argv, and the closing null marks the end of the list.
    // argv needs at least one element, the program's name.
    std::vector<char *> args;
    for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and standard error share one pipe, so the collected text holds both.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading, or read would never see the end of the
    // output.
    close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    // Reads to the end before waitpid: a child that fills the pipe blocks until someone reads, so
    // waiting first could hang both.
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(pipeFds[0]);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    if (output) *output = text;
    // A program ended by a signal also gives -1, though its output has been stored by then.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool onPath(const std::string &name)
{
    const char *path = std::getenv("PATH");
    if (!path) return false;
    std::string all = path;
    // For "/a:/b" start goes 0, 3, 6 and stops past size 5. Allowing start to equal the size lets
    // an empty last entry be tried, which means the current directory.
    for (std::size_t start = 0; start <= all.size();) {
        std::size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        const std::filesystem::path candidate =
            std::filesystem::path(all.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

std::string firstLine(const std::vector<std::string> &argv)
{
    std::string text;
    // Only -1 gives an empty result; a program that exits with an error status still has its first
    // line returned.
    if (runProgram(argv, &text) < 0) return {};
    return text.substr(0, text.find('\n'));
}

namespace {

struct Folder {
    std::string path;
    Folder()
    {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array. If it
        // fails, path stays empty.
        char name[] = "/tmp/cuewright-peers-XXXXXX";
        if (mkdtemp(name)) path = name;
    }
    ~Folder()
    {
        // With an error code remove_all reports a failure instead of throwing out of the
        // destructor.
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// 200 frames at rate, cut to other pictures at frames 30, 97 and 150, with a sine.
bool makeVideo(const std::string &rate, double seconds, const std::string &file)
{
    // between includes both ends: white covers frames 30 to 96, the test pattern returns at 97,
    // and red starts at 150.
    const std::string pictures = "testsrc2=size=64x36:rate=" + rate +
                                 ",drawbox=c=white:t=fill:enable='between(n,30,96)'"
                                 ",drawbox=c=red:t=fill:enable='gte(n,150)'";
    return runProgram({"ffmpeg",
                       "-v",
                       "error",
                       "-y",
                       "-f",
                       "lavfi",
                       "-i",
                       pictures,
                       "-f",
                       "lavfi",
                       "-i",
                       "sine=frequency=440:sample_rate=16000:duration=" + std::to_string(seconds),
                       "-frames:v",
                       "200",
                       "-c:v",
                       "libx264",
                       "-preset",
                       "ultrafast",
                       "-bf",
                       "0",
                       "-pix_fmt",
                       "yuv420p",
                       "-c:a",
                       "aac",
                       file}) == 0;
}

}  // namespace

const std::string &workFolder()
{
    static Folder folder;
    return folder.path;
}

const Videos *videos(std::string &whyNot)
{
    static std::optional<Videos> made;
    static std::string failure;
    static bool tried = false;
    if (!tried) {
        // Set before the work, so a failed attempt is not repeated by later calls.
        tried = true;
        const std::string dir = workFolder();
        // The order must match the fields of Videos. The subtitle path is only named here; no file
        // is made for it.
        Videos v{dir + "/film.mp4", dir + "/pal.mp4",     dir + "/ntsc.mp4",
                 dir + "/film.mkv", dir + "/remuxed.mp4", dir + "/film.ass"};
        if (!onPath("ffmpeg"))
            failure = "FFmpeg is not installed (apt-get install ffmpeg)";
        else if (dir.empty())
            failure = "no folder for the videos";
        else if (!makeVideo("24000/1001", 8.4, v.film) || !makeVideo("25", 8.0, v.pal) ||
                 !makeVideo("30000/1001", 6.7, v.ntsc) ||
                 !makeVideo("24000/1001", 8.4, v.filmMkv) ||
                 runProgram({"ffmpeg", "-v", "error", "-y", "-i", v.filmMkv, "-c", "copy",
                             v.remuxed}) != 0)
            failure = "FFmpeg could not make the test videos";
        else
            made = v;
    }
    whyNot = failure;
    return made ? &*made : nullptr;
}

}  // namespace peers
