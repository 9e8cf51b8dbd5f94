// The desktop's named pipes: mpv players serve \\.\pipe\NAME, the plugin opens
// client ends, writes request lines and polls for the answers, which the
// stand-in's mpv (mpv_peer) writes as its fault mode says. Time is the
// desktop's own clock, which only Sleep moves, so a slow answer costs no wall time.
#include "desktop.h"

#include <algorithm>
#include <stdexcept>
#include <cwctype>
#include <string>

namespace {

// Stands in for the Win32 calls a pipe client needs: files, events, overlapped results, directory
// search, clock and text conversion. Handles are plain numbers, and the desktop's tables of pipes,
// files, events and listings say what each one is. A write gathers bytes into lines, each full
// line is answered at once by mpvpeer, and the pieces queue with the time they become readable;
// PeekNamedPipe shows the first ripe piece and ReadFile takes it. Waits that time out, Sleep and
// flooded reads move the clock forward. A call that would block for ever throws, so that the run
// fails instead of hanging.
constexpr DWORD kErrorNoData = 232;
constexpr DWORD kErrorAccessDenied = 5;
constexpr std::wstring_view kPipeRoot = L"\\\\.\\pipe\\";
// Pipes of the system that a listing shows beside the players' own.
constexpr std::wstring_view kSystemPipes[] = {L"InitShutdown", L"lsass", L"ntsvcs",
                                              L"mpvhelper-not-a-player"};

sim::Desktop &here() { return sim::desktop(); }

// Each wchar_t past ASCII becomes one '?', so the result has as many characters as the input; the
// conversion calls below count on that for their lengths.
std::string narrow(std::wstring_view wide)
{
    std::string out;
    for (wchar_t c : wide) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

std::wstring widen(std::string_view text) { return std::wstring(text.begin(), text.end()); }

bool startsWithNoCase(std::wstring_view text, std::wstring_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::towlower(text[i]) != std::towlower(prefix[i])) return false;
    return true;
}

std::uintptr_t key(HANDLE handle) { return reinterpret_cast<std::uintptr_t>(handle); }

// Pipes, files, events and listings draw from this one counter, so a number belongs to a single
// table and CloseHandle can try them in turn.
HANDLE newHandle()
{
    here().nextHandle += 4;
    return reinterpret_cast<HANDLE>(here().nextHandle);
}

// The pointer refers into the desktop's table and is good only until that entry is erased, so
// callers look it up afresh on each call.
sim::PipeConnection *connection(HANDLE handle)
{
    auto it = here().pipes.find(key(handle));
    return it == here().pipes.end() ? nullptr : &it->second;
}

// The other end is gone: its process ended, or it closed after its last piece.
bool broken(const sim::PipeConnection &c)
{
    // A player that quit breaks the pipe at once, even with output unread. One that closes after
    // its answer breaks it only when the last piece has been taken.
    return !c.player->alive || (c.closesWhenRead && c.output.empty());
}

// An overlapped operation done at once: its count where Windows keeps it, its event set.
void complete(OVERLAPPED *overlapped, DWORD moved)
{
    if (!overlapped) return;
    overlapped->Internal = 0;
    overlapped->InternalHigh = moved;
    if (overlapped->hEvent) here().events[key(overlapped->hEvent)] = true;
}

// A flooding server always has another event waiting.
void flood(sim::PipeConnection &c)
{
    // Refilling only an empty queue lets answers already waiting go out first and keeps the flood
    // from growing without limit.
    if (c.player->fault == PipeFault::Flood && c.output.empty())
        c.output.push_back({here().clockMs, std::string(mpvpeer::kFloodEvent)});
}

// The player's fields that an answer of the simulated mpv reads and may
// change, each beside its place in the answer's state.
template <class Each>
void eachSharedField(sim::PlayerRecord &p, mpvpeer::State &state, Each each)
{
    each(p.position, state.position);
    each(p.state, state.state);
    each(p.rate, state.rate);
    each(p.ended, state.ended);
    each(p.mpvIdlePaused, state.idlePaused);
    each(p.mpvRatePending, state.ratePending);
    each(p.seeks, state.seeks);
    each(p.mpvCommands, state.commands);
}

// Answers one request line, given without its newline. The shared fields are moved into a State,
// mpvpeer works on them, and they are moved back. In between, the record's own copies of its
// vectors are moved from, so nothing may read them until the second pass is done.
void serve(sim::PipeConnection &c, const std::string &line)
{
    sim::PlayerRecord &p = *c.player;
    here().note(p, "pipe <- " + line);
    mpvpeer::State state;
    eachSharedField(p, state, [](auto &mine, auto &answers) { answers = std::move(mine); });
    // The fault goes in but is not copied back, so an answer cannot change the player's fault
    // mode.
    state.fault = p.fault;
    const mpvpeer::Answer answer = mpvpeer::answer(line, p.options, state);
    eachSharedField(p, state, [](auto &mine, auto &answers) { mine = std::move(answers); });
    // All pieces of one answer ripen together: at clock 1000 with a delay of 50, each is readable
    // from 1050. Their order in the queue keeps them apart.
    for (const std::string &piece : answer.pieces)
        c.output.push_back({here().clockMs + answer.delayMs, piece});
    if (answer.closeAfter) c.closesWhenRead = true;
}

}  // namespace

