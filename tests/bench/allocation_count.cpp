// The benchmark binary's global operator new: it counts the allocations made
// outside the host's services, so that a benchmark can tell the plugin's own.
#include "bench_support.h"

#include <cstdlib>
#include <cstddef>
#include <new>

namespace {

std::int64_t counted = 0;
int hostDepth = 0;
// Bytes the plugin's own allocations hold, and the most since the last reset.
// Each block carries a header saying whose it is and how large, since the
// host frees what the plugin allocated now and then, and the other way round.
std::int64_t live = 0, peak = 0;

struct alignas(std::max_align_t) Header {
    std::size_t size;
    bool plugin;
};

void *allocate(std::size_t size)
{
    const bool plugin = hostDepth == 0;
    if (plugin) ++counted;
    auto *header = static_cast<Header *>(std::malloc(sizeof(Header) + (size ? size : 1)));
    if (!header) return nullptr;
    header->size = size;
    header->plugin = plugin;
    if (plugin) {
        live += static_cast<std::int64_t>(size);
        if (live > peak) peak = live;
    }
    return header + 1;
}

void release(void *p) noexcept
{
    if (!p) return;
    Header *header = static_cast<Header *>(p) - 1;
    if (header->plugin) live -= static_cast<std::int64_t>(header->size);
    std::free(header);
}

}  // namespace

std::int64_t bench::pluginAllocations() { return counted; }
std::int64_t bench::liveBytes() { return live; }
std::int64_t bench::peakBytes() { return peak; }
void bench::resetPeakBytes() { peak = live; }

void bench::hostCall(bool entering) { hostDepth += entering ? 1 : -1; }

bench::InHost::InHost() { ++hostDepth; }
bench::InHost::~InHost() { --hostDepth; }

void *operator new(std::size_t size)
{
    if (void *p = allocate(size)) return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t size)
{
    if (void *p = allocate(size)) return p;
    throw std::bad_alloc();
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept { return allocate(size); }
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept { return allocate(size); }
void operator delete(void *p) noexcept { release(p); }
void operator delete[](void *p) noexcept { release(p); }
void operator delete(void *p, std::size_t) noexcept { release(p); }
void operator delete[](void *p, std::size_t) noexcept { release(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { release(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { release(p); }
