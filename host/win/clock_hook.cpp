// Under Windows the FAR 3 plugin's synchro clock is a thread of its own that
// waits out each period in WaitForSingleObject, then asks for a synchro event
// or not. Waiting for a request with a timeout cannot tell "no request" from
// "not yet", so the runner takes the clock's wait over in the loaded DLL's
// import table: the thread the DLL creates waits until the runner lets one
// period pass, and the runner knows the period has run when the thread waits
// again. The plugin's own thread still makes every request, and its stop event
// still ends the wait at once; only the length of the period is the runner's.
//
// The play clock is taken over the same way: it is any later thread of the
// plugin's, it waits out its periods in WaitForMultipleObjects, and it lives
// for one played stretch, so the runner also learns when it has ended.
#include "clock_hook.h"

#include <windows.h>

#include <atomic>
#include <cstring>
#include <stdexcept>

namespace {

// The plugin's synchro clock: the first thread it makes, when it has one.
std::atomic<DWORD> clockThread{0};
std::atomic<bool> synchroExpected{false};
// Set by the clock as it begins to wait; reset by the runner as it lets a period pass.
HANDLE clockWaiting = nullptr;
HANDLE periodOver = nullptr;  // auto-reset: one period

// The play clock's thread (one at a time: the plugin starts the next only
// after the last has ended) and its three events, as the synchro clock's.
std::atomic<DWORD> playThread{0};
HANDLE playWaiting = nullptr;  // set by the thread as it begins to wait
HANDLE playOver = nullptr;     // auto-reset: one period
HANDLE playGone = nullptr;     // set as the thread ends

// Long enough for a loaded machine; a clock that has not come back by then is stuck.
constexpr DWORD kClockTimeoutMs = 20000;

struct PlayStart {
    LPTHREAD_START_ROUTINE start;
    LPVOID parameter;
};

// The play clock's routine, and then word that it has ended.
DWORD WINAPI runPlayThread(LPVOID started)
{
    const PlayStart what = *static_cast<PlayStart *>(started);
    delete static_cast<PlayStart *>(started);
    const DWORD result = what.start(what.parameter);
    playThread.store(0);
    SetEvent(playGone);
    return result;
}

HANDLE WINAPI createThread(LPSECURITY_ATTRIBUTES security, SIZE_T stack,
                           LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD flags, LPDWORD id)
{
    // Suspended until its id is known, so that its first wait is already the runner's.
    DWORD threadId = 0;
    const bool synchro = synchroExpected.exchange(false);
    PlayStart *play = synchro ? nullptr : new PlayStart{start, parameter};
    const HANDLE thread = synchro ? CreateThread(security, stack, start, parameter,
                                                 flags | CREATE_SUSPENDED, &threadId)
                                  : CreateThread(security, stack, runPlayThread, play,
                                                 flags | CREATE_SUSPENDED, &threadId);
    if (thread) {
        if (synchro) {
            clockThread.store(threadId);
        } else {
            ResetEvent(playWaiting);
            ResetEvent(playGone);
            playThread.store(threadId);
        }
        if (!(flags & CREATE_SUSPENDED)) ResumeThread(thread);
    } else {
        delete play;
    }
    if (id) *id = threadId;
    return thread;
}

// The play clock's thread ends by letting go of the DLL's reference it holds:
// it has ended then, though its routine never returns to runPlayThread.
void WINAPI freeLibraryAndExitThread(HMODULE module, DWORD code)
{
    if (GetCurrentThreadId() == playThread.load()) {
        playThread.store(0);
        SetEvent(playGone);
    }
    FreeLibraryAndExitThread(module, code);
}

DWORD WINAPI waitForMultipleObjects(DWORD count, const HANDLE *handles, BOOL all,
                                    DWORD milliseconds)
{
    if (GetCurrentThreadId() != playThread.load() || milliseconds == 0 ||
        milliseconds == INFINITE || all || count >= MAXIMUM_WAIT_OBJECTS)
        return WaitForMultipleObjects(count, handles, all, milliseconds);
    HANDLE either[MAXIMUM_WAIT_OBJECTS];
    for (DWORD i = 0; i < count; ++i) either[i] = handles[i];  // its own first: a quit wins
    either[count] = playOver;
    SetEvent(playWaiting);
    const DWORD result = WaitForMultipleObjects(count + 1, either, FALSE, INFINITE);
    if (result == WAIT_OBJECT_0 + count) return WAIT_TIMEOUT;
    // Woken by its own event (a key's pause, a drop): it no longer waits, and
    // the runner's next period waits for it to wait again.
    ResetEvent(playWaiting);
    return result;
}

DWORD WINAPI waitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    // Every other wait of the plugin's (its stop waiting for the thread, for one) is as it was.
    if (GetCurrentThreadId() != clockThread.load() || milliseconds == 0 || milliseconds == INFINITE)
        return WaitForSingleObject(handle, milliseconds);
    SetEvent(clockWaiting);
    const HANDLE either[] = {handle, periodOver};  // the handle first: a stop wins
    const DWORD result = WaitForMultipleObjects(2, either, FALSE, INFINITE);
    return result == WAIT_OBJECT_0 + 1 ? WAIT_TIMEOUT : result;
}

}  // namespace