// The prefix is matched without regard to case, as Windows does; the rest of the path is the
// pipe's name. Null means that the path is no pipe or that no player serves it.
static std::shared_ptr<sim::PlayerRecord> pipeServerForPath(std::wstring_view path)
{
    if (!startsWithNoCase(path, kPipeRoot)) return nullptr;
    return here().pipeServer(narrow(path.substr(kPipeRoot.size())));
}

HANDLE WINAPI CreateFileW(const WCHAR *name, DWORD access, DWORD /*share*/, void * /*security*/,
                          DWORD disposition, DWORD flags, HANDLE /*templateFile*/)
{
    if (!name) {
        here().lastError = sim::kErrorInvalidParameter;
        return INVALID_HANDLE_VALUE;
    }
    // The checks run from the outside in: no such pipe, then a refusal, then a plain file under
    // the pipe's name, and last the security flags. Each outcome has its own error or handle, so
    // their order decides what the caller sees.
    std::shared_ptr<sim::PlayerRecord> server = pipeServerForPath(name);
    // Only pipes live on this desktop; any other path is not found.
    if (!server || disposition != OPEN_EXISTING ||
        (access & (GENERIC_READ | GENERIC_WRITE)) != (GENERIC_READ | GENERIC_WRITE)) {
        here().lastError = ERROR_FILE_NOT_FOUND;
        return INVALID_HANDLE_VALUE;
    }
    if (server->options.pipeRefused) {
        here().lastError = kErrorAccessDenied;
        return INVALID_HANDLE_VALUE;
    }
    if (server->options.notAPipe) {
        HANDLE file = newHandle();
        here().files.insert(key(file));
        here().note(*server, "a file opened at the pipe's name");
        return file;
    }
    // Without these any process serving a pipe of that name acts as the FAR user.
    constexpr DWORD kIdentifyOnly = SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION;
    // Both bits must be present, hence the comparison with the whole mask rather than a test for
    // nonzero. Windows ignores the identification level unless SECURITY_SQOS_PRESENT comes with
    // it.
    if ((flags & kIdentifyOnly) != kIdentifyOnly)
        throw std::runtime_error("a pipe opened without SECURITY_SQOS_PRESENT | "
                                 "SECURITY_IDENTIFICATION: its server may act as the FAR user");
    HANDLE handle = newHandle();
    sim::PipeConnection c;
    // The connection shares ownership of the player's record, so broken() can still ask it whether
    // the player is alive after the player has quit.
    c.player = server;
    c.overlapped = (flags & FILE_FLAG_OVERLAPPED) != 0;
    here().pipes.emplace(key(handle), std::move(c));
    here().note(*server, "pipe opened");
    return handle;
}

