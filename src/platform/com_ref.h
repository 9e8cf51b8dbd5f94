// Owner of one counted COM reference: the only place that calls AddRef and Release.
#pragma once

#include "platform.h"

#include <utility>

template <typename T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() { reset(); }

    ComRef(const ComRef &other) : ptr_(other.ptr_)
    {
        if (ptr_) ptr_->AddRef();
    }
    ComRef(ComRef &&other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}

    // A new reference is taken before the old one is released.
    ComRef &operator=(const ComRef &other)
    {
        ComRef copy(other);
        swap(copy);
        return *this;
    }
    ComRef &operator=(ComRef &&other) noexcept
    {
        ComRef moved(std::move(other));
        swap(moved);
        return *this;
    }

    // Adopts a reference that a COM call handed out.
    static ComRef adopt(T *ptr)
    {
        ComRef ref;
        ref.ptr_ = ptr;
        return ref;
    }

    T *get() const { return ptr_; }
    T *operator->() const { return ptr_; }
    T &operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }

    // Out-parameter for a call that hands out a reference; needs an empty holder.
    T **put()
    {
        reset();
        return &ptr_;
    }
    void **putVoid() { return reinterpret_cast<void **>(put()); }

    void reset()
    {
        if (T *old = std::exchange(ptr_, nullptr)) old->Release();
    }
    void swap(ComRef &other) noexcept { std::swap(ptr_, other.ptr_); }

private:
    T *ptr_ = nullptr;
};
