// Programs the plugin runs, such as FFmpeg's tools: started by their full
// path with a list of arguments, never through a shell, so no file name can
// make them run anything else; their output read as it comes, with a bound
// on every wait; stopped when the user asks. The same on both builds: the
// native build runs the real programs too. Names are UTF-16 units in wchar_t,
// as the plugin holds a player's names.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a program wrote on its output and its error stream.
struct ProgramOutput {
    std::string out, err;
};

class ChildProcess {
public:
    // Starts program (a full path) with arguments, its input empty; nothing
    // when it cannot be started.
    static std::unique_ptr<ChildProcess> start(const std::wstring &program,
                                               const std::vector<std::wstring> &arguments);
    // A program still running is stopped.
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // Appends what the program wrote since the last call, waiting at most
    // waitMs for anything; false once it has ended and all it wrote was read.
    bool read(ProgramOutput &output, unsigned waitMs);
    // Ends the program now, and waits (bounded) until it has gone.
    void stop();
    // Its exit status once read returned false; -1 when it was stopped.
    int exitCode() const { return exitCode_; }

    struct Handles;  // the system's: the process and its two pipes

private:
    explicit ChildProcess(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles_;
    int exitCode_ = -1;
};

// The full path of the program called name ("ffprobe"; ".exe" added on
// Windows): in folder first when one is given, then beside the host's own
// program, then in the folders of PATH. Nothing when none of them has it. The
// folder is only ever a folder: the name is put after it, whatever it holds.
std::optional<std::wstring> findProgram(std::wstring_view name, std::wstring_view folder);

// A name for a file a program writes for the plugin, in the system's folder
// for such files, unlike any other this process asked for ("...\\cuewright-12-3").
std::wstring scratchFileName();

// The bytes of a file a program wrote (at most limit), and the file removed;
// nothing when it cannot be read or is larger. Removed either way.
std::optional<std::string> takeScratchFile(const std::wstring &path, std::size_t limit);

// A command line that gives a program exactly these arguments as Windows'
// C runtime splits it: each quoted when it holds a blank, a tab or a quote or
// is empty, its quotes and the backslashes before them escaped.
std::wstring commandLineOf(const std::wstring &program, const std::vector<std::wstring> &arguments);

}  // namespace platform
