// The benchmark binary's global operator new: it counts the allocations made
// outside the host's services, so that a benchmark can tell the plugin's own.
#include "bench_support.h"

#include <cstdlib>
#include <new>

namespace {

// Replaces the global allocation operators with malloc and free, and counts an allocation only
// while the host depth is zero. InHost objects and hostCall raise and lower that depth, and a
// benchmark reads the running total before and after a command.
std::int64_t counted = 0;
// A depth, not a flag, because host calls can nest: leaving an inner one must not resume the
// counting.
int hostDepth = 0;

void *allocate(std::size_t size)
{
    if (hostDepth == 0) ++counted;
    // malloc(0) may return null, which the throwing operators would take for exhausted memory.
    return std::malloc(size ? size : 1);
}

}  // namespace

std::int64_t bench::pluginAllocations() { return counted; }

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
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }
