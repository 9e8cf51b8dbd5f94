// The pipe's server side. Requests are answered in order per client; a slow
// answer sleeps in its client's thread, so the runner's orders go on meanwhile.
// A stuck server (started so) has pipes without buffers and never reads, so no
// client's write completes; a flooding one sends events for as long as its
// client stays.
#include "mpv_server.h"

#include "mpv_peer.h"

#include <string>

namespace fakeplayer {

namespace {

constexpr DWORD kPipeBuffer = 4096;
constexpr DWORD kPieceGapMs = 2;  // between pieces, so that reads meet them apart


struct Server {
    Player *player = nullptr;
    std::wstring path;
    HANDLE first = INVALID_HANDLE_VALUE;
    bool stuck = false;  // started with fault=stuck: no buffers
};

HANDLE makeInstance(const std::wstring &path, bool first, bool stuck)
{
    const DWORD buffer = stuck ? 0 : kPipeBuffer;
    return CreateNamedPipeW(path.c_str(),
                            PIPE_ACCESS_DUPLEX | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
                            PIPE_TYPE_MESSAGE | PIPE_READMODE_BYTE | PIPE_WAIT,
                            PIPE_UNLIMITED_INSTANCES, buffer, buffer, 0, nullptr);
}

PipeFault faultOf(Player &player)
{
    PlayerLock lock(player);
    return player.mpv.fault;
}

bool writeAll(HANDLE pipe, const std::string &bytes)
{
    DWORD written = 0;
    return WriteFile(pipe, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

struct Client {
    Player *player;
    HANDLE pipe;
    bool stuck;  // its server was started stuck
};

// Never reading again: the client's writes wait, as on a server that hangs. The
// thread ends with the process, touching nothing of the player's meanwhile (it
// is gone once the process is ending).
[[noreturn]] void neverRead()
{
    for (;;) Sleep(INFINITE);
}

DWORD WINAPI serveClient(void *param)
{
    Client *client = static_cast<Client *>(param);
    Player &player = *client->player;
    std::string pending;
    char buffer[kPipeBuffer];
    DWORD got = 0;
    bool open = true;
    if (client->stuck) neverRead();
    while (open && ReadFile(client->pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        // The fault is read only as a request comes, while the player is there.
        const PipeFault fault = faultOf(player);
        if (fault == PipeFault::Stuck) neverRead();
        if (fault == PipeFault::Flood) {
            while (writeAll(client->pipe, std::string(mpvpeer::kFloodEvent))) {
            }
            break;
        }
        pending.append(buffer, got);
        for (std::size_t end; open && (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            mpvpeer::Answer answer;
            {
                PlayerLock lock(player);
                answer = mpvpeer::answer(line, player.options, player.mpv);
            }
            if (answer.delayMs) Sleep(answer.delayMs);
            for (std::size_t i = 0; open && i < answer.pieces.size(); ++i) {
                if (i) Sleep(kPieceGapMs);
                open = writeAll(client->pipe, answer.pieces[i]);
            }
            if (answer.closeAfter) open = false;
        }
    }
    FlushFileBuffers(client->pipe);
    DisconnectNamedPipe(client->pipe);
    CloseHandle(client->pipe);
    delete client;
    return 0;
}

// Serves each instance as a client connects, and makes the next one then, as mpv does.
DWORD WINAPI acceptClients(void *param)
{
    Server *server = static_cast<Server *>(param);
    HANDLE instance = server->first;
    while (instance != INVALID_HANDLE_VALUE) {
        const BOOL connected =
            ConnectNamedPipe(instance, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED;
        if (connected) {
            HANDLE thread = CreateThread(nullptr, 0, serveClient,
                                         new Client{server->player, instance, server->stuck}, 0, nullptr);
            if (thread) CloseHandle(thread);
        } else {
            CloseHandle(instance);
        }
        instance = makeInstance(server->path, false, server->stuck);
    }
    return 0;
}

}  // namespace

bool startMpvServer(Player &player)
{
    auto *server = new Server{&player, L"\\\\.\\pipe\\", INVALID_HANDLE_VALUE,
                              player.mpv.fault == PipeFault::Stuck};
    for (unsigned char c : player.options.pipe) server->path += static_cast<wchar_t>(c);
    // The first instance claims the name, as mpv's does; a taken name fails.
    server->first = makeInstance(server->path, true, server->stuck);
    if (server->first == INVALID_HANDLE_VALUE) return false;
    HANDLE thread = CreateThread(nullptr, 0, acceptClients, server, 0, nullptr);
    if (!thread) return false;
    CloseHandle(thread);
    return true;
}

}  // namespace fakeplayer
