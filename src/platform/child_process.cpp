// The programs the plugin runs: CreateProcessW with a quoted command line on
// Windows, posix_spawn natively. Output comes through two pipes read only as
// far as they hold something, so no read blocks the host's thread.
#include "child_process.h"

#if defined(_WIN32)
#  include "platform.h"
#else
#  include <cerrno>
#  include <cstdio>
#  include <cstdlib>
#  include <fcntl.h>
#  include <poll.h>
#  include <signal.h>
#  include <spawn.h>
#  include <sys/stat.h>
#  include <sys/wait.h>
#  include <time.h>
#  include <unistd.h>
// Runs an external program without a console window of its own and collects its output, once for
// Windows and once for POSIX behind the same ChildProcess interface. start makes two pipes and
// hands their write ends to the program; the caller then calls read until it returns false, which
// is when both streams have closed and the exit code has been looked up. The Handles object marks
// a program as still in hand: read and stop drop it when they are done, and calls after that do
// nothing. findProgram supplies the full path start expects, and the scratch file functions name a
// temporary file and later read and delete it.
extern char **environ;
#endif

namespace platform {

namespace {

// How long a stopped program may take to go before it is left to the system.
constexpr unsigned kStopBoundMs = 5000;

// An empty argument needs quotes as well, or it would vanish from the command line and shift those
// after it.
bool needsQuotes(const std::wstring &argument)
{
    return argument.empty() || argument.find_first_of(L" \t\n\v\"") != std::wstring::npos;
}

}  // namespace

std::wstring commandLineOf(const std::wstring &program, const std::vector<std::wstring> &arguments)
{
    // A file name holds no quote, so the program's own needs no escapes.
    std::wstring line = L"\"" + program + L"\"";
    for (const std::wstring &argument : arguments) {
        line += L' ';
        if (!needsQuotes(argument)) {
            line += argument;
            continue;
        }
        line += L'"';
        // The run of backslashes is held back until the next character shows what it means. One
        // backslash before a quote comes out as three and the quote; one before a letter stays
        // one.
        std::size_t backslashes = 0;
        for (const wchar_t c : argument) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            // Backslashes count double only before a quote, which gets one of its own.
            line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
            backslashes = 0;
            line += c;
        }
        // A run at the end stands before the closing quote, so it is doubled; otherwise its last
        // backslash would escape that quote and the argument would run on into the next.
        line.append(backslashes * 2, L'\\');  // before the closing quote
        line += L'"';
    }
    return line;
}

#if defined(_WIN32)

// Owns the process handle and the read ends. Members still null are skipped, so start can drop a
// half-filled object on any failure.
struct ChildProcess::Handles {
    HANDLE process = nullptr;
    HANDLE out = nullptr, err = nullptr;  // the read ends
    ~Handles()
    {
        for (HANDLE h : {process, out, err})
            if (h) CloseHandle(h);
    }
};

namespace {

// A pipe whose write end the program inherits.
bool makePipe(HANDLE &readEnd, HANDLE &writeEnd)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return false;
    // Both ends are created inheritable, and the read end is taken back out: with a copy of it in
    // the program, its writes would not fail once the plugin had closed its own.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    return true;
}

// Whatever the pipe holds now, appended; false once its writer closed it.
bool drain(HANDLE pipe, std::string &into)
{
    for (;;) {
        DWORD available = 0;
        // Looks before reading, because ReadFile on an empty pipe waits for data. The peek fails
        // once the writer is gone and the pipe is empty, so the last output is still taken before
        // the end is reported.
        if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr)) return false;
        if (available == 0) return true;
        char buffer[4096];
        DWORD got = 0;
        // Never asks for more than the peek found, at most one buffer at a time; the loop comes
        // back for the rest.
        const DWORD want = available < sizeof buffer ? available : DWORD{sizeof buffer};
        if (!ReadFile(pipe, buffer, want, &got, nullptr) || got == 0) return false;
        into.append(buffer, got);
    }
}

