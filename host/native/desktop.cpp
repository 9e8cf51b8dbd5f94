// The desktop's processes, windows and registrations, and what starting and
// ending a player does to them.
#include "desktop_graph.h"
#include "play_steps.h"

#include "player/clock_seam.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace sim {

// Keeps the lists of players, windows and registrations in step as a player starts, changes file
// and quits. start() builds a record, then its windows and registrations; quit() removes those two
// but leaves the record in players_, where find() still answers for it until shutdown(). Graph
// calls ask hangCall() whether to hang. That state alone is guarded, by hangLock_; the lists are
// used without a lock, so they belong to the runner's thread, which reset() records.
void (*graphCallHook)(bool) = nullptr;

namespace {

constexpr DWORD kFirstPlayerProcessId = 0x0f1c;
// Every player's id lies above the three fixed ones below: the first is 0x0f1c, the second 0x10c4.
constexpr DWORD kProcessIdStep = 0x01a8;
constexpr std::uintptr_t kFirstWindow = 0x000100a2;
constexpr std::uintptr_t kWindowStep = 0x2e;
constexpr DWORD kShellProcessId = 0x0a54;
constexpr DWORD kStalePlayerProcessId = 0x0b08;  // a player window with no registration
constexpr DWORD kHostProcessId = 0x0c30;
constexpr std::uintptr_t kFirstHandle = 0x1f4;
// Task memory carries a header, so that free() or delete on it is caught.
constexpr std::size_t kTaskHeader = 16;

DWORD threadOf(DWORD processId) { return processId + 4; }

}  // namespace

Desktop::Desktop() { reset(); }

Desktop::~Desktop() { shutdown(); }

void Desktop::reset()
{
    // Goes first, while the old runnerThread_ still stands. During construction that id names no
    // thread, so no play steps are settled then.
    shutdown();
    runnerThread_ = std::this_thread::get_id();
    ++generation;
    windows_.clear();
    nextProcessId_ = kFirstPlayerProcessId;
    nextWindow_ = kFirstWindow;
    nextRegistration_ = 1;
    lastError = ERROR_SUCCESS;
    enumWindowsFault.reset();
    systemTexts.clear();
    pipes.clear();
    files.clear();
    pipeListings.clear();
    clockMs = 0;
    nextHandle = kFirstHandle;
    // Windows of other processes come first, so that a search that trusts the
    // class alone picks the wrong one.
    addWindow(kShellProcessId, "Progman", "Program Manager", nullptr);
    addWindow(kStalePlayerProcessId, "MediaPlayerClassicW", "Media Player Classic", nullptr);
    addWindow(kHostProcessId, "ConsoleWindowClass", "{C:\\Video} - Far", nullptr);
}

HWND Desktop::addWindow(DWORD processId, std::string className, std::string title,
                        std::shared_ptr<PlayerRecord> player)
{
    Window w;
    w.handle = reinterpret_cast<HWND>(nextWindow_);
    nextWindow_ += kWindowStep;
    w.processId = processId;
    w.threadId = threadOf(processId);
    w.className = std::move(className);
    w.title = std::move(title);
    w.player = std::move(player);
    windows_.push_back(std::move(w));
    return windows_.back().handle;
}

std::shared_ptr<PlayerRecord> Desktop::start(const PlayerOptions &options)
{
    // find() gives the latest record of the name, so a name is free again once its player has
    // quit. Both refusals come before anything changes, and a throw leaves the desktop as it was.
    if (auto old = find(options.name); old && old->alive)
        throw std::runtime_error("player " + options.name + " is already running");
    // mpv makes the first instance of its pipe, or has no IPC at all.
    if (options.mpv && pipeServer(options.pipe))
        throw std::runtime_error("pipe " + options.pipe + " is served by another player");
    auto player = std::make_shared<PlayerRecord>();
    player->options = options;
    player->processId = nextProcessId_;
    nextProcessId_ += kProcessIdStep;
    player->position = options.position;
    player->state = options.state;
    players_.push_back(player);

    // A player owns a helper window before its main one, so the class test
    // matters within the process too.
    addWindow(player->processId, "tooltips_class32", "", nullptr);
    if (options.mpv) addWindow(player->processId, "mpv", options.title, nullptr);
    player->fault = options.fault;
    // Marked as hung before its graphs are registered, so no registered graph answers first.
    if (options.graphFault == GraphFault::Hang) setGraphFault(*player, GraphFault::Hang);
    if (options.window) addWindow(player->processId, options.className, options.title, player);

    registerGraphs(player);
    return player;
}

