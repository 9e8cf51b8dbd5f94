// FAR 3 sends editor plugins no idle event, so following playback runs on a
// clock of the plugin's: once a period the clock asks FAR for a synchro event
// (AdvControl ACTL_SYNCHRO, callable from any thread), and FAR's own thread
// then follows in ProcessSynchroEventW. This is the decision of both sides;
// the clock itself is a thread on Windows and the emulator's clock natively.
#pragma once

#include <atomic>

class SynchroTick {
public:
    // Asks FAR for one synchro event; returns at once.
    using Request = void (*)(void *context);

    SynchroTick(Request request, void *context) : request_(request), context_(context) {}

    // Written on FAR's thread whenever they change; read by the clock.
    void setAttachedEditors(int count) { attached_.store(count); }
    void setScrollLock(bool on) { scrollLock_.store(on); }

    // The clock's step, once a period. Asks only while following could move a
    // cursor, and never while an event is still on its way: FAR delivers them
    // when idle, so during a long dialog they would pile up and follow many
    // times in a row. True when it asked.
    bool onPeriod()
    {
        if (stopping_.load() || attached_.load() <= 0 || !scrollLock_.load()) return false;
        if (outstanding_.exchange(true)) return false;
        request_(context_);
        return true;
    }

    // On FAR's thread, in ProcessSynchroEventW: true when the follow step is to run.
    bool onSynchroEvent()
    {
        outstanding_.store(false);
        return !stopping_.load() && attached_.load() > 0 && scrollLock_.load();
    }

    // From ExitFARW on: no further request, and an event still queued does nothing.
    void stop() { stopping_.store(true); }

private:
    Request request_;
    void *context_;
    std::atomic<int> attached_{0};
    std::atomic<bool> scrollLock_{false};
    std::atomic<bool> outstanding_{false};
    std::atomic<bool> stopping_{false};
};