BOOL WINAPI WriteFile(HANDLE file, const void *buffer, DWORD size, DWORD *written,
                      OVERLAPPED *overlapped)
{
    if (written) *written = 0;
    // Bytes meant for mpv would land in somebody's file.
    if (here().files.count(key(file)))
        throw std::runtime_error("a write to a handle that is no pipe, opened at a pipe's name");
    sim::PipeConnection *c = connection(file);
    if (!c || !buffer || (overlapped && !c->overlapped)) {
        here().lastError = sim::kErrorInvalidParameter;
        return FALSE;
    }
    // Once the server has decided to close, it takes no more requests, though its last pieces can
    // still be read.
    if (broken(*c) || c->closesWhenRead) {
        here().lastError = kErrorNoData;
        return FALSE;
    }
    // A server that never reads takes nothing: the write waits until cancelled.
    if (c->player->fault == PipeFault::Stuck) {
        if (!overlapped)
            throw std::runtime_error("WriteFile on a pipe whose server never reads would wait "
                                     "for ever");
        // The event is cleared and the operation filed under its OVERLAPPED address. No byte is
        // taken; only CancelIoEx or closing the pipe ends this wait.
        here().events[key(overlapped->hEvent)] = false;
        here().pendingIo[overlapped] = {key(file), false};
        here().note(*c->player, "pipe write pending");
        here().lastError = ERROR_IO_PENDING;
        return FALSE;
    }
    c->input.append(static_cast<const char *>(buffer), size);
    if (written) *written = size;
    complete(overlapped, size);
    // A write may carry part of a line or several lines. With "a\nb" the line "a" is served now
    // and "b" stays in input until a later write brings its newline.
    for (std::size_t end; (end = c->input.find('\n')) != std::string::npos;) {
        const std::string line = c->input.substr(0, end);
        // The line leaves input before it is served, so the next search starts at the following
        // line.
        c->input.erase(0, end + 1);
        serve(*c, line);
    }
    return TRUE;
}

BOOL WINAPI PeekNamedPipe(HANDLE pipe, void * /*buffer*/, DWORD /*size*/, DWORD *read,
                          DWORD *available, DWORD *leftInMessage)
{
    sim::PipeConnection *c = connection(pipe);
    if (!c) {
        here().lastError = sim::kErrorInvalidParameter;
        return FALSE;
    }
    if (broken(*c)) {
        here().lastError = ERROR_BROKEN_PIPE;
        return FALSE;
    }
    // This comes after the broken test, so a closed or dead server gets no new events.
    flood(*c);
    // One piece at a time: a reader meets the pieces as they were sent.
    DWORD ready = 0;
    // Only the front piece counts. If it is not ripe yet, the pipe shows 0 bytes and the call
    // still succeeds, which a polling reader takes as "not yet" rather than as an error.
    if (!c->output.empty() && c->output.front().readyAt <= here().clockMs)
        ready = static_cast<DWORD>(c->output.front().bytes.size());
    if (read) *read = 0;
    if (available) *available = ready;
    if (leftInMessage) *leftInMessage = 0;
    return TRUE;
}

BOOL WINAPI ReadFile(HANDLE file, void *buffer, DWORD size, DWORD *read, OVERLAPPED *overlapped)
{
    if (read) *read = 0;
    sim::PipeConnection *c = connection(file);
    if (!c || !buffer || (overlapped && !c->overlapped)) {
        here().lastError = sim::kErrorInvalidParameter;
        return FALSE;
    }
    if (broken(*c)) {
        here().lastError = ERROR_BROKEN_PIPE;
        return FALSE;
    }
    // The plugin reads only what PeekNamedPipe showed; a blocking read of an
    // empty pipe would hang the editor, and fails the run here instead.
    if (c->output.empty() || c->output.front().readyAt > here().clockMs)
        throw std::runtime_error("ReadFile on a pipe with nothing to read would wait for ever");
    std::string &front = c->output.front().bytes;
    // A short buffer takes part of a piece: of 10 bytes with room for 4, 4 are copied and 6 stay
    // at the front for the next peek. A read never runs on into the next piece.
    const std::size_t n = std::min<std::size_t>(size, front.size());
    std::copy_n(front.data(), n, static_cast<char *>(buffer));
    here().note(*c->player, "pipe -> " + front.substr(0, n));
    front.erase(0, n);
    // An emptied piece must go at once, since broken() and flood() both judge by whether the queue
    // is empty.
    if (front.empty()) c->output.erase(c->output.begin());
    if (read) *read = static_cast<DWORD>(n);
    complete(overlapped, static_cast<DWORD>(n));
    // A flood arrives as fast as it is read, and time passes while it does.
    if (c->player->fault == PipeFault::Flood) ++here().clockMs;
    return TRUE;
}

