// The Windows build's players: real fakeplayer.exe processes, started beside
// the runner and ordered about through their standard input and output.
#include "players.h"

#include "clock_hook.h"
#include "pipe_listing.h"

#include "../../tools/fakeplayer/protocol.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

constexpr DWORD kAnswerTimeoutMs = 20000;  // a first start under Wine can be slow
constexpr DWORD kExitTimeoutMs = 5000;
constexpr int kReleaseSettleSteps = 50;  // a second in all
constexpr DWORD kReleaseSettleStepMs = 20;

// Takes the folder from the runner's own path, so the current directory plays no part.
// GetModuleFileNameA returns 0 on failure and the full buffer size when the path is cut short;
// both leave dir empty, and the bare file name is returned.
std::string besideRunner(const char *file)
{
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path, n < MAX_PATH ? n : 0);
    const std::size_t slash = dir.find_last_of("\\/");
    dir.erase(slash == std::string::npos ? 0 : slash + 1);
    return dir + file;
}

// One player process and the two ends of its pipes.
class Process {
public:
    // Returns once the process exists, not once it is ready: the caller must still read its first
    // line. The destructor does not run when a constructor throws, so each failing branch calls
    // close() itself before fail().
    Process(const std::string &name, const std::string &commandLine) : name_(name)
    {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE childIn = nullptr, childOut = nullptr;
        if (!CreatePipe(&childIn, &toChild_, &inherit, 0) ||
            !CreatePipe(&fromChild_, &childOut, &inherit, 0)) {
            for (HANDLE h : {childIn, childOut})
                if (h) CloseHandle(h);
            close();
            fail("could not make its pipes");
        }
        // Both pipes were made inheritable, which the child's two ends need. The runner's ends
        // must not be: a child holding a copy of the write end of its own input would never see
        // that input close.
        SetHandleInformation(toChild_, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(fromChild_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOA si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdInput = childIn;
        si.hStdOutput = childOut;
        // Error output shares the answer pipe, so a line the player prints there is read as an
        // answer line.
        si.hStdError = childOut;
        // CreateProcessA takes a non-const buffer, hence the copy of the const argument.
        std::string line = commandLine;
        const BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0,
                                            nullptr, nullptr, &si, &info_);
        // The child has its own copies by now. If the runner kept childOut open, the answer pipe
        // would still have a writer after the player died, and readLine() would run to its timeout
        // instead of seeing the pipe break.
        CloseHandle(childIn);
        CloseHandle(childOut);
        if (!started) {
            close();
            fail("would not start (error " + std::to_string(GetLastError()) + ")");
        }
    }
    ~Process() { close(); }
    Process(const Process &) = delete;
    Process &operator=(const Process &) = delete;

    DWORD id() const { return info_.dwProcessId; }

    // One line out, one line back. The answer is read before the next order can be sent, so the
    // two stay in step; an order must therefore hold no newline of its own.
    std::string request(const std::string &order)
    {
        const std::string text = order + "\n";
        DWORD written = 0;
        if (!WriteFile(toChild_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
            fail("does not take orders");
        return readLine();
    }

    // The next answer line; throws when the player ends or stays silent.
    std::string readLine()
    {
        // The deadline covers the whole line and is not moved when part of one arrives.
        const ULONGLONG deadline = GetTickCount64() + kAnswerTimeoutMs;
        for (;;) {
            // pending_ keeps what a read brought beyond the line end: with "ok\nrea" in it, "ok"
            // is returned and "rea" waits for the next call.
            const std::size_t end = pending_.find('\n');
            if (end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                return line;
            }
            // ReadFile on an empty pipe would block with no timeout, so the pipe is peeked first
            // and read only when bytes are there.
            DWORD available = 0;
            if (!PeekNamedPipe(fromChild_, nullptr, 0, nullptr, &available, nullptr))
                fail("ended without an answer");
            if (available > 0) {
                char buffer[512];
                DWORD got = 0;
                if (!ReadFile(fromChild_, buffer, sizeof buffer, &got, nullptr) || got == 0)
                    fail("ended without an answer");
                pending_.append(buffer, got);
                continue;
            }
            if (GetTickCount64() > deadline) fail("did not answer");
            Sleep(1);
        }
    }

    // Ends the process at once, as a crash or the task manager would.
    void kill()
    {
        // TerminateProcess only begins the ending; the wait gives the process time to be really
        // gone before the caller goes on.
        TerminateProcess(info_.hProcess, 1);
        WaitForSingleObject(info_.hProcess, kExitTimeoutMs);
    }

    // Asks the process to end; kills it when it does not.
    void end()
    {
        // A player that exits without answering makes request() throw, which is no failure here.
        // Whether the process has ended is decided by the wait below, not by its answer.
        try {
            request(std::string(fakeplayer::kExit));
        } catch (const std::runtime_error &) {
        }
        if (WaitForSingleObject(info_.hProcess, kExitTimeoutMs) != WAIT_OBJECT_0) kill();
    }

private:
    [[noreturn]] void fail(const std::string &why)
    {
        throw std::runtime_error("player " + name_ + " " + why);
    }

    // Handles are set to null as they are closed, so a second call does nothing. Closing them does
    // not end the process: kill() or end() has to come first.
    void close()
    {
        for (HANDLE *h : {&toChild_, &fromChild_, &info_.hProcess, &info_.hThread}) {
            if (*h) CloseHandle(*h);
            *h = nullptr;
        }
    }

    std::string name_;
    HANDLE toChild_ = nullptr, fromChild_ = nullptr;
    PROCESS_INFORMATION info_{};
    std::string pending_;
};

struct Snapshot {
    std::int64_t position = 0;
    PlayerState state = PlayerState::Paused;
    std::vector<int> commands;
    std::vector<std::int64_t> seeks;
    double rate = 1.0;
    std::vector<std::string> mpvCommands;
    int refs = 0;
};

// The loop stops at the first word it cannot use, be it an unknown key or a value that does not
// parse, and the answer counts only if seven words were read by then. Six good words and then a
// bad one leave seen at 6, and the whole line goes into the exception. A new field needs a branch
// here and a higher count.
Snapshot parseSnapshot(const std::string &name, const std::string &line)
{
    Snapshot s;
    int seen = 0;
    for (const auto &[key, value] : fakeplayer::words(line)) {
        bool good = false;
        if (key == "position") {
            auto n = fakeplayer::parseNumber(value);
            if ((good = n.has_value())) s.position = *n;
        } else if (key == "state") {
            auto st = fakeplayer::parseState(value);
            if ((good = st.has_value())) s.state = *st;
        } else if (key == "commands") {
            auto c = fakeplayer::splitNumbers<int>(value);
            if ((good = c.has_value())) s.commands = *c;
        } else if (key == "seeks") {
            auto k = fakeplayer::splitNumbers<std::int64_t>(value);
            if ((good = k.has_value())) s.seeks = *k;
        } else if (key == "mpv") {
            good = true;
            // Splits at commas: "a,b" gives "a" with i moving to 2, then "b" with i moving to 4,
            // past the end. An empty value gives no commands, and a trailing comma adds no empty
            // one.
            for (std::size_t i = 0; i < value.size();) {
                const std::size_t comma = std::min(value.find(',', i), value.size());
                s.mpvCommands.push_back(value.substr(i, comma - i));
                i = comma + 1;
            }
        } else if (key == "rate") {
            auto r = fakeplayer::parseRate(value);
            if ((good = r.has_value())) s.rate = *r;
        } else if (key == "refs") {
            auto n = fakeplayer::parseNumber(value);
            if ((good = n.has_value())) s.refs = static_cast<int>(*n);
        }
        if (!good) break;
        ++seen;
    }
    if (seen != 7) throw std::runtime_error("player " + name + " answered \"" + line + "\"");
    return s;
}

class FakePlayers final : public Players {
public:
    ~FakePlayers() override { shutdown(); }

    void start(const PlayerOptions &options) override
    {
        // A name is free again once its player has quit: the entry is still there but has no
        // process, and the assignment below replaces it.
        if (auto it = players_.find(options.name); it != players_.end() && it->second.process)
            throw std::runtime_error("player " + options.name + " is already running");
        if (options.pipeRefused)
            throw std::runtime_error(
                "access=denied works in the native build only (mark the "
                "file `only native`)");
        std::string command = "\"";
        command.append(besideRunner("fakeplayer.exe")).append("\" ");
        command.append(fakeplayer::optionWords(options));
        Entry entry;
        entry.process = std::make_unique<Process>(options.name, command);
        std::string ready;
        try {
            ready = entry.process->readLine();
        } catch (const std::runtime_error &) {
            entry.process->kill();  // a silent player is not left behind
            throw;
        }
        // Only the start of the line is compared, so more text may follow the ready word.
        if (ready.rfind(fakeplayer::kReady, 0) != 0) {
            entry.process->kill();
            throw std::runtime_error("player " + options.name + " did not start: " + ready);
        }
        // The pipe is made known only after the ready line, so a player that failed to start never
        // appears in the plugin's pipe listing.
        entry.pipe = options.mpv ? options.pipe : std::string();
        entry.hung = options.graphFault == GraphFault::Hang;
        if (options.mpv) pipeServed(options.pipe);
        if (options.notAPipe) pipeIsAFile(options.pipe, true);
        players_[options.name] = std::move(entry);
        noteHangs();
    }

    void set(const std::string &name, std::optional<std::int64_t> position,
             std::optional<PlayerState> state) override
    {
        std::string order(fakeplayer::kSet);
        // A value that was not given is left out of the order: position 1500 without a state sends
        // just " position=1500" after the set word.
        if (position) order += " position=" + std::to_string(*position);
        if (state) order += std::string(" state=") + fakeplayer::stateName(*state);
        const std::string reply = running(name).request(order);
        if (reply != fakeplayer::kOk)
            throw std::runtime_error("player " + name + " answered \"" + reply + "\"");
    }

    void changeFile(const std::string &name, bool next) override
    {
        const std::string reply = running(name).request(
            std::string(next ? fakeplayer::kNextFile : fakeplayer::kCloseFile));
        if (reply != fakeplayer::kOk)
            throw std::runtime_error("player " + name + " answered \"" + reply + "\"");
    }

    void advance(const std::string &name, std::int64_t elapsed) override
    {
        const std::string reply = running(name).request(std::string(fakeplayer::kAdvance) +
                                                        " elapsed=" + std::to_string(elapsed));
        if (reply != fakeplayer::kOk)
            throw std::runtime_error("player " + name + " answered \"" + reply + "\"");
    }

    // What it received is kept, then the process is killed outright.
    void quit(const std::string &name) override
    {
        Entry &e = entry(name);
        if (!e.process) throw std::runtime_error("player " + name + " has quit");
        // The snapshot has to come before the kill, as a dead process answers nothing. From then
        // on the getters return this copy.
        e.last = parseSnapshot(name, e.process->request(std::string(fakeplayer::kGet)));
        e.process->kill();
        // A null process is what marks the player as quit: running() then throws, and snapshot()
        // turns to last.
        e.process.reset();
        if (!e.pipe.empty()) pipeGone(e.pipe);
        if (!e.pipe.empty()) pipeIsAFile(e.pipe, false);
        e.hung = false;
        noteHangs();
    }

    void setFault(const std::string &name, PipeFault fault) override
    {
        const std::string order =
            std::string(fakeplayer::kSet) + " fault=" + mpvpeer::faultName(fault);
        const std::string reply = running(name).request(order);
        if (reply != fakeplayer::kOk)
            throw std::runtime_error("player " + name + " answered \"" + reply + "\"");
    }

    void setGraphFault(const std::string &name, GraphFault fault) override
    {
        const std::string order =
            std::string(fakeplayer::kSet) + " graphfault=" + fakeplayer::graphFaultName(fault);
        const std::string reply = running(name).request(order);
        if (reply != fakeplayer::kOk)
            throw std::runtime_error("player " + name + " answered \"" + reply + "\"");
        // Changed only after the player accepted the order, so a refused one leaves the hang bound
        // as it was.
        entry(name).hung = fault == GraphFault::Hang;
        noteHangs();
    }

    bool failNextEnumWindows(std::uint32_t, const std::optional<std::string> &) override
    {
        return false;
    }

    // Each getter asks the process anew, so two calls in a row may describe different moments.
    std::int64_t position(const std::string &name) override { return snapshot(name).position; }
    PlayerState state(const std::string &name) override { return snapshot(name).state; }
    double rate(const std::string &name) override { return snapshot(name).rate; }
    std::vector<int> commands(const std::string &name) override { return snapshot(name).commands; }
    std::vector<std::int64_t> seeks(const std::string &name) override
    {
        return snapshot(name).seeks;
    }
    std::vector<std::string> mpvCommands(const std::string &name) override
    {
        return snapshot(name).mpvCommands;
    }
    // The graphs the plugin holds any reference on. The plugin's play clock
    // lets go of a stretch that ended at its next period, which the runner's
    // clock would hold back: one is let through first. A proxy's last release
    // is a call from the plugin's thread that made it, which may still be on its way.
    std::optional<int> refs(const std::string &name, bool noneWanted) override
    {
        // A process that was killed answers no more; what its clients held died with it.
        if (!entry(name).process) return std::nullopt;
        runPlayPeriod();
        int held = snapshot(name).refs;
        // Waits only when the caller expects no references and some are still held: up to 50 steps
        // of 20 ms, 1000 ms in all, each letting another period pass. What is still held after
        // that is returned as it is.
        for (int i = 0; noneWanted && held > 0 && i < kReleaseSettleSteps; ++i) {
            Sleep(kReleaseSettleStepMs);
            runPlayPeriod();
            held = snapshot(name).refs;
        }
        return held;
    }
    bool refsExact() const override { return false; }
    std::uint64_t clockMs() override { return GetTickCount64(); }

    // Also run by the destructor; after an earlier call the map is empty and nothing is left to
    // end. A player that had quit has no process, and its pipe was already withdrawn by quit().
    void shutdown() override
    {
        for (auto &[name, e] : players_) {
            if (e.process) e.process->end();
            if (e.process && !e.pipe.empty()) pipeGone(e.pipe);
            if (!e.pipe.empty()) pipeIsAFile(e.pipe, false);
        }
        players_.clear();
        noteHangs();
    }

private:
    struct Entry {
        std::unique_ptr<Process> process;  // null once it has quit
        Snapshot last;
        std::string pipe;  // the pipe it serves, kind=mpv
        bool hung = false;  // its graph hangs (fault=hang)
    };

    // While a graph hangs, the play clock's thread may be inside one of its calls.
    void noteHangs()
    {
        // Worked out afresh over all players, so one that quits or recovers does not clear the
        // flag while another still hangs.
        bool any = false;
        for (const auto &[name, e] : players_) any = any || (e.process && e.hung);
        playClockMayHang(any);
    }

    // Throws for an unknown name, where operator[] would quietly add an empty entry that looks
    // like a player that has quit.
    Entry &entry(const std::string &name)
    {
        auto it = players_.find(name);
        if (it == players_.end()) throw std::runtime_error("no player " + name);
        return it->second;
    }

    Process &running(const std::string &name)
    {
        Entry &e = entry(name);
        if (!e.process) throw std::runtime_error("player " + name + " has quit");
        return *e.process;
    }

    // Works for a player that has quit too, unlike running(), so a scenario can still check what
    // it received.
    Snapshot snapshot(const std::string &name)
    {
        Entry &e = entry(name);
        if (!e.process) return e.last;
        return parseSnapshot(name, e.process->request(std::string(fakeplayer::kGet)));
    }

    // Entries stay after a quit, until the name is started again or shutdown() clears them.
    std::map<std::string, Entry> players_;
};

}  // namespace

std::unique_ptr<Players> makePlayers() { return std::make_unique<FakePlayers>(); }
