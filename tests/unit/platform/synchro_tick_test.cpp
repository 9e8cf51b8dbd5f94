// The synchro tick: FAR is asked for an event only while following could move
// a cursor, one event at a time, and nothing follows once the plugin stops.
#include "platform/far3/synchro_tick.h"

#include <gtest/gtest.h>

namespace {

struct Requests {
    int count = 0;
    static void ask(void *self) { ++static_cast<Requests *>(self)->count; }
};

TEST(SynchroTick, AsksOnlyWhileAttachedWithScrollLockOn)
{
    const struct {
        int attached;
        bool scrollLock;
        bool asks;
    } cases[] = {
        {0, false, false}, {0, true, false}, {1, false, false}, {1, true, true}, {2, true, true},
    };
    for (const auto &c : cases) {
        Requests requests;
        SynchroTick tick(&Requests::ask, &requests);
        tick.setAttachedEditors(c.attached);
        tick.setScrollLock(c.scrollLock);
        EXPECT_EQ(tick.onPeriod(), c.asks)
            << c.attached << " attached, Scroll Lock " << c.scrollLock;
        EXPECT_EQ(requests.count, c.asks ? 1 : 0);
    }
}

TEST(SynchroTick, KeepsOneEventOnItsWayAtATime)
{
    Requests requests;
    SynchroTick tick(&Requests::ask, &requests);
    tick.setAttachedEditors(1);
    tick.setScrollLock(true);
    EXPECT_TRUE(tick.onPeriod());
    EXPECT_FALSE(tick.onPeriod()) << "FAR is busy: no second event piles up";
    EXPECT_TRUE(tick.onSynchroEvent());
    EXPECT_TRUE(tick.onPeriod());
    EXPECT_EQ(requests.count, 2);

    // Scroll Lock turned off while the event was on its way: it arrives and does nothing.
    tick.setScrollLock(false);
    EXPECT_FALSE(tick.onSynchroEvent());
}

TEST(SynchroTick, DoesNothingOnceStopped)
{
    Requests requests;
    SynchroTick tick(&Requests::ask, &requests);
    tick.setAttachedEditors(1);
    tick.setScrollLock(true);
    EXPECT_TRUE(tick.onPeriod());
    tick.stop();
    EXPECT_FALSE(tick.onSynchroEvent()) << "an event queued before ExitFARW";
    EXPECT_FALSE(tick.onPeriod());
    EXPECT_EQ(requests.count, 1);
}

}  // namespace