bool patchImport(HMODULE module, const char *dll, const char *function, const void *replacement)
{
    auto *base = reinterpret_cast<BYTE *>(module);
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE) return false;
    const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    if (nt->Signature != IMAGE_NT_SIGNATURE) return false;
    const IMAGE_DATA_DIRECTORY &imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!imports.VirtualAddress) return false;
    for (auto *entry =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
         entry->Name; ++entry) {
        if (_stricmp(reinterpret_cast<const char *>(base + entry->Name), dll) != 0 ||
            !entry->OriginalFirstThunk)
            continue;
        const auto *names =
            reinterpret_cast<const IMAGE_THUNK_DATA *>(base + entry->OriginalFirstThunk);
        auto *slots = reinterpret_cast<IMAGE_THUNK_DATA *>(base + entry->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto *byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char *>(byName->Name), function) != 0) continue;
            DWORD protection = 0;
            if (!VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE,
                                &protection))
                return false;
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
            return true;
        }
    }
    return false;
}

namespace {

bool waitForClock() { return WaitForSingleObject(clockWaiting, kClockTimeoutMs) == WAIT_OBJECT_0; }

}  // namespace

std::string takeOverPlayClock(HMODULE plugin)
{
    // A measurement of the real clock thread (tests/bench/wine_stop_lateness.scn)
    // leaves it its own waits: its periods then pass on the wall clock.
    if (GetEnvironmentVariableA("CUEWRIGHT_REAL_PLAY_CLOCK", nullptr, 0) > 0) return {};
    if (!playWaiting) playWaiting = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!playOver) playOver = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!playGone) playGone = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    if (!playWaiting || !playOver || !playGone)
        return "cannot make the events that drive the plugin's play clock";
    playThread.store(0);
    ResetEvent(playOver);
    SetEvent(playGone);
    if (!patchImport(plugin, "kernel32.dll", "CreateThread",
                     reinterpret_cast<const void *>(&createThread)) ||
        !patchImport(plugin, "kernel32.dll", "WaitForMultipleObjects",
                     reinterpret_cast<const void *>(&waitForMultipleObjects)) ||
        !patchImport(plugin, "kernel32.dll", "FreeLibraryAndExitThread",
                     reinterpret_cast<const void *>(&freeLibraryAndExitThread)))
        return "the plugin imports no CreateThread, WaitForMultipleObjects and "
               "FreeLibraryAndExitThread from KERNEL32.dll: the runner cannot drive its play clock";
    return {};
}

void runPlayPeriod()
{
    // No thread: no stretch is being watched, and there is nothing to step.
    if (!playThread.load()) return;
    const HANDLE waitingOrGone[] = {playWaiting, playGone};
    auto waitForPlayClock = [&] {
        const DWORD r = WaitForMultipleObjects(2, waitingOrGone, FALSE, kClockTimeoutMs);
        if (r == WAIT_TIMEOUT)
            throw std::runtime_error("the plugin's play clock neither waited nor ended");
        return r == WAIT_OBJECT_0;  // waiting; else it has ended
    };
    if (!waitForPlayClock()) return;
    ResetEvent(playWaiting);
    SetEvent(playOver);
    waitForPlayClock();
}

std::string takeOverSynchroClock(HMODULE plugin)
{
    synchroExpected.store(true);
    if (!clockWaiting) clockWaiting = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!periodOver) periodOver = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!clockWaiting || !periodOver) return "cannot make the events that drive the plugin's clock";
    ResetEvent(clockWaiting);
    ResetEvent(periodOver);
    clockThread.store(0);
    if (!patchImport(plugin, "kernel32.dll", "CreateThread",
                     reinterpret_cast<const void *>(&createThread)) ||
        !patchImport(plugin, "kernel32.dll", "WaitForSingleObject",
                     reinterpret_cast<const void *>(&waitForSingleObject)))
        return "the plugin imports no CreateThread and WaitForSingleObject from KERNEL32.dll: "
               "the runner cannot drive its synchro clock";
    return {};
}

void runSynchroPeriod()
{
    // No thread: the plugin has no clock (Windows refused it), and nothing asks.
    if (!clockThread.load()) return;
    if (!waitForClock())
        throw std::runtime_error("the plugin's clock thread never began to wait for its period");
    ResetEvent(clockWaiting);
    SetEvent(periodOver);
    if (!waitForClock())
        throw std::runtime_error(
            "the plugin's clock thread did not come back from its period step");
}
