// The stand-in's COM objects share their reference counting: an object counts
// its own references and deletes itself at the last Release; a part of an
// object (an interface it answers through a member) is counted as the object.
#pragma once

#include <objbase.h>

namespace fakeplayer {

// Starts with one reference, its maker's. One AddRef and Release stand for
// those of every interface listed.
template <typename... Interfaces>
class ComObject : public Interfaces... {
public:
    ULONG STDMETHODCALLTYPE AddRef() override
    {
        return static_cast<ULONG>(InterlockedIncrement(&references_));
    }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;
    ComObject(const ComObject &) = delete;
    ComObject &operator=(const ComObject &) = delete;

private:
    LONG references_ = 1;
};

// An interface that its owner answers for: identity and count are the owner's.
template <typename Interface>
class ComPart : public Interface {
public:
    explicit ComPart(IUnknown &owner) : owner_(owner) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override
    {
        return owner_.QueryInterface(riid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return owner_.AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return owner_.Release(); }

private:
    IUnknown &owner_;
};

}  // namespace fakeplayer
