// The graph's filters. The source filter hands out its file name and media type
// as a player's does: both in task memory, the format block too.
#include "desktop_filters.h"

#include "desktop_com.h"

#include <cstring>
#include <filesystem>

namespace sim {

namespace {

// A filter: the renderer answers nothing but IUnknown; a source also IFileSourceFilter.
class Filter final : public IBaseFilter, public IFileSourceFilter {
public:
    Filter(std::shared_ptr<PlayerRecord> player, bool source)
        : player_(std::move(player)), source_(source)
    {
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (!player_->alive) return RPC_E_DISCONNECTED;
        if (riid == IID_IUnknown)
            *object = static_cast<IBaseFilter *>(this);
        else if (source_ && riid == IID_IFileSourceFilter)
            *object = static_cast<IFileSourceFilter *>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetCurFile(LPOLESTR *fileName, AM_MEDIA_TYPE *type) override
    {
        const GraphCall scope;
        const std::string &video = player_->options.video;
        desktop().note(*player_, "GetCurFile -> \"" + video + "\"");
        if (!player_->alive) return RPC_E_DISCONNECTED;
        if (!fileName) return E_POINTER;
        // UTF-8 to UTF-16 as the file system names it.
        const std::u16string wide = std::filesystem::path(video).u16string();
        const std::wstring name(wide.begin(), wide.end());
        const std::size_t bytes = (name.size() + 1) * sizeof(wchar_t);
        auto *text = static_cast<wchar_t *>(taskMemAlloc(bytes));
        if (!text) return kOutOfMemory;
        std::memcpy(text, name.c_str(), bytes);
        *fileName = text;
        if (type) {
            *type = AM_MEDIA_TYPE{};
            type->cbFormat = 16;  // a format block the caller must free
            type->pbFormat = static_cast<BYTE *>(taskMemAlloc(type->cbFormat));
            if (type->pbFormat) std::memset(type->pbFormat, 0, type->cbFormat);
        }
        return S_OK;
    }

private:
    ~Filter() = default;

    ULONG references_ = 1;
    std::shared_ptr<PlayerRecord> player_;
    bool source_;
};

class FilterEnumerator final : public Counted<IEnumFilters> {
public:
    explicit FilterEnumerator(std::shared_ptr<PlayerRecord> player) : player_(std::move(player)) {}

    HRESULT STDMETHODCALLTYPE Next(ULONG count, IBaseFilter **filters, ULONG *fetched) override
    {
        const GraphCall scope;
        if (!filters) return E_POINTER;
        if (!player_->alive) return RPC_E_DISCONNECTED;
        // Graphs list their filters last added first: the renderer before the source.
        const int total = player_->options.video.empty() ? 1 : 2;
        ULONG n = 0;
        for (; n < count && next_ < total; ++n, ++next_)
            filters[n] = new Filter(player_, next_ == 1);
        if (fetched) *fetched = n;
        return n == count ? S_OK : S_FALSE;
    }

private:
    std::shared_ptr<PlayerRecord> player_;
    int next_ = 0;
};

}  // namespace

IEnumFilters *enumerateFilters(std::shared_ptr<PlayerRecord> player)
{
    return new FilterEnumerator(std::move(player));
}

}  // namespace sim
