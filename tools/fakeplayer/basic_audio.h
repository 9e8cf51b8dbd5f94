// The stand-in graph's IBasicAudio, a part of the graph object: its volume
// reads where the graph has an audio renderer, as a main graph does, and
// fails where it has none, as a seek preview's graph.
#pragma once

#include "com_object.h"

#include <objbase.h>
#include <control.h>

namespace fakeplayer {

class BasicAudio final : public ComPart<IBasicAudio> {
public:
    BasicAudio(IUnknown &owner, bool audio) : ComPart(owner), audio_(audio) {}

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override
    {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **info) override
    {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *,
                                     EXCEPINFO *, UINT *) override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE put_Volume(LONG) override { return audio_ ? S_OK : E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Volume(LONG *volume) override
    {
        if (!volume) return E_POINTER;
        if (!audio_) return E_NOTIMPL;
        *volume = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Balance(LONG) override { return audio_ ? S_OK : E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Balance(LONG *balance) override
    {
        if (!balance) return E_POINTER;
        if (!audio_) return E_NOTIMPL;
        *balance = 0;
        return S_OK;
    }

private:
    bool audio_;
};

}  // namespace fakeplayer
