#pragma once
// Counts every heap allocation of the benchmark binary that includes this header (include it
// from exactly one .cpp per binary: it replaces the global operator new and delete). malloc
// and free sit underneath, so every pair matches.

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> gAllocations{0};
inline long long Allocations() {
    return gAllocations.load(std::memory_order_relaxed);
}

// With ZD_ALLOC_TRACE set, the next few allocations after TraceFromHere() print their call
// stacks to standard error: where a steady loop still allocates.
inline std::atomic<int> gTraceLeft{0};
inline void TraceFromHere(int count = 8) {
    if (std::getenv("ZD_ALLOC_TRACE")) gTraceLeft = count;
}
inline void TraceAllocation() {
    if (gTraceLeft.load(std::memory_order_relaxed) <= 0) return;
    gTraceLeft.fetch_sub(1);
    void* frames[24];
    int n = backtrace(frames, 24);
    static const char kLine[] = "---- allocation\n";
    (void)!write(2, kLine, sizeof kLine - 1);
    backtrace_symbols_fd(frames, n, 2);
}

}  // namespace bench

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
    bench::TraceAllocation();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