BOOL WINAPI GetOverlappedResult(HANDLE file, OVERLAPPED *overlapped, DWORD *transferred,
                                BOOL wait)
{
    if (transferred) *transferred = 0;
    if (!overlapped || !connection(file)) {
        here().lastError = sim::kErrorInvalidParameter;
        return FALSE;
    }
    // Only stuck writes are filed as pending. Other operations were finished by complete(), so
    // their count is read from the OVERLAPPED itself.
    const auto pending = here().pendingIo.find(overlapped);
    if (pending != here().pendingIo.end()) {
        if (pending->second.cancelled) {
            // The abort is reported once and the entry dropped, so the same OVERLAPPED can serve a
            // new operation.
            here().pendingIo.erase(pending);
            here().lastError = ERROR_OPERATION_ABORTED;
            return FALSE;
        }
        if (wait)
            throw std::runtime_error("GetOverlappedResult on a write that never completes "
                                     "would wait for ever");
        here().lastError = ERROR_IO_INCOMPLETE;
        return FALSE;
    }
    if (transferred) *transferred = static_cast<DWORD>(overlapped->InternalHigh);
    return TRUE;
}

BOOL WINAPI CancelIoEx(HANDLE file, OVERLAPPED *overlapped)
{
    constexpr DWORD kErrorNotFound = 1168;
    const auto pending = here().pendingIo.find(overlapped);
    // The operation must belong to this very pipe; a finished one is no longer pending and counts
    // as not found.
    if (pending == here().pendingIo.end() || pending->second.pipe != key(file)) {
        here().lastError = kErrorNotFound;
        return FALSE;
    }
    // The entry stays, marked, until GetOverlappedResult collects it; setting the event wakes a
    // caller that waits for the cancelled write.
    pending->second.cancelled = true;
    here().events[key(overlapped->hEvent)] = true;
    return TRUE;
}

DWORD WINAPI GetFileType(HANDLE file)
{
    if (connection(file)) return FILE_TYPE_PIPE;
    if (here().files.count(key(file))) return FILE_TYPE_DISK;
    here().lastError = sim::kErrorInvalidHandle;
    return 0;  // FILE_TYPE_UNKNOWN
}

HANDLE WINAPI CreateEventW(void * /*security*/, BOOL /*manualReset*/, BOOL initialState,
                           const WCHAR * /*name*/)
{
    HANDLE event = newHandle();
    here().events[key(event)] = initialState != FALSE;
    return event;
}

DWORD WINAPI WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    const auto event = here().events.find(key(handle));
    if (event == here().events.end()) {
        here().lastError = sim::kErrorInvalidHandle;
        return 0xFFFFFFFFu;  // WAIT_FAILED
    }
    // A set event is left set, whatever kind of reset was asked for at its creation; a new pending
    // write clears it.
    if (event->second) return WAIT_OBJECT_0;
    if (milliseconds == INFINITE)
        throw std::runtime_error("a wait without end on an event nothing will set");
    // Nothing else runs during the wait, so an unset event cannot become set: the whole timeout
    // passes on the clock at once.
    here().clockMs += milliseconds;
    return WAIT_TIMEOUT;
}

BOOL WINAPI CloseHandle(HANDLE handle)
{
    if (here().pipes.erase(key(handle))) {
        // Pending writes go with their pipe, or an OVERLAPPED reused at the same address would be
        // taken for the old operation.
        std::erase_if(here().pendingIo, [&](const auto &io) { return io.second.pipe == key(handle); });
        return TRUE;
    }
    if (here().pipeListings.erase(key(handle)) || here().events.erase(key(handle)) ||
        here().files.erase(key(handle)))
        return TRUE;
    here().lastError = sim::kErrorInvalidHandle;
    return FALSE;
}

