// The stand-in player's filter graph, registered in the running object table
// and called from the plugin's process through COM's proxies.
#pragma once

#include "basic_audio.h"
#include "basic_video.h"
#include "com_object.h"
#include "filter_graph.h"
#include "player.h"

#include <objbase.h>
#include <strmif.h>
#include <control.h>
#include <uuids.h>

namespace fakeplayer {

// Served from the multithreaded apartment: each call comes on a thread of
// COM's, so a hung one holds only its own, and COM's reference counting of the
// plugin's proxies goes on meanwhile.
class Graph final : public ComObject<IMediaControl, IMediaSeeking, IExternalConnection> {
public:
    // audio: it has an audio renderer, as a main graph does and a preview's does not.
    Graph(Player &player, bool audio)
        : player_(player),
          video_(*unknown(), player),
          audio_(*unknown(), audio),
          filters_(*unknown(), player)
    {
    }

    // Both bases derive from IUnknown, so a direct cast would be ambiguous. Going through
    // IMediaControl each time yields the same pointer, which COM's identity rule requires. The
    // constructor may call it in its initializer list because the bases are already built by then.
    IUnknown *unknown() { return static_cast<IMediaControl *>(this); }

    // A client outside the process holds a reference on it.
    bool held() const { return connections_ > 0; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override;

    // IExternalConnection: COM's stub manager tells the first strong reference
    // of its clients and the release of their last one. The clients' own AddRef
    // and Release in between stay in their proxies.
    DWORD STDMETHODCALLTYPE AddConnection(DWORD type, DWORD) override;
    DWORD STDMETHODCALLTYPE ReleaseConnection(DWORD type, DWORD, BOOL) override;

    // IDispatch: not offered, the plugin calls through the vtable.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *,
                                     EXCEPINFO *, UINT *) override;

    // IMediaControl
    HRESULT STDMETHODCALLTYPE Run() override;
    HRESULT STDMETHODCALLTYPE Pause() override;
    HRESULT STDMETHODCALLTYPE Stop() override;
    HRESULT STDMETHODCALLTYPE GetState(LONG timeout, OAFilterState *state) override;
    HRESULT STDMETHODCALLTYPE RenderFile(BSTR) override;
    HRESULT STDMETHODCALLTYPE AddSourceFilter(BSTR, IDispatch **) override;
    HRESULT STDMETHODCALLTYPE get_FilterCollection(IDispatch **) override;
    HRESULT STDMETHODCALLTYPE get_RegFilterCollection(IDispatch **) override;
    HRESULT STDMETHODCALLTYPE StopWhenReady() override;

    // IMediaSeeking
    HRESULT STDMETHODCALLTYPE GetCapabilities(DWORD *capabilities) override;
    HRESULT STDMETHODCALLTYPE CheckCapabilities(DWORD *capabilities) override;
    HRESULT STDMETHODCALLTYPE IsFormatSupported(const GUID *format) override;
    HRESULT STDMETHODCALLTYPE QueryPreferredFormat(GUID *format) override;
    HRESULT STDMETHODCALLTYPE GetTimeFormat(GUID *format) override;
    HRESULT STDMETHODCALLTYPE IsUsingTimeFormat(const GUID *format) override;
    HRESULT STDMETHODCALLTYPE SetTimeFormat(const GUID *format) override;
    HRESULT STDMETHODCALLTYPE GetDuration(LONGLONG *duration) override;
    HRESULT STDMETHODCALLTYPE GetStopPosition(LONGLONG *stop) override;
    HRESULT STDMETHODCALLTYPE GetCurrentPosition(LONGLONG *current) override;
    HRESULT STDMETHODCALLTYPE ConvertTimeFormat(LONGLONG *, const GUID *, LONGLONG,
                                                const GUID *) override;
    HRESULT STDMETHODCALLTYPE SetPositions(LONGLONG *current, DWORD currentFlags, LONGLONG *stop,
                                           DWORD stopFlags) override;
    HRESULT STDMETHODCALLTYPE GetPositions(LONGLONG *current, LONGLONG *stop) override;
    HRESULT STDMETHODCALLTYPE GetAvailable(LONGLONG *earliest, LONGLONG *latest) override;
    HRESULT STDMETHODCALLTYPE SetRate(double rate) override;
    HRESULT STDMETHODCALLTYPE GetRate(double *rate) override;
    HRESULT STDMETHODCALLTYPE GetPreroll(LONGLONG *preroll) override;

private:
    ~Graph() override = default;
    void catchUp();
    // A hung graph's state and position calls wait out the hang first, outside the lock.
    void hangIfHung();

    LONG connections_ = 0;

    Player &player_;
    BasicVideo video_;
    BasicAudio audio_;
    FilterGraph filters_;
};

}  // namespace fakeplayer