void Desktop::registerGraphs(const std::shared_ptr<PlayerRecord> &player)
{
    const PlayerOptions &options = player->options;
    const int preview = options.preview ? 1 : 0;
    // The preview graph, if there is one, takes index 0 and is listed first. With preview and
    // registrations=2, i runs 0, 1, 2, and Graph gets false, true, true.
    for (int i = 0; i < preview + options.registrations; ++i) {
        Registration r;
        r.id = nextRegistration_++;
        r.displayName = displayName(options.display, player->processId, i);
        r.player = player;
        if (options.object) r.graph = new Graph(player, i >= preview);  // the table's reference
        registrations_.push_back(std::move(r));
    }
}

void Desktop::revokeGraphs(const PlayerRecord &player)
{
    std::vector<Graph *> held;
    std::erase_if(registrations_, [&](const Registration &r) {
        if (r.player.get() != &player) return false;
        if (r.graph) held.push_back(r.graph);
        return true;
    });
    // Released only after the table is whole again: a last Release frees the graph, which then
    // takes itself out of player.graphs.
    for (Graph *g : held) g->Release();
}

void Desktop::changeFile(PlayerRecord &player, bool next)
{
    if (!player.alive) throw std::runtime_error("player " + player.options.name + " has quit");
    // Disconnected while player.graphs still lists them all; revoking may free some. Those the
    // plugin holds live on past the revoke.
    for (Graph *g : player.graphs) g->disconnect();
    revokeGraphs(player);
    const double rate = player.rate;               // the player keeps its own speed
    // Assigns the Playback part only: options, process id and the recorded commands and seeks
    // stay.
    static_cast<Playback &>(player) = Playback{};  // a new file: from 0, paused
    player.rate = rate;
    // Gives the shared pointer to this same player: start() refuses a second live player of its
    // name, so no later record can hide it.
    if (next) registerGraphs(find(player.options.name));
}

void Desktop::quit(PlayerRecord &player)
{
    if (!player.alive) throw std::runtime_error("player " + player.options.name + " has quit");
    player.alive = false;
    setGraphFault(player, GraphFault::None);  // its hung calls fail now, as a dead server's do
    // Its pipe's client ends break: what was not read is gone with the process.
    for (auto &[handle, pipe] : pipes)
        if (pipe.player.get() == &player) pipe.output.clear();
    // Matched by process id and not by player, since the helper window carries no player.
    std::erase_if(windows_, [&](const Window &w) { return w.processId == player.processId; });
    revokeGraphs(player);
}

std::shared_ptr<PlayerRecord> Desktop::find(const std::string &name) const
{
    for (auto it = players_.rbegin(); it != players_.rend(); ++it)
        if ((*it)->options.name == name) return *it;
    return nullptr;
}

void Desktop::shutdown()
{
    // quit() throws for a player that has already quit, hence the test. It leaves players_ alone,
    // so the loop may go on, and it takes the player's raw pointer out of hung_ before the records
    // are dropped below.
    for (auto &p : players_)
        if (p->alive) quit(*p);
    releaseHangs();
    players_.clear();
}

void Desktop::setGraphFault(PlayerRecord &player, GraphFault fault)
{
    {
        const std::lock_guard<std::mutex> hold(hangLock_);
        // Erasing first keeps a player in hung_ at most once, so setting the fault twice still
        // needs one clearing.
        std::erase(hung_, &player);
        if (fault == GraphFault::Hang) hung_.push_back(&player);
    }
    hangsEnd_.notify_all();
    // A clock thread let out finishes its step before the runner goes on.
    if (fault == GraphFault::None && std::this_thread::get_id() == runnerThread_)
        settlePlaySteps();
}

void Desktop::releaseHangs()
{
    {
        const std::lock_guard<std::mutex> hold(hangLock_);
        // A count and not a flag: it lets go the calls waiting now, while hung_ stays as it is and
        // a later call can hang again.
        ++releases_;
    }
    hangsEnd_.notify_all();
    // A clock thread let out finishes its step before the runner goes on.
    if (std::this_thread::get_id() == runnerThread_) settlePlaySteps();
}

