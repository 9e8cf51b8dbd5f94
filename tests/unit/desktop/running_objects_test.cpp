// The simulated running object table and the player graphs it hands out:
// display names, enumeration, interfaces, a dead player, reference counts.
#include "desktop_fixture.h"

#include <cwchar>

namespace {

// Starts simulated players, finds them again through COM's running object table and drives their
// graphs through IMediaControl and IMediaSeeking. A test fills PlayerOptions, starts the player,
// takes a moniker from running(), turns it into the graph with objectOf() and queries that for an
// interface; what players reports is then compared with what the calls did. Quitting a player
// removes its table entries, while references already held can still be released and are still
// counted by refs().
TEST_F(DesktopTest, DisplayNamesShowTheProcessIdInTheAskedDigits)
{
    struct Case {
        const char *display;
        const wchar_t *name;  // for the first player, process 0f1c
        // How many table entries the player makes, all under the same name; 0 leaves it out of the
        // table.
        int registrations;
    };
    const Case cases[] = {
        {"FilterGraph 1 pid %08x (MPC)", L"FilterGraph 1 pid 00000f1c (MPC)", 1},
        {"FilterGraph pid %07x (MPC)", L"FilterGraph pid 0000f1c (MPC)", 1},
        {"FilterGraph pid %09x (MPC)", L"FilterGraph pid 000000f1c (MPC)", 2},
        {"pid %08x %x %5", L"pid 00000f1c %x %5", 1},
        {"FilterGraph (MPC)", L"FilterGraph (MPC)", 0},
    };
    // Only the first zero-padded field is filled in, and its width decides the digits: f1c becomes
    // 0000f1c at width 7. Later percent signs stay as they are.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.display);
        players = makePlayers();
        PlayerOptions o = player("a");
        o.display = c.display;
        o.registrations = c.registrations;
        players->start(o);
        const auto entries = running();
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(c.registrations));
        for (const auto &e : entries) EXPECT_EQ(e.name, c.name);
    }
}

