// The stand-in graph's IBasicVideo, a part of the graph object that answers
// for its identity and count: only the frame duration is of use to a client.
#pragma once

#include "com_object.h"
#include "player.h"

#include <objbase.h>
#include <control.h>

namespace fakeplayer {

// Answers one question, how long a frame lasts, and returns E_NOTIMPL for the other video
// properties. Identity and reference counting come from ComPart, which forwards them to the owning
// graph, so a client holding this interface keeps the whole graph alive. The answer is taken from
// the player's options at the time of the call; nothing is cached here.
class BasicVideo final : public ComPart<IBasicVideo> {
public:
    // Both references are kept, not copied, so the owner and the player must outlive this part. As
    // a member of the graph, it is destroyed with its owner.
    BasicVideo(IUnknown &owner, const Player &player) : ComPart(owner), player_(player) {}

    // Zero with S_OK tells an automation client that there is no type information; a null pointer
    // gives E_POINTER.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override;
    // Nulls the caller's pointer before failing, so no stale interface pointer is left to release.
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *,
                                     EXCEPINFO *, UINT *) override;

    // Gives seconds, converted from the option's 100 ns units: 400000 becomes 0.04, or 25 frames a
    // second. Without a configured duration it returns E_NOTIMPL and leaves the output untouched;
    // a null pointer is refused first.
    HRESULT STDMETHODCALLTYPE get_AvgTimePerFrame(REFTIME *perFrame) override;
    // From here on the refusals leave their output arguments unwritten, so a caller must check the
    // result before reading them.
    HRESULT STDMETHODCALLTYPE get_BitRate(LONG *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_BitErrorRate(LONG *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_VideoWidth(LONG *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_VideoHeight(LONG *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_SourceLeft(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_SourceLeft(LONG *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_SourceWidth(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_SourceWidth(LONG *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_SourceTop(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_SourceTop(LONG *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_SourceHeight(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_SourceHeight(LONG *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_DestinationLeft(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_DestinationLeft(LONG *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_DestinationWidth(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_DestinationWidth(LONG *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_DestinationTop(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_DestinationTop(LONG *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_DestinationHeight(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_DestinationHeight(LONG *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetSourcePosition(LONG, LONG, LONG, LONG) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetSourcePosition(LONG *, LONG *, LONG *, LONG *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetDefaultSourcePosition() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetDestinationPosition(LONG, LONG, LONG, LONG) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetDestinationPosition(LONG *, LONG *, LONG *, LONG *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetDefaultDestinationPosition() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVideoSize(LONG *, LONG *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVideoPaletteEntries(LONG, LONG, LONG *, LONG *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetCurrentImage(LONG *, LONG *) override { return E_NOTIMPL; }
    // E_NOTIMPL is a failure code, so it can't be mistaken for the yes or no of S_OK and S_FALSE.
    HRESULT STDMETHODCALLTYPE IsUsingDefaultSource() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE IsUsingDefaultDestination() override { return E_NOTIMPL; }

private:
    // Const because this part only reads the options and never changes playback.
    const Player &player_;
};

}  // namespace fakeplayer