bool Desktop::hangCall(const PlayerRecord &player)
{
    std::unique_lock<std::mutex> hold(hangLock_);
    if (std::find(hung_.begin(), hung_.end(), &player) == hung_.end()) return false;
    // The runner is the thread that would clear the fault, so it must not block here; the hang
    // only moves the desktop's clock on.
    if (std::this_thread::get_id() == runnerThread_) {
        hold.unlock();
        clockMs += kGraphHangMs;
        return true;
    }
    // Read under the same lock as the test of hung_. If a release comes while the lock is dropped
    // for nudge(), releases_ goes from, say, 4 to 5, and the wait below ends at once.
    const unsigned release = releases_;
    // Raised before nudge(), so that whoever it wakes already finds this call in
    // hungCallsWaiting().
    ++hungWaiting_;
    hold.unlock();
    playSteps().nudge();  // a step waiting on this thread finds it busy
    hold.lock();
    hangsEnd_.wait_for(hold, std::chrono::milliseconds(kGraphHangMs), [&] {
        return releases_ != release ||
               std::find(hung_.begin(), hung_.end(), &player) == hung_.end();
    });
    --hungWaiting_;
    return true;
}

int Desktop::pluginReferences(const PlayerRecord &player) const
{
    long count = 0;
    // All references less the table's own, one for each registered graph. Two registered graphs
    // with 1 and 3 references give 4 - 2 = 2; a revoked graph still held counts in full.
    for (const Graph *g : player.graphs) count += g->references();
    for (const Registration &r : registrations_)
        if (r.player.get() == &player && r.graph) --count;
    return static_cast<int>(count);
}

std::shared_ptr<PlayerRecord> Desktop::pipeServer(std::string_view name) const
{
    for (const auto &p : players_)
        if (p->alive && p->options.mpv && mpvpeer::samePipeName(p->options.pipe, name)) return p;
    return nullptr;
}

std::vector<std::string> Desktop::servedPipes() const
{
    std::vector<std::string> names;
    for (const auto &p : players_)
        if (p->alive && p->options.mpv) names.push_back(p->options.pipe);
    return names;
}

const Window *Desktop::window(HWND handle) const
{
    if (!handle) return nullptr;
    // The pointer returned points into windows_, and holds only until a window is added or
    // removed.
    for (const Window &w : windows_)
        if (w.handle == handle) return &w;
    return nullptr;
}

std::vector<HWND> Desktop::windowOrder() const
{
    std::vector<HWND> order;
    for (const Window &w : windows_) order.push_back(w.handle);
    return order;
}

void Desktop::note(const PlayerRecord &player, const std::string &call) const
{
    if (trace && *trace) (*trace)("player " + player.options.name + ": " + call);
}

const Registration *Desktop::registration(std::uint32_t id) const
{
    for (const Registration &r : registrations_)
        if (r.id == id) return &r;
    return nullptr;
}

Desktop &desktop()
{
    // Built at the first call, whose thread is the runner's until a reset() from another.
    static Desktop instance;
    return instance;
}

std::wstring displayName(const std::string &pattern, DWORD processId, int graph)
{
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = std::string_view(pattern).substr(i);
        if (rest.size() >= 2 && rest[0] == '%' && (rest[1] == 'g' || rest[1] == 'G')) {
            for (char c : graphAddress(rest[1] == 'G', graph)) out += static_cast<wchar_t>(c);
            ++i;
            continue;
        }
        if (rest.size() >= 4 && rest[0] == '%' && rest[1] == '0' && rest[3] == 'x' &&
            rest[2] >= '7' && rest[2] <= '9') {
            // For process 0x0f1c, %08x gives 00000f1c and %07x gives 0000f1c. The ninth digit of
            // %09x is a plain 0, as a shift by 32 would be undefined for a DWORD.
            const int width = rest[2] - '0';
            for (int d = width - 1; d >= 0; --d)
                out += d < 8 ? digits[(processId >> (4 * d)) & 0xf] : L'0';
            // Three characters here and the loop's own step make up the four of the pattern.
            i += 3;
        } else {
            // Byte by byte, with no UTF-8 decoding; the unsigned cast keeps bytes from 0x80 up
            // from turning negative.
            out += static_cast<wchar_t>(static_cast<unsigned char>(pattern[i]));
        }
    }
    return out;
}

void *taskMemAlloc(std::size_t bytes)
{
    auto *block = static_cast<unsigned char *>(std::malloc(kTaskHeader + bytes));
    if (!block) return nullptr;
    return block + kTaskHeader;
}

}  // namespace sim

void WINAPI CoTaskMemFree(void *memory)
{
    // Null must be tested before the header is subtracted, or free() would get an address that was
    // never allocated.
    if (memory) std::free(static_cast<unsigned char *>(memory) - sim::kTaskHeader);
}