bool isFile(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The folder of the running executable, with its trailing separator: C:\Far\Far.exe gives C:\Far\.
// A result that fills the buffer may be cut short, so it counts as not found, and findProgram
// skips the empty folder.
std::wstring hostFolder()
{
    wchar_t path[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameW(nullptr, path, sizeof path / sizeof *path);
    if (n == 0 || n >= sizeof path / sizeof *path) return {};
    std::wstring folder(path, n);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

std::wstring pathVariable()
{
    const DWORD n = GetEnvironmentVariableW(L"PATH", nullptr, 0);
    if (n == 0) return {};
    // The first call counts the closing null and the second does not: a PATH of 10 characters
    // gives 11, then 10. If the variable grew in between, the second result is not below n, and
    // the value becomes empty instead of a partial list.
    std::wstring value(n, L'\0');
    const DWORD got = GetEnvironmentVariableW(L"PATH", value.data(), n);
    value.resize(got < n ? got : 0);
    return value;
}

constexpr wchar_t kPathListSeparator = L';';
constexpr const wchar_t *kProgramSuffix = L".exe";

}  // namespace

// Returns null when a pipe or the process cannot be created; the read ends then close with the
// Handles object, and the write ends are closed by hand.
std::unique_ptr<ChildProcess> ChildProcess::start(const std::wstring &program,
                                                  const std::vector<std::wstring> &arguments)
{
    auto handles = std::make_unique<Handles>();
    HANDLE outWrite = nullptr, errWrite = nullptr;
    if (!makePipe(handles->out, outWrite)) return nullptr;
    if (!makePipe(handles->err, errWrite)) {
        CloseHandle(outWrite);
        return nullptr;
    }
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    // Input comes from the null device, so a program that reads it meets its end at once instead
    // of waiting on the host's console. The handle must be inheritable like the pipes' write ends.
    HANDLE input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    std::wstring line = commandLineOf(program, arguments);
    PROCESS_INFORMATION started{};
    // The program by its full path: the command line's first word is not searched for.
    const BOOL ok = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                   CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started);
    // The plugin's copies of the write ends must go: while one is open the pipe has a writer, and
    // drain would never report the end.
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
    if (!ok) return nullptr;
    CloseHandle(started.hThread);
    handles->process = started.hProcess;
    return std::unique_ptr<ChildProcess>(new ChildProcess(std::move(handles)));
}

// Returns true while a stream is open, either as soon as output was added or when waitMs has
// passed without any. A wait of 0 makes one pass. False means that the program is done with, and
// its last output has been added.
bool ChildProcess::read(ProgramOutput &output, unsigned waitMs)
{
    if (!handles_) return false;
    const ULONGLONG until = GetTickCount64() + waitMs;
    for (;;) {
        const std::size_t before = output.out.size() + output.err.size();
        const bool outOpen = drain(handles_->out, output.out);
        const bool errOpen = drain(handles_->err, output.err);
        if (!outOpen && !errOpen) {
            // The streams can close shortly before the process ends, so it gets a bounded time to
            // go. If it is still running after that, the exit code is left as it was.
            WaitForSingleObject(handles_->process, kStopBoundMs);
            DWORD code = 0;
            if (GetExitCodeProcess(handles_->process, &code) && code != STILL_ACTIVE)
                exitCode_ = static_cast<int>(code);
            handles_.reset();
            return false;
        }
        if (output.out.size() + output.err.size() != before || GetTickCount64() >= until)
            return true;
        // The two pipes are looked at in turns of 10 ms, so a wait may run over by about that
        // much.
        Sleep(10);
    }
}

void ChildProcess::stop()
{
    // After read has seen the end there is nothing to stop, and the exit code it found stays.
    if (!handles_) return;
    TerminateProcess(handles_->process, 1);
    // TerminateProcess returns before the process is gone, so its end is awaited, up to
    // kStopBoundMs.
    WaitForSingleObject(handles_->process, kStopBoundMs);
    handles_.reset();
    exitCode_ = -1;
}

// Looks in the given folder first, then in the host's, then through PATH in order; the first file
// found wins.
std::optional<std::wstring> findProgram(std::wstring_view name, std::wstring_view folder)
{
    const std::wstring file = std::wstring(name) + kProgramSuffix;
    auto in = [&](std::wstring dir) -> std::optional<std::wstring> {
        // An empty folder is passed over, so neither a missing setting nor an empty PATH entry
        // makes a place to search; back() below also needs a character.
        if (dir.empty()) return std::nullopt;
        if (dir.back() != L'\\' && dir.back() != L'/') dir += L'\\';
        const std::wstring path = dir + file;
        return isFile(path) ? std::optional<std::wstring>(path) : std::nullopt;
    };
    if (auto found = in(std::wstring(folder))) return found;
    if (auto found = in(hostFolder())) return found;
    const std::wstring list = pathVariable();
    // The bound includes the list's size so that the end can serve as the last separator: for
    // "a;b", i goes 0, 2, 4 and stops. An empty list gives one empty folder, which is skipped.
    for (std::size_t i = 0; i <= list.size();) {
        std::size_t end = list.find(kPathListSeparator, i);
        if (end == std::wstring::npos) end = list.size();
        std::wstring dir = list.substr(i, end - i);
        // A folder may be written in quotes in PATH.
        if (dir.size() >= 2 && dir.front() == L'"' && dir.back() == L'"')
            dir = dir.substr(1, dir.size() - 2);
        if (auto found = in(dir)) return found;
        i = end + 1;
    }
    return std::nullopt;
}

// Only makes up a name and creates nothing. The process id keeps two running hosts apart, and the
// counter keeps apart the names made within one.
std::wstring scratchFileName()
{
    static unsigned made = 0;
    wchar_t folder[MAX_PATH + 1];
    const DWORD n = GetTempPathW(MAX_PATH + 1, folder);
    // A result above MAX_PATH is the size that would have been needed, not a path, so the current
    // folder is used instead. The path ends in a backslash already.
    std::wstring name = n > 0 && n <= MAX_PATH ? std::wstring(folder, n) : std::wstring(L".\\");
    return name + L"cuewright-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(++made);
}

// The file is deleted whatever happens, so it can be taken once. Nothing comes back when it cannot
// be opened or holds more than limit bytes; an empty file gives an empty string.
std::optional<std::string> takeScratchFile(const std::wstring &path, std::size_t limit)
{
    std::optional<std::string> bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        std::string read;
        char buffer[65536];
        DWORD got = 0;
        bool fits = true;
        while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) {
            // Checked before appending, so the string never grows past the limit: with a limit of
            // 100000, a first block of 65536 fits and a second full one would make 131072, which
            // ends the reading.
            if (read.size() + got > limit) {
                fits = false;
                break;
            }
            read.append(buffer, got);
        }
        // Closed before the deletion below, which would fail while this handle is open, as it does
        // not share deleting.
        CloseHandle(file);
        if (fits) bytes = std::move(read);
    }
    DeleteFileW(path.c_str());
    return bytes;
}

