// The play clock's seam on Windows. FAR 1.7x gives a plugin no way onto its
// own thread between keys (its idle event comes about once a second, and it
// has no synchro call), so the clock is a Win32 thread of its own, on both FAR
// generations alike, that talks to the graph from its own COM apartment: the
// graph is handed over through the process's global interface table, so the
// thread holds proxies of its own and never waits on FAR's thread.
//
// The thread holds the DLL loaded and lets go of it as it ends
// (FreeLibraryAndExitThread): FAR may unload the plugin while a thread left
// inside a call to a hung player still runs. Its waits are
// WaitForMultipleObjects on its own events, which the Windows runner's clock
// hook takes over to step the periods.
#if defined(_WIN32)

#include "clock_seam.h"

#include <memory>
#include <utility>

namespace player {

namespace {

class WindowsSeam final : public ClockSeam {
public:
    WindowsSeam()
    {
        InitializeCriticalSection(&lock_);
        quit_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        wake_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        answer_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    }

    ~WindowsSeam() override
    {
        if (thread_) CloseHandle(thread_);
        for (HANDLE event : {quit_, wake_, answer_})
            if (event) CloseHandle(event);
        if (table_) table_->Release();
        DeleteCriticalSection(&lock_);
    }

    void lock() override { EnterCriticalSection(&lock_); }
    void unlock() override { LeaveCriticalSection(&lock_); }

    bool start(std::function<void()> body) override
    {
        join(1000);
        if (!quit_ || !wake_ || !answer_) return false;
        // The thread's own hold on the DLL, released as it ends.
        HMODULE module = nullptr;
        if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                reinterpret_cast<LPCWSTR>(&WindowsSeam::run), &module))
            return false;
        auto *start = new Start{std::move(body), module};
        thread_ = CreateThread(nullptr, 0, &WindowsSeam::run, start, 0, nullptr);
        if (thread_) return true;
        delete start;
        FreeLibrary(module);
        return false;
    }

    bool join(unsigned boundMs) override
    {
        if (!thread_) return true;
        const bool ended = WaitForSingleObject(thread_, boundMs) == WAIT_OBJECT_0;
        CloseHandle(thread_);
        thread_ = nullptr;
        return ended;
    }

    bool waitPeriod(unsigned ms) override
    {
        // Its own events first: a quit wins, and a wake ends the period at once.
        const HANDLE events[] = {quit_, wake_};
        const DWORD woke = WaitForMultipleObjects(2, events, FALSE, ms);
        // A wait that fails would never wait again: the thread ends.
        return woke == WAIT_TIMEOUT || woke == WAIT_OBJECT_0 + 1;
    }

    void wake() override { SetEvent(wake_); }
    void quit() override { SetEvent(quit_); }

    bool awaitAnswer(const std::function<bool()> &settled, unsigned boundMs) override
    {
        const ULONGLONG giveUp = GetTickCount64() + boundMs;
        for (;;) {
            lock();
            const bool done = settled();
            unlock();
            if (done) return true;
            const ULONGLONG now = GetTickCount64();
            if (now >= giveUp) return false;
            WaitForSingleObject(answer_, static_cast<DWORD>(giveUp - now));
        }
    }

    void answered() override { SetEvent(answer_); }

    HandedGraph handOver(const ComRef<IMediaControl> &graph) override
    {
        if (!graph) return 0;
        if (!table_ &&
            FAILED(CoCreateInstance(CLSID_StdGlobalInterfaceTable, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IGlobalInterfaceTable, reinterpret_cast<void **>(&table_))))
            table_ = nullptr;
        if (!table_) return 0;
        DWORD cookie = 0;
        if (FAILED(table_->RegisterInterfaceInGlobal(graph.get(), IID_IMediaControl, &cookie)))
            return 0;
        return cookie;
    }

    ComRef<IMediaControl> takeOver(HandedGraph handed) override
    {
        ComRef<IMediaControl> graph;
        if (handed && table_)
            table_->GetInterfaceFromGlobal(static_cast<DWORD>(handed), IID_IMediaControl,
                                           graph.putVoid());
        return graph;
    }

    void withdraw(HandedGraph handed) override
    {
        if (handed && table_) table_->RevokeInterfaceFromGlobal(static_cast<DWORD>(handed));
    }

private:
    struct Start {
        std::function<void()> body;
        HMODULE module;
    };

    static DWORD WINAPI run(void *parameter)
    {
        std::unique_ptr<Start> start(static_cast<Start *>(parameter));
        const HMODULE module = start->module;
        const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        // Windows' timer ticks every 15.6 ms by default: a period of 10 ms, and
        // a stop within a frame, needs 1 ms while a stretch plays.
        const bool fineTimer = timeBeginPeriod(1) == TIMERR_NOERROR;
        // Nothing thrown on the clock's thread may reach FAR.
        try {
            start->body();
        } catch (...) {
        }
        try {
            start.reset();  // every proxy the body held goes inside the apartment
        } catch (...) {
        }
        if (fineTimer) timeEndPeriod(1);
        if (SUCCEEDED(com)) CoUninitialize();
        FreeLibraryAndExitThread(module, 0);
        return 0;
    }

    CRITICAL_SECTION lock_;
    HANDLE thread_ = nullptr;
    HANDLE quit_ = nullptr, wake_ = nullptr, answer_ = nullptr;
    IGlobalInterfaceTable *table_ = nullptr;  // made on FAR's thread, before the first hand-over
};

}  // namespace

std::unique_ptr<ClockSeam> platformClockSeam() { return std::make_unique<WindowsSeam>(); }

}  // namespace player

#endif
