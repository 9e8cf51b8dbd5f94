// The native way to the plugin: its entry points are linked in, and each
// scenario runs in a child process of its own, so that every global of the
// plugin is as it is at load. The verdict comes back through a pipe.
#include "../plugin_binding.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace {

int progressPipe = -1;  // the child's end, while a scenario runs in it

void writeAll(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

std::string readAll(int fd)
{
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// "L line\n" for progress; "V kind line length\n" then the text for the verdict.
std::string encode(const Verdict &v)
{
    return "V " + std::to_string(v.kind) + " " + std::to_string(v.line) + " " +
           std::to_string(v.text.size()) + "\n" + v.text;
}

[[noreturn]] void runChild(const std::string &modulePath,
                           const std::function<Verdict(const PluginEntryPoints &)> &run)
{
    PluginEntryPoints plugin = linkedPlugin();
    plugin.modulePath = modulePath;
    Verdict verdict;
    try {
        verdict = run(plugin);
    } catch (const std::exception &e) {
        verdict = {Verdict::Failed, 0, std::string("the runner failed: ") + e.what()};
    }
    std::cout.flush();
    writeAll(progressPipe, encode(verdict));
    close(progressPipe);
    // A normal exit: the plugin's globals end as at unload, and the sanitizers
    // get their say, which the parent sees in the exit status.
    std::exit(0);
}

}  // namespace

bool nativeBuild() { return true; }

std::string defaultPluginPath() { return "C:\\Far\\Plugins\\Cuewright\\Cuewright.dll"; }

void reportProgress(int line)
{
    if (progressPipe >= 0) writeAll(progressPipe, "L " + std::to_string(line) + "\n");
}

Verdict runWithFreshPlugin(const std::string &pluginPath,
                           const std::function<Verdict(const PluginEntryPoints &)> &run)
{
    int fds[2];
    if (pipe(fds) != 0) return {Verdict::Failed, 0, "could not make a pipe for the run"};
    std::cout.flush();
    std::fflush(nullptr);  // nothing buffered is written twice
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return {Verdict::Failed, 0, "could not start a process for the run"};
    }
    if (child == 0) {
        close(fds[0]);
        progressPipe = fds[1];
        runChild(pluginPath, run);
    }
    close(fds[1]);
    const std::string report = readAll(fds[0]);
    close(fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    Verdict verdict{Verdict::Failed, 0, ""};
    bool decided = false;
    std::istringstream in(report);
    for (std::string tag; in >> tag;) {
        if (tag == "L") {
            in >> verdict.line;
        } else if (tag == "V") {
            int kind = 0;
            std::size_t length = 0;
            in >> kind >> verdict.line >> length;
            in.get();
            verdict.text.resize(length);
            in.read(verdict.text.data(), static_cast<std::streamsize>(length));
            verdict.kind = static_cast<Verdict::Kind>(kind);
            decided = true;
        }
    }
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (decided && clean) return verdict;
    const std::string how = WIFSIGNALED(status)
                                ? "was killed by signal " + std::to_string(WTERMSIG(status))
                                : "ended with exit status " + std::to_string(WEXITSTATUS(status));
    const std::string after =
        decided && verdict.kind == Verdict::Failed ? " after: " + verdict.text : "";
    return {Verdict::Failed, verdict.line,
            "the run " + how + (decided ? " at its end" : "") + after};
}