#else  // POSIX: the native build runs the real programs.

// Closes the read ends still open; a descriptor already closed by read is -1 and is skipped. The
// process itself is collected by waitBounded, not here.
struct ChildProcess::Handles {
    pid_t process = -1;
    int out = -1, err = -1;  // the read ends
    ~Handles()
    {
        for (int fd : {out, err})
            if (fd >= 0) close(fd);
    }
};

namespace {

// The plugin's UTF-16 units (in wchar_t) as the UTF-8 the system's names are in.
std::string utf8Of(std::wstring_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = static_cast<char32_t>(text[i]) & 0xFFFF;
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
            const char32_t low = static_cast<char32_t>(text[i + 1]) & 0xFFFF;
            if (low >= 0xDC00 && low < 0xE000) {
                // Joins the two halves of a pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600, written below as F0 9F 98 80. The second unit is used up here, so the
                // index moves past it.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Names found on the system, which are ASCII here, back in the plugin's units.
std::wstring wideOfAscii(const std::string &text) { return std::wstring(text.begin(), text.end()); }

// Whatever the pipe holds now, appended; false once its writer closed it.
bool drain(int fd, std::string &into)
{
    // A stream that read has closed before still counts as closed.
    if (fd < 0) return false;
    for (;;) {
        char buffer[4096];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            into.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        // The pipe does not block, so an empty one gives EAGAIN and stays open. A result of 0
        // means that the last writer has closed it.
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) return true;
        return false;
    }
}

bool isProgram(const std::string &path)
{
    struct stat info {};
    // Folders can carry the execute permission too, so access alone would accept one; the file
    // must also be a regular one.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

std::string hostFolder()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    // readlink writes no closing null, so the length it returns is used, and a full buffer is
    // refused because the path may be cut.
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof path)) return {};
    const std::string folder(path, static_cast<std::size_t>(n));
    return folder.substr(0, folder.find_last_of('/') + 1);
}

// Asks every 10 ms without blocking, for at most 5000 ms. A successful waitpid also removes the
// ended process from the system's table.
void waitBounded(pid_t process, int &status)
{
    for (unsigned waited = 0; waited < kStopBoundMs; waited += 10) {
        if (waitpid(process, &status, WNOHANG) == process) return;
        const timespec tenMs{0, 10 * 1000 * 1000};
        nanosleep(&tenMs, nullptr);
    }
}

}  // namespace

