// The graph's filters, each a COM object of its own with its own count. The
// source hands out its name and a media type with a format block, both in
// task memory, as a real source filter does.
#include "filter_graph.h"

#include <string>

namespace fakeplayer {

namespace {

// An enumeration starts in EnumFilters, which copies the player's video name into a new
// FilterList; Next then makes a new Filter for each place it passes. An empty file name marks the
// renderer, and a non-empty one the source, which alone offers IFileSourceFilter. Each object is
// born with one reference, which passes to the client, so nothing here keeps or releases it. Two
// enumerations therefore yield different filter objects for the same places.
constexpr ULONG kFormatBytes = 16;

// Converts in two passes, the first only to learn the length. The byte count is passed explicitly,
// so no terminator is counted: the two UTF-8 bytes of "é" give one wide character. A failed
// conversion gives an empty string.
std::wstring wideOf(const std::string &utf8)
{
    // MultiByteToWideChar treats a length of zero as an error, so empty input is answered here.
    if (utf8.empty()) return {};
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(n > 0 ? n : 0, L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

class Filter final : public ComObject<IBaseFilter, IFileSourceFilter> {
public:
    // file: the source's file; empty for the renderer, which reads none.
    explicit Filter(std::wstring file) : file_(std::move(file)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        // IUnknown must always give the same pointer, as COM clients compare it to tell objects
        // apart; both base interfaces contain one, and the IBaseFilter side is the one used.
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IPersist) ||
            IsEqualIID(riid, IID_IMediaFilter) || IsEqualIID(riid, IID_IBaseFilter))
            *object = static_cast<IBaseFilter *>(this);
        else if (!file_.empty() && IsEqualIID(riid, IID_IFileSourceFilter))
            *object = static_cast<IFileSourceFilter *>(this);
        else
            return E_NOINTERFACE;
        // Reached only when an interface was found, so a refusal leaves the count alone and the
        // output null.
        AddRef();
        return S_OK;
    }

    // IPersist, IMediaFilter, IBaseFilter: nothing a client of the graph asks here.
    HRESULT STDMETHODCALLTYPE GetClassID(CLSID *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Stop() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Pause() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Run(REFERENCE_TIME) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetState(DWORD, FILTER_STATE *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetSyncSource(IReferenceClock *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSyncSource(IReferenceClock **clock) override
    {
        if (clock) *clock = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE EnumPins(IEnumPins **pins) override
    {
        if (pins) *pins = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE FindPin(LPCWSTR, IPin **pin) override
    {
        if (pin) *pin = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE QueryFilterInfo(FILTER_INFO *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE JoinFilterGraph(IFilterGraph *, LPCWSTR) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE QueryVendorInfo(LPWSTR *info) override
    {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }

    // IFileSourceFilter
    HRESULT STDMETHODCALLTYPE Load(LPCOLESTR, const AM_MEDIA_TYPE *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCurFile(LPOLESTR *fileName, AM_MEDIA_TYPE *type) override
    {
        if (!fileName) return E_POINTER;
        // One more character for the terminator: "a.avi" takes 6 wide characters, 12 bytes on
        // Windows.
        const std::size_t bytes = (file_.size() + 1) * sizeof(wchar_t);
        auto *name = static_cast<wchar_t *>(CoTaskMemAlloc(bytes));
        if (!name) return E_OUTOFMEMORY;
        CopyMemory(name, file_.c_str(), bytes);
        *fileName = name;
        // The media type is optional. The caller owns the structure and must free the name and the
        // format block with CoTaskMemFree.
        if (type) {
            ZeroMemory(type, sizeof *type);
            type->pbFormat = static_cast<BYTE *>(CoTaskMemAlloc(kFormatBytes));
            // If this allocation fails the call still succeeds, and the zeroed structure
            // consistently describes no format block.
            if (type->pbFormat) {
                ZeroMemory(type->pbFormat, kFormatBytes);
                type->cbFormat = kFormatBytes;
            }
        }
        return S_OK;
    }

private:
    // Private, so the object can't live on the stack or be deleted directly; it goes through
    // Release.
    ~Filter() override = default;

    std::wstring file_;
};

class FilterList final : public ComObject<IEnumFilters> {
public:
    explicit FilterList(std::wstring video) : video_(std::move(video)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IEnumFilters))
            return E_NOINTERFACE;
        *object = static_cast<IEnumFilters *>(this);
        AddRef();
        return S_OK;
    }

    // The renderer first, as graphs list the filter added last first.
    HRESULT STDMETHODCALLTYPE Next(ULONG count, IBaseFilter **filters, ULONG *fetched) override
    {
        if (!filters) return E_POINTER;
        // Place 0 is the renderer and place 1 the source, which exists only with a video.
        const ULONG total = video_.empty() ? 1 : 2;
        ULONG n = 0;
        // The place carries over between calls. With a video, asking for five gives two filters
        // and S_FALSE, and a further call gives none.
        for (; n < count && next_ < total; ++n, ++next_)
            filters[n] = new Filter(next_ == 1 ? video_ : std::wstring());
        if (fetched) *fetched = n;
        return n == count ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override
    {
        next_ += count;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Reset() override
    {
        // Filters met again after this are new objects, not those handed out before.
        next_ = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumFilters **copy) override
    {
        if (copy) *copy = nullptr;
        return E_NOTIMPL;
    }

private:
    ~FilterList() override = default;

    std::wstring video_;
    ULONG next_ = 0;
};

}  // namespace

HRESULT FilterGraph::EnumFilters(IEnumFilters **enumerator)
{
    if (!enumerator) return E_POINTER;
    *enumerator = new FilterList(wideOf(player_.options.video));
    return S_OK;
}

}  // namespace fakeplayer
