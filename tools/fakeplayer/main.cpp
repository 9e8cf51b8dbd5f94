// fakeplayer.exe: plays the preview player's part for the scenario runner. It
// registers its graphs in the running object table, owns the player's window
// and obeys the runner's orders that arrive on its standard input.
#include "graph.h"
#include "mpv_server.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace fakeplayer {

namespace {

constexpr UINT kOrder = WM_APP + 1;  // lParam: a new std::string, the order's line
constexpr UINT kRunnerGone = WM_APP + 2;

HANDLE output = INVALID_HANDLE_VALUE;

void answer(const std::string &line)
{
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// Reads the runner's lines and hands each to the main thread, behind any
// window message already queued, so posted commands are counted first.
DWORD WINAPI readOrders(void *mainThread)
{
    const DWORD target = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(mainThread));
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::string pending;
    char buffer[512];
    DWORD got = 0;
    while (ReadFile(input, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        pending.append(buffer, got);
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            auto *line = new std::string(pending, 0, end);
            if (!line->empty() && line->back() == '\r') line->pop_back();
            pending.erase(0, end + 1);
            if (!PostThreadMessageA(target, kOrder, 0, reinterpret_cast<LPARAM>(line))) delete line;
        }
    }
    PostThreadMessageA(target, kRunnerGone, 0, 0);
    return 0;
}

std::wstring widen(const std::string &text)
{
    std::wstring out;
    for (unsigned char c : text) out += static_cast<wchar_t>(c);
    return out;
}

std::string displayName(const std::string &pattern, DWORD processId, int graph)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (i + 1 < pattern.size() && pattern[i] == '%' &&
            (pattern[i + 1] == 'g' || pattern[i + 1] == 'G')) {
            out += graphAddress(pattern[i + 1] == 'G', graph);
            ++i;
            continue;
        }
        if (i + 3 < pattern.size() && pattern[i] == '%' && pattern[i + 1] == '0' &&
            pattern[i + 2] >= '7' && pattern[i + 2] <= '9' && pattern[i + 3] == 'x') {
            char digits[16];
            std::snprintf(digits, sizeof digits, "%0*lx", pattern[i + 2] - '0',
                          static_cast<unsigned long>(processId));
            out += digits;
            i += 3;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

struct Registrations {
    IRunningObjectTable *table = nullptr;
    std::vector<DWORD> cookies;
    std::vector<Graph *> graphs;  // one reference each, for closing the file
    // The seek preview's playback: its graph plays on its own, unseen.
    std::unique_ptr<Player> preview;

    // The file closes: its graphs leave the table, and proxies that the plugin
    // still holds fail their calls from now on, as a destroyed graph's do.
    void revoke()
    {
        for (DWORD c : cookies) table->Revoke(c);
        cookies.clear();
        for (Graph *g : graphs) {
            CoDisconnectObject(g->unknown(), 0);
            g->Release();
        }
        graphs.clear();
    }

    ~Registrations()
    {
        if (table) revoke();
        if (table) table->Release();
    }
};

// Each graph is registered under an item moniker, whose display name is "!"
// and the asked text: the name tests see the same words. With the seek
// preview on, the preview's graph, without audio, comes first.
bool registerGraphs(Player &player, Registrations &r)
{
    if (!r.table && FAILED(GetRunningObjectTable(0, &r.table))) return false;
    const int preview = player.options.preview ? 1 : 0;
    for (int i = 0; i < preview + player.options.registrations; ++i) {
        // Each graph's own name: the table finds an object by its moniker's name.
        const std::wstring name =
            widen(displayName(player.options.display, GetCurrentProcessId(), i));
        IMoniker *moniker = nullptr;
        if (FAILED(CreateItemMoniker(L"!", name.c_str(), &moniker))) return false;
        if (i < preview && !r.preview) {
            r.preview = std::make_unique<Player>();
            r.preview->options = player.options;
        }
        auto *graph = i < preview ? new Graph(*r.preview, false) : new Graph(player, true);
        DWORD cookie = 0;
        // A weak registration (the players' keeps the graph alive): the process
        // holds its graphs itself, and the only strong references COM then
        // counts on one are its clients'.
        const HRESULT hr = r.table->Register(0, graph->unknown(), moniker, &cookie);
        moniker->Release();
        if (FAILED(hr)) {
            graph->Release();
            return false;
        }
        r.cookies.push_back(cookie);
        r.graphs.push_back(graph);  // the one reference it was made with
        // object=none: the entry stays, but nothing can be had through it.
        if (!player.options.object) CoDisconnectObject(graph->unknown(), 0);
    }
    return true;
}

// How many of the graphs registered now the plugin holds. COM's stub manager
// holds a graph for as long as any client does, so the graph's own count
// says nothing of the clients; the stub manager's IExternalConnection calls
// do: one as the first client reference comes, one as the last goes. A
// revoked graph is disconnected, and what a client holds no longer reaches it.
long heldGraphs(const Registrations &r, const Player &p)
{
    if (!p.options.object) return 0;  // disconnected at once: nothing can be had of it
    long count = 0;
    for (const Graph *g : r.graphs) count += g->held() ? 1 : 0;
    return count;
}

std::string describe(Player &p, const Registrations &r)
{
    const std::string refs = " refs=" + std::to_string(heldGraphs(r, p));
    PlayerLock lock(p);
    if (p.options.mpv)
        return "position=" + std::to_string(p.mpv.position) + " state=" + stateName(p.mpv.state) +
               " commands= seeks=" + joinNumbers(p.mpv.seeks) + " rate=" + rateText(p.mpv.rate) +
               " mpv=" + joinWords(p.mpv.commands) + refs;
    return "position=" + std::to_string(p.position) + " state=" + stateName(p.state) +
           " commands=" + joinNumbers(p.commands) + " seeks=" + joinNumbers(p.seeks) +
           " rate=" + rateText(p.rate) + " mpv=" + refs;
}

// fault=hang starts or ends: calls hanging now come back as it ends.
void setGraphFault(Player &player, GraphFault fault)
{
    PlayerLock lock(player);
    player.graphFault = fault;
    if (fault == GraphFault::Hang)
        ResetEvent(player.hangReleased);
    else
        SetEvent(player.hangReleased);
}

// Carries out one order; false when the player is to end.
bool obey(Player &player, Registrations &registrations, const std::string &line)
{
    const auto w = words(line);
    if (w.empty()) {
        answer("error empty order");
    } else if (w[0].first == kGet) {
        answer(describe(player, registrations));
    } else if (w[0].first == kSet) {
        std::optional<GraphFault> graphFault;
        std::optional<PlayerLock> lock(std::in_place, player);
        const bool mpv = player.options.mpv;
        for (std::size_t i = 1; i < w.size(); ++i) {
            if (w[i].first == "position") {
                if (auto n = parseNumber(w[i].second))
                    (mpv ? player.mpv.position : player.position) = *n;
            } else if (w[i].first == "state") {
                if (auto s = parseState(w[i].second)) (mpv ? player.mpv.state : player.state) = *s;
            } else if (w[i].first == "fault") {
                mpvpeer::parseFault(w[i].second, player.mpv.fault);
            } else if (w[i].first == "graphfault") {
                graphFault = parseGraphFault(w[i].second);
            }
        }
        lock.reset();
        if (graphFault) setGraphFault(player, *graphFault);
        answer(std::string(kOk));
    } else if (w[0].first == kAdvance) {
        const auto n =
            w.size() == 2 && w[1].first == "elapsed" ? parseNumber(w[1].second) : std::nullopt;
        if (n && player.options.mpv) {
            // mpv's clock: its state is the pipe threads' too, and kept apart.
            PlayerLock lock(player);
            Playback clock;
            clock.position = player.mpv.position;
            clock.state = player.mpv.state;
            clock.rate = player.mpv.rate;
            clock.ended = player.mpv.ended;
            clock.play(*n, player.options);
            player.mpv.position = clock.position;
            player.mpv.state = clock.state;
            player.mpv.ended = clock.ended;
        } else if (n) {
            PlayerLock lock(player);
            player.play(*n, player.options);
        }
        answer(n ? std::string(kOk) : "error bad advance");
    } else if (w[0].first == kNextFile || w[0].first == kCloseFile) {
        registrations.revoke();
        {
            PlayerLock lock(player);
            const double rate = player.rate;               // the player keeps its own speed
            static_cast<Playback &>(player) = Playback{};  // a new file: from 0, paused
            player.rate = rate;
        }
        const bool ok = w[0].first == kCloseFile || registerGraphs(player, registrations);
        answer(ok ? std::string(kOk) : "error could not register");
    } else if (w[0].first == kExit) {
        answer(std::string(kBye));
        return false;
    } else {
        answer("error unknown order " + w[0].first);
    }
    return true;
}

int run(const std::string &optionLine)
{
    output = GetStdHandle(STD_OUTPUT_HANDLE);
    auto options = parseOptionWords(optionLine);
    if (!options) {
        answer("error bad options");
        return 2;
    }
    Player player;
    player.options = *options;
    player.position = player.mpv.position = options->position;
    player.state = player.mpv.state = options->state;
    player.mpv.fault = options->fault;
    setGraphFault(player, options->graphFault);

    // The graph is served from the multithreaded apartment (see graph.h); the
    // windows and the runner's orders stay on this thread's message loop.
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        answer("error CoInitialize");
        return 3;
    }
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, before the reader
    int status = 0;
    {
        Registrations registrations;
        if (!createWindows(player, GetModuleHandleA(nullptr)) ||
            !registerGraphs(player, registrations) ||
            (player.options.mpv && !startMpvServer(player))) {
            answer("error could not register");
            status = 4;
        } else {
            const DWORD self = GetCurrentThreadId();
            HANDLE reader =
                CreateThread(nullptr, 0, readOrders,
                             reinterpret_cast<void *>(static_cast<UINT_PTR>(self)), 0, nullptr);
            if (reader) CloseHandle(reader);
            answer(std::string(kReady) + " " + std::to_string(GetCurrentProcessId()));
            bool running = reader != nullptr;
            while (running && GetMessageA(&msg, nullptr, 0, 0) > 0) {
                if (!msg.hwnd && msg.message == kOrder) {
                    auto *line = reinterpret_cast<std::string *>(msg.lParam);
                    running = obey(player, registrations, *line);
                    delete line;
                } else if (!msg.hwnd && msg.message == kRunnerGone) {
                    running = false;
                } else {
                    TranslateMessage(&msg);
                    DispatchMessageA(&msg);
                }
            }
        }
        // Calls still hanging come back before the graphs go.
        setGraphFault(player, GraphFault::None);
    }
    CoUninitialize();
    return status;
}

}  // namespace

}  // namespace fakeplayer

int main(int argc, char **argv)
{
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return fakeplayer::run(line);
}
