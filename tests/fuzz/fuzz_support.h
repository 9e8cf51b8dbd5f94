// What the fuzzers share: a failed invariant aborts with a readable line (so
// libFuzzer keeps the input), and host-like text lives in exact-size heap
// copies, so AddressSanitizer stops any read past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

// Set by a fuzzer to print what led to a failure (the script, the command).
inline std::function<void()> failureReport;

#define FUZZ_REQUIRE(condition)                                                              \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "%s:%d: invariant failed: %s\n", __FILE__, __LINE__, #condition); \
      if (failureReport) failureReport();                                                    \
      std::abort();                                                                          \
    }                                                                                        \
  } while (0)

// A copy of [data, data + size) with not one byte more: no terminator.
class ExactCopy {
public:
    ExactCopy(const void *data, std::size_t size) : bytes_(new char[size]), size_(size)
    {
        if (size != 0) std::memcpy(bytes_.get(), data, size);
    }
    explicit ExactCopy(std::string_view text) : ExactCopy(text.data(), text.size()) {}

    const char *begin() const { return bytes_.get(); }
    const char *end() const { return bytes_.get() + size_; }
    char *data() { return bytes_.get(); }
    std::size_t size() const { return size_; }
    std::string_view view() const { return {bytes_.get(), size_}; }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_;
};
