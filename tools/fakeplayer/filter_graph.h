// The stand-in graph's IFilterGraph, a part of the graph object like its
// IBasicVideo: it lists a renderer and, when the player has a video, the
// source filter that reads it, which tells its file through IFileSourceFilter.
#pragma once

#include "com_object.h"
#include "player.h"

#include <objbase.h>
#include <strmif.h>

namespace fakeplayer {

class FilterGraph final : public ComPart<IFilterGraph> {
public:
    FilterGraph(IUnknown &owner, const Player &player) : ComPart(owner), player_(player) {}

    HRESULT STDMETHODCALLTYPE AddFilter(IBaseFilter *, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RemoveFilter(IBaseFilter *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFilters(IEnumFilters **enumerator) override;
    HRESULT STDMETHODCALLTYPE FindFilterByName(LPCWSTR, IBaseFilter **filter) override
    {
        if (filter) *filter = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ConnectDirect(IPin *, IPin *, const AM_MEDIA_TYPE *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Reconnect(IPin *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Disconnect(IPin *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetDefaultSyncSource() override { return E_NOTIMPL; }

private:
    const Player &player_;
};

}  // namespace fakeplayer