// Returns null when a pipe or the spawn fails, with the descriptors made so far closed.
std::unique_ptr<ChildProcess> ChildProcess::start(const std::wstring &program,
                                                  const std::vector<std::wstring> &arguments)
{
    int out[2], err[2];
    if (pipe(out) != 0) return nullptr;
    if (pipe(err) != 0) {
        close(out[0]);
        close(out[1]);
        return nullptr;
    }
    auto handles = std::make_unique<Handles>();
    handles->out = out[0];
    handles->err = err[0];
    // Only the read ends are set not to block, which drain relies on; the program's own writes
    // still wait when a pipe is full. Close-on-exec keeps the read ends out of the program.
    for (int fd : {out[0], err[0]}) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Carried out in the program in the order added: input from the null device, the write ends
    // copied to 1 and 2, and only then the originals closed.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addclose(&actions, err[1]);
    std::vector<std::string> words{utf8Of(program)};
    for (const std::wstring &argument : arguments) words.push_back(utf8Of(argument));
    std::vector<char *> argv;
    // Pointers are taken once all words are in place, since a growing vector may move its strings
    // and leave earlier pointers dangling.
    for (std::string &word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t process = -1;
    // posix_spawn, not posix_spawnp: the program is the path given, not one searched for.
    const int failed =
        posix_spawn(&process, words[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without this the plugin itself would remain a writer, and the streams would never end.
    close(out[1]);
    close(err[1]);
    if (failed) return nullptr;
    handles->process = process;
    return std::unique_ptr<ChildProcess>(new ChildProcess(std::move(handles)));
}

// Waits once for up to waitMs until either pipe has data or closes, then empties both. True means
// that a stream is still open, even if nothing came; poll ignores a descriptor of -1.
bool ChildProcess::read(ProgramOutput &output, unsigned waitMs)
{
    if (!handles_) return false;
    pollfd fds[2] = {{handles_->out, POLLIN, 0}, {handles_->err, POLLIN, 0}};
    poll(fds, 2, static_cast<int>(waitMs));
    const bool outOpen = drain(handles_->out, output.out);
    const bool errOpen = drain(handles_->err, output.err);
    // A closed stream is not polled again: it would wake every poll at once.
    if (!outOpen && handles_->out >= 0) {
        close(handles_->out);
        handles_->out = -1;
    }
    if (!errOpen && handles_->err >= 0) {
        close(handles_->err);
        handles_->err = -1;
    }
    if (outOpen || errOpen) return true;
    int status = 0;
    waitBounded(handles_->process, status);
    // A program ended by a signal has no exit code of its own and gets -1, as one that was stopped
    // does.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    handles_.reset();
    return false;
}

void ChildProcess::stop()
{
    if (!handles_) return;
    // SIGKILL cannot be caught or ignored; the wait after it collects the ended process.
    kill(handles_->process, SIGKILL);
    int status = 0;
    waitBounded(handles_->process, status);
    handles_.reset();
    exitCode_ = -1;
}

// The same order as on Windows, the given folder, the host's, then PATH, but with no suffix added
// and the execute permission required.
std::optional<std::wstring> findProgram(std::wstring_view name, std::wstring_view folder)
{
    const std::string file = utf8Of(name);
    auto in = [&](std::string dir) -> std::optional<std::wstring> {
        if (dir.empty()) return std::nullopt;
        if (dir.back() != '/') dir += '/';
        const std::string path = dir + file;
        return isProgram(path) ? std::optional<std::wstring>(wideOfAscii(path)) : std::nullopt;
    };
    if (auto found = in(utf8Of(folder))) return found;
    if (auto found = in(hostFolder())) return found;
    const char *list = std::getenv("PATH");
    const std::string path = list ? list : "";
    for (std::size_t i = 0; i <= path.size();) {
        std::size_t end = path.find(':', i);
        if (end == std::string::npos) end = path.size();
        if (auto found = in(path.substr(i, end - i))) return found;
        i = end + 1;
    }
    return std::nullopt;
}

std::wstring scratchFileName()
{
    static unsigned made = 0;
    const char *folder = std::getenv("TMPDIR");
    // With TMPDIR unset or empty, process 1234 gets /tmp/cuewright-1234-1 first and then a name
    // ending in -2. No file is created.
    const std::string name = std::string(folder && *folder ? folder : "/tmp") + "/cuewright-" +
                             std::to_string(getpid()) + "-" + std::to_string(++made);
    return wideOfAscii(name);
}

std::optional<std::string> takeScratchFile(const std::wstring &path, std::size_t limit)
{
    const std::string name = utf8Of(path);
    std::optional<std::string> bytes;
    if (std::FILE *file = std::fopen(name.c_str(), "rb")) {
        std::string read;
        char buffer[65536];
        bool fits = true;
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            if (read.size() + n > limit) {
                fits = false;
                break;
            }
            read.append(buffer, n);
        }
        // A read error also ends the loop, so ferror tells it from the end of the file, and a
        // partial content is not returned.
        if (fits && !std::ferror(file)) bytes = std::move(read);
        std::fclose(file);
    }
    std::remove(name.c_str());
    return bytes;
}

#endif

// Defined after both forms of Handles, as is the destructor: the unique_ptr needs the complete
// type to delete it.
ChildProcess::ChildProcess(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

// Dropping the object kills a program that still runs, and may wait up to kStopBoundMs for it to
// go.
ChildProcess::~ChildProcess() { stop(); }

}  // namespace platform