HANDLE WINAPI FindFirstFileW(const WCHAR *pattern, WIN32_FIND_DATAW *found)
{
    // The only search supported is for all pipes; any other pattern finds nothing.
    const std::wstring wanted = std::wstring(kPipeRoot) + L"*";
    if (!pattern || !found || pattern != wanted) {
        here().lastError = ERROR_FILE_NOT_FOUND;
        return INVALID_HANDLE_VALUE;
    }
    std::vector<std::wstring> names(std::begin(kSystemPipes), std::end(kSystemPipes));
    for (const std::string &name : here().servedPipes()) names.push_back(widen(name));
    HANDLE search = newHandle();
    // The names are copied when the search begins, so players that come or go later do not change
    // a listing under way.
    here().pipeListings[key(search)] = std::move(names);
    // The first name comes from the same code as the later ones, and a failure there drops the
    // listing so that no handle is left open.
    if (!FindNextFileW(search, found)) {
        here().pipeListings.erase(key(search));
        return INVALID_HANDLE_VALUE;
    }
    return search;
}

BOOL WINAPI FindNextFileW(HANDLE search, WIN32_FIND_DATAW *found)
{
    auto it = here().pipeListings.find(key(search));
    if (it == here().pipeListings.end() || !found) {
        here().lastError = sim::kErrorInvalidParameter;
        return FALSE;
    }
    constexpr DWORD kNoMoreFiles = 18;
    if (it->second.empty()) {
        here().lastError = kNoMoreFiles;
        return FALSE;
    }
    *found = WIN32_FIND_DATAW{};
    const std::wstring name = it->second.front();
    it->second.erase(it->second.begin());
    // The record was just zeroed and at most MAX_PATH - 1 characters are copied, so the name
    // always ends in a null.
    const std::size_t n = std::min<std::size_t>(name.size(), MAX_PATH - 1);
    std::copy_n(name.data(), n, found->cFileName);
    return TRUE;
}

BOOL WINAPI FindClose(HANDLE search)
{
    if (here().pipeListings.erase(key(search))) return TRUE;
    here().lastError = sim::kErrorInvalidHandle;
    return FALSE;
}

ULONGLONG WINAPI GetTickCount64() { return here().clockMs; }

// Even Sleep(0) moves the clock by 1 ms, or a loop that polls with it until a deadline would never
// get there.
void WINAPI Sleep(DWORD milliseconds) { here().clockMs += milliseconds ? milliseconds : 1; }

int WINAPI WideCharToMultiByte(UINT /*codePage*/, DWORD /*flags*/, const WCHAR *wide,
                               int wideLength, char *bytes, int size, const char * /*defaultChar*/,
                               BOOL *usedDefault)
{
    // The length must be given: the -1 that asks Windows to measure the string is refused here,
    // and no terminator is counted or written.
    if (!wide || wideLength < 0) {
        here().lastError = sim::kErrorInvalidParameter;
        return 0;
    }
    // As FormatMessageA here: the emulator's ANSI code page holds ASCII only.
    const std::string text = narrow(std::wstring_view(wide, static_cast<std::size_t>(wideLength)));
    if (usedDefault) *usedDefault = text.find('?') != std::string::npos;
    // A size of 0 asks for the length needed, so callers can convert in two steps: measure, then
    // fill.
    if (size == 0) return static_cast<int>(text.size());
    if (!bytes || size < static_cast<int>(text.size())) {
        here().lastError = sim::kErrorInsufficientBuffer;
        return 0;
    }
    std::copy(text.begin(), text.end(), bytes);
    return static_cast<int>(text.size());
}

int WINAPI MultiByteToWideChar(UINT /*codePage*/, DWORD /*flags*/, const char *bytes, int length,
                               WCHAR *wide, int size)
{
    if (!bytes || length < 0) {
        here().lastError = sim::kErrorInvalidParameter;
        return 0;
    }
    // The same code page as WideCharToMultiByte's here: ASCII, and '?' past it.
    std::wstring text;
    // The cast matters where char is signed: byte 0xC3 would be negative there and pass as ASCII.
    // Each byte is judged alone, so a two-byte UTF-8 letter becomes two question marks.
    for (const char c : std::string_view(bytes, static_cast<std::size_t>(length)))
        text += static_cast<unsigned char>(c) < 0x80 ? static_cast<wchar_t>(c) : L'?';
    if (size == 0) return static_cast<int>(text.size());
    if (!wide || size < static_cast<int>(text.size())) {
        here().lastError = sim::kErrorInsufficientBuffer;
        return 0;
    }
    std::copy(text.begin(), text.end(), wide);
    return static_cast<int>(text.size());
}
