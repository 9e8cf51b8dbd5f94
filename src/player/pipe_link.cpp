// The pipe's client end. The handle is overlapped, as mpv serves its own: a
// read asks only for what PeekNamedPipe says has arrived, so it never waits,
// and a write waits for the server to take it only until the request's
// deadline, after which it is cancelled (a server that accepts and never reads
// cannot hold FAR's thread). Any other failure means the other end is gone.
#include "pipe_link.h"

#include <algorithm>
#include <cwctype>

namespace player {

namespace {

constexpr DWORD kReadChunk = 4096;
// A write with no deadline of its own, and a read of bytes already there.
constexpr std::uint64_t kWriteBoundMs = 500;
constexpr std::uint64_t kReadBoundMs = 100;
// Identification only: the server may learn who connects, never act as them.
constexpr DWORD kOpenFlags = FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION;

bool startsWithNoCase(std::wstring_view name, std::wstring_view prefix)
{
    if (name.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::towlower(name[i]) != std::towlower(prefix[i])) return false;
    return true;
}

}  // namespace

std::unique_ptr<PipeLink> PipeLink::open(const std::wstring &path, DWORD *error,
                                         std::uint64_t busyWaitMs)
{
    const ULONGLONG giveUp = GetTickCount64() + busyWaitMs;
    for (;;) {
        HANDLE pipe = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, kOpenFlags, nullptr);
        if (pipe != INVALID_HANDLE_VALUE) {
            // A name under \\.\pipe\ that is no pipe is nothing to talk to.
            if (GetFileType(pipe) != FILE_TYPE_PIPE) {
                CloseHandle(pipe);
                if (error) *error = ERROR_INVALID_HANDLE;
                return nullptr;
            }
            HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
            if (!event) {
                if (error) *error = GetLastError();
                CloseHandle(pipe);
                return nullptr;
            }
            return std::unique_ptr<PipeLink>(new PipeLink(pipe, event));
        }
        const DWORD code = GetLastError();
        if (error) *error = code;
        if (code != ERROR_PIPE_BUSY || GetTickCount64() >= giveUp) return nullptr;
        Sleep(1);
    }
}

PipeLink::~PipeLink()
{
    CloseHandle(pipe_);
    CloseHandle(event_);
}

std::optional<DWORD> PipeLink::finish(OVERLAPPED &io, std::uint64_t deadline, bool &late)
{
    late = false;
    DWORD moved = 0;
    const std::uint64_t now = milliseconds();
    const DWORD wait = static_cast<DWORD>(std::min<std::uint64_t>(
        now >= deadline ? 0 : deadline - now, kWriteBoundMs * 20));
    if (WaitForSingleObject(io.hEvent, wait) != WAIT_OBJECT_0) {
        // Cancelled, and waited for: io must outlive the operation. It may
        // have completed meanwhile, which counts.
        CancelIoEx(pipe_, &io);
        if (GetOverlappedResult(pipe_, &io, &moved, TRUE)) return moved;
        late = GetLastError() == ERROR_OPERATION_ABORTED;
        return std::nullopt;
    }
    if (!GetOverlappedResult(pipe_, &io, &moved, FALSE)) return std::nullopt;
    return moved;
}

bool PipeLink::write(std::string_view bytes)
{
    return writeBy(bytes, milliseconds() + kWriteBoundMs) == Sent::Done;
}

jsonlines::ByteLink::Sent PipeLink::writeBy(std::string_view bytes, std::uint64_t deadline)
{
    while (!bytes.empty()) {
        OVERLAPPED io{};
        io.hEvent = event_;
        DWORD written = 0;
        if (!WriteFile(pipe_, bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, &io)) {
            if (GetLastError() != ERROR_IO_PENDING) return Sent::Closed;
            bool late = false;
            const std::optional<DWORD> moved = finish(io, deadline, late);
            if (!moved) return late ? Sent::Late : Sent::Closed;
            written = *moved;
        } else if (!GetOverlappedResult(pipe_, &io, &written, FALSE)) {
            return Sent::Closed;
        }
        if (written == 0) return Sent::Closed;
        bytes.remove_prefix(std::min<std::size_t>(written, bytes.size()));
    }
    return Sent::Done;
}

jsonlines::ByteLink::Read PipeLink::readAvailable(std::string &into)
{
    DWORD available = 0;
    if (!PeekNamedPipe(pipe_, nullptr, 0, nullptr, &available, nullptr)) return Read::Closed;
    if (available == 0) return Read::Nothing;
    char buffer[kReadChunk];
    const DWORD want = available < kReadChunk ? available : kReadChunk;
    OVERLAPPED io{};
    io.hEvent = event_;
    DWORD got = 0;
    if (!ReadFile(pipe_, buffer, want, nullptr, &io)) {
        if (GetLastError() != ERROR_IO_PENDING) return Read::Closed;
        bool late = false;
        const std::optional<DWORD> moved = finish(io, milliseconds() + kReadBoundMs, late);
        if (!moved) return Read::Closed;
        got = *moved;
    } else if (!GetOverlappedResult(pipe_, &io, &got, FALSE)) {
        return Read::Closed;
    }
    if (got == 0) return Read::Closed;
    into.append(buffer, std::min<DWORD>(got, want));
    return Read::Data;
}

std::uint64_t PipeLink::milliseconds() { return GetTickCount64(); }

void PipeLink::pause() { Sleep(1); }

std::vector<std::wstring> listPipes(std::wstring_view prefix)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const std::wstring pattern = std::wstring(kPipeRoot) + L"*";
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        found.cFileName[MAX_PATH - 1] = 0;
        const std::wstring name = found.cFileName;
        if (startsWithNoCase(name, prefix)) names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

}  // namespace player
