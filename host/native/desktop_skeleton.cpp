// Temporary stand-ins so the runner links while the simulated desktop is built.
#include "../players.h"
#include "../../src/platform/platform.h"

#include <stdexcept>

// Satisfies the linker with the least each call can answer. The COM lookups fail, window
// enumeration finds nothing, and starting, setting or quitting a player throws, so a scenario that
// needs one stops there. Questions about players get neutral values instead.
const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IMediaControl = {0x56A868B1, 0x0AD4, 0x11CE, {0xB0, 0x3A, 0x00, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};
const IID IID_IMediaSeeking = {0x36B73880, 0xC2C8, 0x11CF, {0x8B, 0x46, 0x00, 0x80, 0x5F, 0x6C, 0xEF, 0x60}};

namespace {
// Changed by SetLastError alone; the other calls here leave it untouched, also when they fail.
DWORD lastError = 0;
}

HRESULT WINAPI CoInitialize(void *) { return S_OK; }
void WINAPI CoUninitialize() {}
void WINAPI CoTaskMemFree(void *) {}
// The result is nulled as well as the call failing, so a caller that tests only the pointer also
// stops.
HRESULT WINAPI GetRunningObjectTable(DWORD, IRunningObjectTable **table)
{
    if (table) *table = nullptr;
    return E_FAIL;
}
HRESULT WINAPI CreateBindCtx(DWORD, IBindCtx **bindContext)
{
    if (bindContext) *bindContext = nullptr;
    return E_FAIL;
}
// Success without one callback reads as an empty desktop, not as an error.
BOOL WINAPI EnumWindows(WNDENUMPROC, LPARAM) { return TRUE; }
DWORD WINAPI GetWindowThreadProcessId(HWND, DWORD *) { return 0; }
UINT WINAPI RealGetWindowClassA(HWND, char *, UINT) { return 0; }
LRESULT WINAPI SendMessageA(HWND, UINT, WPARAM, LPARAM) { return 0; }
BOOL WINAPI PostMessageA(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
void WINAPI SetLastError(DWORD code) { lastError = code; }
DWORD WINAPI GetLastError() { return lastError; }
// Zero means no text was found, and the buffer is not written, so the caller must not read it.
DWORD WINAPI FormatMessageA(DWORD, const void *, DWORD, DWORD, char *, DWORD, va_list *) { return 0; }

namespace {
class NoPlayers : public Players {
public:
    void start(const PlayerOptions &) override { throw std::runtime_error("players are not built yet"); }
    void set(const std::string &, std::optional<std::int64_t>, std::optional<PlayerState>) override
    {
        throw std::runtime_error("players are not built yet");
    }
    void quit(const std::string &) override { throw std::runtime_error("players are not built yet"); }
    // False tells the caller that no failure was arranged.
    bool failNextEnumWindows(std::uint32_t) override { return false; }
    std::int64_t position(const std::string &) override { return 0; }
    PlayerState state(const std::string &) override { return PlayerState::Paused; }
    std::vector<int> commands(const std::string &) override { return {}; }
    std::vector<std::int64_t> seeks(const std::string &) override { return {}; }
    std::optional<int> refs(const std::string &) override { return std::nullopt; }
    // Does nothing rather than throw, so cleaning up after a failed start works.
    void shutdown() override {}
};
}  // namespace

std::unique_ptr<Players> makePlayers() { return std::make_unique<NoPlayers>(); }