TEST_F(DesktopTest, EnumerationHandsOutOneMonikerAtATimeFromASnapshot)
{
    players->start(player("a"));
    players->start(player("b"));
    ComRef<IRunningObjectTable> table;
    GetRunningObjectTable(0, table.put());
    ComRef<IEnumMoniker> monikers;
    table->EnumRunning(monikers.put());
    players->quit("a");  // after the snapshot

    ComRef<IMoniker> m;
    // Preset to a value Next would not write here, so the check shows that the count was set.
    ULONG fetched = 7;
    EXPECT_EQ(monikers->Next(1, m.put(), &fetched), S_OK);
    EXPECT_EQ(fetched, 1u);
    HRESULT hr = S_OK;
    EXPECT_FALSE(objectOf(m.get(), &hr));  // its player is gone
    EXPECT_TRUE(FAILED(hr));

    // The count pointer may be null when a single moniker is asked for.
    EXPECT_EQ(monikers->Next(1, m.put(), nullptr), S_OK);
    EXPECT_TRUE(objectOf(m.get()));
    fetched = 7;
    EXPECT_EQ(monikers->Next(1, m.put(), &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    EXPECT_EQ(running().size(), 1u);
}

TEST_F(DesktopTest, GraphAnswersTheInterfacesItWasStartedWith)
{
    struct Case {
        PlayerInterfaces interfaces;
        bool control, seeking;
    };
    const Case cases[] = {
        {PlayerInterfaces::Both, true, true},
        {PlayerInterfaces::Control, true, false},
        {PlayerInterfaces::Seeking, false, true},
        {PlayerInterfaces::None, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.interfaces));
        players = makePlayers();
        PlayerOptions o = player("a");
        o.interfaces = c.interfaces;
        players->start(o);
        const ComRef<IUnknown> graph = objectOf(running().at(0).moniker.get());
        ASSERT_TRUE(graph);
        EXPECT_TRUE(query<IUnknown>(graph, IID_IUnknown));
        // Any non-null start value will do: if the interface is refused, only QueryInterface can
        // have set it to null.
        void *raw = &raw;
        const HRESULT hr = graph->QueryInterface(IID_IMediaControl, &raw);
        EXPECT_EQ(hr, c.control ? S_OK : E_NOINTERFACE);
        EXPECT_EQ(raw != nullptr, c.control);
        // A raw pointer got from QueryInterface owns a reference, which no ComRef releases here;
        // left alone, it would make the count below 2.
        if (raw) static_cast<IUnknown *>(raw)->Release();
        EXPECT_EQ(static_cast<bool>(query<IMediaSeeking>(graph, IID_IMediaSeeking)), c.seeking);
        EXPECT_EQ(players->refs("a", false), 1);
    }
}

TEST_F(DesktopTest, RegisteredWithoutObjectGivesAFailureAndNull)
{
    PlayerOptions o = player("a");
    o.object = false;
    players->start(o);
    HRESULT hr = S_OK;
    EXPECT_FALSE(objectOf(running().at(0).moniker.get(), &hr));
    EXPECT_TRUE(FAILED(hr));
    EXPECT_EQ(players->refs("a", false), 0);
}

TEST_F(DesktopTest, GraphPlaysPausesStopsAndSeeks)
{
    PlayerOptions o = player("a");
    // 15 seconds in DirectShow's units of 100 nanoseconds.
    o.position = 150000000;
    players->start(o);
    const ComRef<IUnknown> graph = objectOf(running().at(0).moniker.get());
    auto control = query<IMediaControl>(graph, IID_IMediaControl);
    auto seeking = query<IMediaSeeking>(graph, IID_IMediaSeeking);

    const struct {
        HRESULT (STDMETHODCALLTYPE IMediaControl::*call)();
        OAFilterState state;
        PlayerState seen;
    } steps[] = {{&IMediaControl::Run, State_Running, PlayerState::Running},
                 {&IMediaControl::Pause, State_Paused, PlayerState::Paused},
                 {&IMediaControl::Stop, State_Stopped, PlayerState::Stopped}};
    for (const auto &s : steps) {
        EXPECT_EQ((control.get()->*s.call)(), S_OK);
        // Not a filter state, so a GetState that wrote nothing would be noticed.
        OAFilterState state = -1;
        EXPECT_EQ(control->GetState(1500, &state), S_OK);
        EXPECT_EQ(state, s.state);
        EXPECT_EQ(players->state("a"), s.seen);
    }
    // A change on the player's side, not through the graph; nullopt leaves the position at
    // 150000000, as the read below shows.
    players->set("a", std::nullopt, PlayerState::Running);
    OAFilterState state = -1;
    control->GetState(1500, &state);
    EXPECT_EQ(state, State_Running);

    LONGLONG at = 0;
    EXPECT_EQ(seeking->GetCurrentPosition(&at), S_OK);
    EXPECT_EQ(at, 150000000);
    LONGLONG to = 20000000, stop = 0;
    seeking->SetPositions(&to, AM_SEEKING_AbsolutePositioning, &stop, AM_SEEKING_NoPositioning);
    // With AM_SEEKING_NoPositioning the value is logged among the seeks but does not move the
    // player, which stays at 20000000.
    LONGLONG ignored = 90000000;
    seeking->SetPositions(&ignored, AM_SEEKING_NoPositioning, nullptr, AM_SEEKING_NoPositioning);
    EXPECT_EQ(players->position("a"), 20000000);
    EXPECT_EQ(players->seeks("a"), (std::vector<std::int64_t>{20000000, 90000000}));
}

TEST_F(DesktopTest, CallsOnADeadPlayerFailAndWriteNothing)
{
    players->start(player("a"));
    const ComRef<IUnknown> graph = objectOf(running().at(0).moniker.get());
    auto control = query<IMediaControl>(graph, IID_IMediaControl);
    auto seeking = query<IMediaSeeking>(graph, IID_IMediaSeeking);
    players->quit("a");

    // A marker that the failed call has to leave in place.
    LONGLONG at = 0x5a5a5a5a;
    EXPECT_EQ(seeking->GetCurrentPosition(&at), RPC_E_DISCONNECTED);
    EXPECT_EQ(at, 0x5a5a5a5a);
    OAFilterState state = 0x5a;
    EXPECT_EQ(control->GetState(1500, &state), RPC_E_DISCONNECTED);
    EXPECT_EQ(state, 0x5a);
    EXPECT_EQ(control->Run(), RPC_E_DISCONNECTED);
    LONGLONG to = 1;
    EXPECT_EQ(seeking->SetPositions(&to, AM_SEEKING_AbsolutePositioning, nullptr, 0),
              RPC_E_DISCONNECTED);
    // Still the state from before the refused Run.
    EXPECT_EQ(players->state("a"), PlayerState::Paused);
    EXPECT_TRUE(players->seeks("a").empty());
    EXPECT_FALSE(query<IMediaSeeking>(graph, IID_IMediaSeeking));
    EXPECT_TRUE(running().empty());
    // The graph, control and seeking hold one each; the refused query added none.
    EXPECT_EQ(players->refs("a", false), 3);  // held references still count, and release
}

TEST_F(DesktopTest, RefsCountWhatThePluginHoldsOnAllOfAPlayersGraphs)
{
    PlayerOptions o = player("a");
    o.registrations = 2;
    players->start(o);
    players->start(player("b"));
    EXPECT_EQ(players->refs("a", false), 0);
    const auto entries = running();
    ComRef<IUnknown> first = objectOf(entries.at(0).moniker.get());
    ComRef<IUnknown> second = objectOf(entries.at(1).moniker.get());
    // References taken through both registrations are added up for the player.
    EXPECT_EQ(players->refs("a", false), 2);
    auto seeking = query<IMediaSeeking>(first, IID_IMediaSeeking);
    EXPECT_EQ(players->refs("a", false), 3);
    EXPECT_EQ(players->refs("b", false), 0);
    first.reset();
    second.reset();
    // seeking keeps a reference of its own after first is gone, and quitting the player does not
    // take it away either.
    EXPECT_EQ(players->refs("a", false), 1);
    players->quit("a");
    EXPECT_EQ(players->refs("a", false), 1);
    seeking.reset();
    EXPECT_EQ(players->refs("a", false), 0);
}

TEST_F(DesktopTest, ComInitialisationIsCounted)
{
    // The count may be above zero already, so the first result and the final count are judged
    // against it.
    const int before = sim::desktop().comInitCount;
    // S_FALSE is a success that is counted too, so both calls need their CoUninitialize.
    EXPECT_EQ(CoInitialize(nullptr), before == 0 ? S_OK : S_FALSE);
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    CoUninitialize();
    CoUninitialize();
    EXPECT_EQ(sim::desktop().comInitCount, before);
}

}  // namespace
