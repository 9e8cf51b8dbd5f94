// A fresh simulated desktop per test, and the plugin's way through its
// running object table, with every reference held by ComRef.
#pragma once

#include "native/desktop.h"
#include "platform/com_ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Gives a test its own set of simulated players and walks the running object table as a COM client
// would: running() lists the registrations, a moniker from that list goes to objectOf() for the
// graph, and query() asks the graph for an interface. GoogleTest builds a new fixture object per
// test, so players is replaced each time.
class DesktopTest : public ::testing::Test {
protected:
    // The test body's local references are already gone at this point, while players itself still
    // exists.
    void TearDown() override { players->shutdown(); }

    PlayerOptions player(const std::string &name)
    {
        PlayerOptions o;
        o.name = name;
        o.title = name;
        return o;
    }
    DWORD pidOf(const std::string &name) { return sim::desktop().find(name)->processId; }

    struct Entry {
        std::wstring name;
        ComRef<IMoniker> moniker;
    };
    // Every registration, in the table's order.
    std::vector<Entry> running()
    {
        ComRef<IRunningObjectTable> table;
        ComRef<IBindCtx> bind;
        ComRef<IEnumMoniker> monikers;
        EXPECT_EQ(GetRunningObjectTable(0, table.put()), S_OK);
        EXPECT_EQ(CreateBindCtx(0, bind.put()), S_OK);
        EXPECT_EQ(table->EnumRunning(monikers.put()), S_OK);
        std::vector<Entry> out;
        ComRef<IMoniker> m;
        while (monikers->Next(1, m.put(), nullptr) == S_OK) {
            LPOLESTR name = nullptr;
            EXPECT_EQ(m->GetDisplayName(bind.get(), nullptr, &name), S_OK);
            // The entry makes its own copy of the text, so the COM allocation can be freed right
            // after.
            out.push_back({name, m});
            CoTaskMemFree(name);
        }
        return out;
    }
    ComRef<IUnknown> objectOf(IMoniker *moniker, HRESULT *result = nullptr)
    {
        ComRef<IRunningObjectTable> table;
        GetRunningObjectTable(0, table.put());
        ComRef<IUnknown> object;
        const HRESULT hr = table->GetObject(moniker, object.put());
        if (result) *result = hr;
        return object;
    }
    template <typename T>
    ComRef<T> query(const ComRef<IUnknown> &object, REFIID iid)
    {
        ComRef<T> out;
        // The result code is dropped; callers see a refused interface as an empty reference.
        object->QueryInterface(iid, out.putVoid());
        return out;
    }

    std::unique_ptr<Players> players = makePlayers();
};
