// The pipe's client end. The handle is a plain blocking one; reads never block
// because each asks only for what PeekNamedPipe says has arrived, and any
// failure of the pipe calls means the other end is gone.
#include "pipe_link.h"

#include <cwctype>

namespace player {

namespace {

constexpr DWORD kReadChunk = 4096;
// mpv makes the next instance right after a client connects; a busy pipe is
// tried again this long.
constexpr std::uint64_t kBusyWaitMs = 500;

bool startsWithNoCase(std::wstring_view name, std::wstring_view prefix)
{
    if (name.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::towlower(name[i]) != std::towlower(prefix[i])) return false;
    return true;
}

}  // namespace

std::unique_ptr<PipeLink> PipeLink::open(const std::wstring &path, DWORD *error)
{
    const ULONGLONG giveUp = GetTickCount64() + kBusyWaitMs;
    for (;;) {
        HANDLE pipe = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        if (pipe != INVALID_HANDLE_VALUE) return std::unique_ptr<PipeLink>(new PipeLink(pipe));
        const DWORD code = GetLastError();
        if (error) *error = code;
        if (code != ERROR_PIPE_BUSY || GetTickCount64() >= giveUp) return nullptr;
        Sleep(1);
    }
}

PipeLink::~PipeLink() { CloseHandle(pipe_); }

bool PipeLink::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(pipe_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

jsonlines::ByteLink::Read PipeLink::readAvailable(std::string &into)
{
    DWORD available = 0;
    if (!PeekNamedPipe(pipe_, nullptr, 0, nullptr, &available, nullptr)) return Read::Closed;
    if (available == 0) return Read::Nothing;
    char buffer[kReadChunk];
    DWORD got = 0;
    const DWORD want = available < kReadChunk ? available : kReadChunk;
    if (!ReadFile(pipe_, buffer, want, &got, nullptr) || got == 0) return Read::Closed;
    into.append(buffer, got);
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
