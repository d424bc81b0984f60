#pragma once
// Every allocation of the benchmark process goes through here, so a frame's allocations can be
// counted. Include it in exactly one file of a benchmark executable (each bench/*.cpp is one).
#include <atomic>
#include <cstdlib>
#include <new>

// GCC pairs the inlined replacement delete with the built-in new and warns of a mismatch that is
// not there: both sides below use malloc and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace qhbench {
inline std::atomic<long long> allocations{0};
inline long long Allocations() { return allocations.load(std::memory_order_relaxed); }
}  // namespace qhbench

void* operator new(std::size_t size) {
    qhbench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
