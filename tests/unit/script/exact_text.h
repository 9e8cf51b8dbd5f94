// A copy of a text in a heap block of exactly its size, with no terminator
// after it, so that a scan past the end fails under the address sanitizer.
#pragma once

#include <memory>
#include <string_view>
#include <cstring>

class ExactText {
public:
    explicit ExactText(std::string_view text)
        : size_(text.size()), bytes_(new char[text.size() ? text.size() : 1])
    {
        if (size_) std::memcpy(bytes_.get(), text.data(), size_);
    }
    std::string_view view() const { return {bytes_.get(), size_}; }
    const char *begin() const { return bytes_.get(); }
    const char *end() const { return bytes_.get() + size_; }

private:
    std::size_t size_;
    std::unique_ptr<char[]> bytes_;
};
