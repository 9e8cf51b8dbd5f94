// Owner of one wide string that a COM call allocated; frees it with CoTaskMemFree.
#pragma once

#include "../platform/platform.h"

#include <stdexcept>
#include <string_view>

class OleString {
public:
    OleString() = default;
    ~OleString() { CoTaskMemFree(text_); }
    OleString(const OleString &) = delete;
    OleString &operator=(const OleString &) = delete;

    // Out-parameter for a call that allocates the string. A held string would
    // leak, so the holder must be empty.
    LPOLESTR *put()
    {
        if (text_) throw std::logic_error("OleString not empty");
        endKnown_ = false;
        return &text_;
    }

    // The text up to its terminator; empty when no string is held.
    std::wstring_view view()
    {
        if (!text_) return {};
        if (!endKnown_) {
            end_ = text_;
            while (*end_) ++end_;
            endKnown_ = true;
        }
        return {text_, static_cast<std::size_t>(end_ - text_)};
    }

private:
    LPOLESTR text_ = nullptr;
    bool endKnown_ = false;
    const OLECHAR *end_ = nullptr;
};
