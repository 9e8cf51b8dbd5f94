// COM of the simulated desktop: initialisation, bind contexts, the running
// object table, its enumerator of monikers and their display names.
#include "desktop_com.h"
#include "desktop_graph.h"

#include <cstring>

// Defines the interface ids and plays the part of COM for finding a player's graph. The path runs
// from GetRunningObjectTable through EnumRunning and Next to a moniker, whose display name tells
// the caller which one it wants, and back through GetObject to the graph itself. The objects made
// on the way hold little: registrations and the initialisation count live in the desktop, and a
// moniker leads back to its registration by id.
const IID IID_IUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IMediaControl = {
    0x56A868B1, 0x0AD4, 0x11CE, {0xB0, 0x3A, 0x00, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};
const IID IID_IMediaSeeking = {
    0x36B73880, 0xC2C8, 0x11CF, {0x8B, 0x46, 0x00, 0x80, 0x5F, 0x6C, 0xEF, 0x60}};
const IID IID_IBasicAudio = {
    0x56A868B3, 0x0AD4, 0x11CE, {0xB0, 0x3A, 0x00, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};
const IID IID_IBasicVideo = {
    0x56A868B5, 0x0AD4, 0x11CE, {0xB0, 0x3A, 0x00, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};

const IID IID_IFilterGraph = {
    0x56A8689F, 0x0AD4, 0x11CE, {0xB0, 0x3A, 0x00, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};
const IID IID_IFileSourceFilter = {
    0x56A868A6, 0x0AD4, 0x11CE, {0xB0, 0x3A, 0x00, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};

namespace sim {

namespace {

// Adds nothing to the counted base: GetDisplayName takes a bind context but does not use it.
class BindContext final : public Counted<IBindCtx> {};

// Walks a snapshot of the registrations taken when it was made.
class MonikerEnumerator final : public Counted<IEnumMoniker> {
public:
    MonikerEnumerator()
    {
        for (const Registration &r : desktop().registrations())
            entries_.push_back({r.id, r.displayName});
    }

    HRESULT STDMETHODCALLTYPE Next(ULONG count, IMoniker **monikers, ULONG *fetched) override
    {
        if (!monikers) return E_POINTER;
        ULONG n = 0;
        // The position is kept between calls. With three entries and a count of 2, the first call
        // gives two and S_OK, the second gives one and S_FALSE, and the third gives none and
        // S_FALSE.
        for (; n < count && next_ < entries_.size(); ++n, ++next_)
            monikers[n] = new Moniker(entries_[next_].id, entries_[next_].name);
        if (fetched) *fetched = n;
        return n == count ? S_OK : S_FALSE;
    }

private:
    // Copies, so an entry stays usable after its registration has gone from the desktop.
    struct Entry {
        std::uint32_t id;
        std::wstring name;
    };
    std::vector<Entry> entries_;
    std::size_t next_ = 0;
};

class RunningObjectTable final : public Counted<IRunningObjectTable> {
public:
    HRESULT STDMETHODCALLTYPE EnumRunning(IEnumMoniker **enumerator) override
    {
        if (!enumerator) return E_POINTER;
        *enumerator = new MonikerEnumerator;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetObject(IMoniker *moniker, IUnknown **object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        auto *ours = dynamic_cast<Moniker *>(moniker);
        if (!ours) return kInvalidArgument;
        // Looked up now and not at enumeration, so a moniker from an older snapshot can fail here
        // because its registration has ended.
        const Registration *r = desktop().registration(ours->registration());
        if (!r) return kMonikerUnavailable;
        // Noted before the graph is checked, so the attempt that finds no graph is in the trace
        // too.
        desktop().note(*r->player, r->graph ? "GetObject" : "GetObject -> nothing");
        // The reference added below belongs to the caller, who must release it.
        if (!r->graph) return kMonikerUnavailable;
        *object = r->graph->unknown();
        (*object)->AddRef();
        return S_OK;
    }
};

}  // namespace

HRESULT Moniker::GetDisplayName(IBindCtx * /*bindContext*/, IMoniker * /*left*/,
                                LPOLESTR *displayName)
{
    if (!displayName) return E_POINTER;
    // Room for the terminator as well, which c_str() supplies to the copy: a name of 10 characters
    // takes 11 times the size of wchar_t.
    const std::size_t bytes = (name_.size() + 1) * sizeof(wchar_t);
    auto *text = static_cast<wchar_t *>(taskMemAlloc(bytes));
    if (!text) {
        *displayName = nullptr;
        return kOutOfMemory;
    }
    std::memcpy(text, name_.c_str(), bytes);
    *displayName = text;
    return S_OK;
}

}  // namespace sim

HRESULT WINAPI CoInitialize(void * /*reserved*/)
{
    // S_FALSE is a success too and is counted, so each call needs its own CoUninitialize.
    return ++sim::desktop().comInitCount == 1 ? S_OK : S_FALSE;
}

void WINAPI CoUninitialize()
{
    // Stops at zero, so a surplus call cannot keep the next CoInitialize from returning S_OK.
    if (sim::desktop().comInitCount > 0) --sim::desktop().comInitCount;
}

HRESULT WINAPI GetRunningObjectTable(DWORD reserved, IRunningObjectTable **table)
{
    if (!table) return E_POINTER;
    *table = nullptr;
    if (reserved != 0) return sim::kUnexpected;
    *table = new sim::RunningObjectTable;
    return S_OK;
}

HRESULT WINAPI CreateBindCtx(DWORD reserved, IBindCtx **bindContext)
{
    if (!bindContext) return E_POINTER;
    *bindContext = nullptr;
    if (reserved != 0) return sim::kInvalidArgument;
    *bindContext = new sim::BindContext;
    return S_OK;
}
