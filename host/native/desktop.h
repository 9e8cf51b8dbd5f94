// The simulated desktop of the native build: processes, top-level windows and
// the running object table, reached by the Win32 and COM stand-ins through desktop().
#pragma once

#include "../mpv_peer.h"
#include "../players.h"
#include "../../src/platform/platform.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace sim {

// System error codes the stand-ins set, and COM failures they return.
constexpr DWORD kErrorInvalidParameter = 87;
constexpr DWORD kErrorInsufficientBuffer = 122;
constexpr DWORD kErrorMessageNotFound = 317;
constexpr DWORD kErrorInvalidHandle = 6;
constexpr DWORD kErrorInvalidWindowHandle = 1400;
constexpr HRESULT kUnexpected = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT kInvalidArgument = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT kMonikerUnavailable = static_cast<HRESULT>(0x800401E3u);
constexpr HRESULT kOutOfMemory = static_cast<HRESULT>(0x8007000Eu);

class Graph;

// Told when a call of the plugin into a player's graph begins (true) and ends
// (false): a benchmark that counts the plugin's own allocations leaves out the
// desktop's. Null otherwise.
extern void (*graphCallHook)(bool entering);
struct GraphCall {
    GraphCall()
    {
        if (graphCallHook) graphCallHook(true);
    }
    ~GraphCall()
    {
        if (graphCallHook) graphCallHook(false);
    }
    GraphCall(const GraphCall &) = delete;
    GraphCall &operator=(const GraphCall &) = delete;
};

// One player process. Kept after it quits, so that what it received can still
// be asked; its graphs keep it alive while the plugin holds them.
struct PlayerRecord : Playback {
    PlayerOptions options;
    DWORD processId = 0;
    bool alive = true;
    std::vector<int> commands;
    std::vector<std::int64_t> seeks;
    std::vector<Graph *> graphs;           // live graph objects; each takes itself out when freed
    std::vector<std::string> mpvCommands;  // kind=mpv: what came over the pipe
    bool mpvIdlePaused = false;            // kind=mpv: its pause flag while idle
    int mpvRatePending = 0;                // kind=mpv: rate requests unanswered after a loadfile
    PipeFault fault = PipeFault::None;
};

// The client end of a player's pipe, as the plugin opened it.
struct PipeConnection {
    struct Piece {
        std::uint64_t readyAt = 0;  // on the desktop's clock
        std::string bytes;
    };
    std::shared_ptr<PlayerRecord> player;
    std::string input;            // what was written, up to its next '\n'
    std::vector<Piece> output;    // front first
    bool closesWhenRead = false;  // the server closes once output is read
    bool overlapped = false;      // opened with FILE_FLAG_OVERLAPPED
};

// An overlapped operation that has not completed: a write to a server that
// never reads. It ends only when cancelled.
struct PendingIo {
    std::uintptr_t pipe = 0;
    bool cancelled = false;
};

struct Window {
    HWND handle = nullptr;
    DWORD processId = 0;
    DWORD threadId = 0;
    std::string className, title;
    std::shared_ptr<PlayerRecord> player;  // set on a player's main window only
};

struct Registration {
    std::uint32_t id = 0;
    std::wstring displayName;
    std::shared_ptr<PlayerRecord> player;
    Graph *graph = nullptr;  // the table's own reference; null for object=none
};

class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    // A fresh desktop: only the unrelated windows of other processes.
    void reset();

    // Players by name; the latest started under a name answers for it.
    std::shared_ptr<PlayerRecord> start(const PlayerOptions &options);
    void quit(PlayerRecord &player);
    // The player's graphs are revoked and, for next, its new file's registered.
    void changeFile(PlayerRecord &player, bool next);
    std::shared_ptr<PlayerRecord> find(const std::string &name) const;
    // Ends every player and forgets them all.
    void shutdown();
    int pluginReferences(const PlayerRecord &player) const;

    // fault=hang: the player's graph hangs its state and position calls.
    // Clearing it lets every call still hanging come back at once.
    void setGraphFault(PlayerRecord &player, GraphFault fault);
    // A graph call of the plugin's, which hangs while its player's graph is hung:
    // true when it hung. On the runner's thread (FAR's) it lasts the whole hang
    // on the desktop's clock, and the runner goes on; on any other (a clock
    // thread of the plugin's) it blocks, holding nothing of the desktop's, until
    // the fault is cleared, the player quits, the scenario ends, or the hang's
    // length passes on the wall clock.
    bool hangCall(const PlayerRecord &player);
    // The calls blocked in a hung graph now, on threads other than the runner's.
    int hungCallsWaiting() const { return hungWaiting_.load(); }

    // Win32 side.
    const Window *window(HWND handle) const;
    std::vector<HWND> windowOrder() const;
    DWORD lastError = ERROR_SUCCESS;
    std::optional<DWORD> enumWindowsFault;
    // The system's text for a code in the scenario's words (UTF-8), as a Windows
    // in another language has it; FormatMessage gives them before its own table.
    std::map<DWORD, std::string> systemTexts;
    int comInitCount = 0;  // CoInitialize calls not yet undone
    int generation = 0;    // one more at each reset, so an old owner leaves a new desktop alone
    const std::function<void(const std::string &)> *trace = nullptr;  // the owner's, when set
    void note(const PlayerRecord &player, const std::string &call) const;

    // Named pipes: the mpv players' servers, the plugin's client ends and
    // listings, and the clock that Sleep moves on.
    std::uint64_t clockMs = 0;
    std::map<std::uintptr_t, PipeConnection> pipes;
    std::map<std::uintptr_t, std::vector<std::wstring>> pipeListings;
    std::map<std::uintptr_t, bool> events;  // event handles: signalled or not
    std::set<std::uintptr_t> files;         // handles opened at a pipe's name that are no pipe
    std::map<const OVERLAPPED *, PendingIo> pendingIo;
    std::uintptr_t nextHandle = 0;
    std::shared_ptr<PlayerRecord> pipeServer(std::string_view name) const;
    std::vector<std::string> servedPipes() const;  // in the order the players started

    // The running object table.
    const std::vector<Registration> &registrations() const { return registrations_; }
    const Registration *registration(std::uint32_t id) const;

private:
    HWND addWindow(DWORD processId, std::string className, std::string title,
                   std::shared_ptr<PlayerRecord> player);
    void registerGraphs(const std::shared_ptr<PlayerRecord> &player);
    void revokeGraphs(const PlayerRecord &player);

    void releaseHangs();

    std::vector<std::shared_ptr<PlayerRecord>> players_;
    std::vector<Window> windows_;  // in enumeration order
    std::vector<Registration> registrations_;
    DWORD nextProcessId_ = 0;
    std::uintptr_t nextWindow_ = 0;
    std::uint32_t nextRegistration_ = 0;
    // The hung graphs, by player, and the calls waiting in them. Only these
    // are shared with the plugin's other threads.
    std::thread::id runnerThread_;
    std::mutex hangLock_;
    std::condition_variable hangsEnd_;
    std::vector<const PlayerRecord *> hung_;
    unsigned releases_ = 0;  // one more each time waiting calls are let go
    std::atomic<int> hungWaiting_{0};
};

// The one desktop of the process; the Players of makePlayers drives it.
Desktop &desktop();

// The display name with %08x, %07x and %09x replaced by the process id in
// that many lowercase hex digits, and %g, %G by graph's address (graphAddress).
std::wstring displayName(const std::string &pattern, DWORD processId, int graph = 0);

// Task memory as COM hands it out; CoTaskMemFree is its only way back.
void *taskMemAlloc(std::size_t bytes);

}  // namespace sim
