// Counted-reference base for the desktop's small COM objects: each frees
// itself at zero, so a reference the plugin forgets shows up as a leak.
#pragma once

#include "desktop.h"

namespace sim {

template <typename Interface>
class Counted : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (!(riid == IID_IUnknown)) return E_NOINTERFACE;
        *object = static_cast<IUnknown *>(this);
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

protected:
    virtual ~Counted() = default;

private:
    ULONG references_ = 1;
};

// A moniker that names one registration; it outlives the registration.
class Moniker final : public Counted<IMoniker> {
public:
    Moniker(std::uint32_t registration, std::wstring name)
        : registration_(registration), name_(std::move(name))
    {
    }
    HRESULT STDMETHODCALLTYPE GetDisplayName(IBindCtx *bindContext, IMoniker *left,
                                             LPOLESTR *displayName) override;
    std::uint32_t registration() const { return registration_; }

private:
    std::uint32_t registration_;
    std::wstring name_;
};

}  // namespace sim
