/*
 * Replaces the process's allocation entry points so that, while a thread has counting on, each of
 * its allocations and blocking mutex locks bumps a counter kept for that thread alone. Outside
 * sanitizer builds, malloc, calloc, realloc and free forward to glibc's __libc_ functions and keep
 * a process-wide tally of live bytes. In those builds operator new counts itself and then calls
 * the replaced malloc, which counts again, so one new shows as two allocations. Start must come
 * before Stop on the same thread, since the counters are thread-local.
 */
#include "tests/dsp/AllocationCounter.h"

#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// GCC announces sanitizers through these macros, Clang through __has_feature; either sets the flag
// that drops the C-level replacements.
#define QEL_SANITIZER_RUNTIME 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QEL_SANITIZER_RUNTIME 1
#endif
#endif

namespace {

// Each thread counts its own calls: what another thread does meanwhile (a control thread waiting for the lock
// that the audio thread only tries) is not the counted thread's doing.
thread_local bool counting = false;
thread_local std::int64_t allocations = 0;
thread_local std::int64_t lockWaits = 0;
// Shared by all threads, unlike the counters, so it is atomic; it sums every thread's blocks
// whether counting is on or not.
std::atomic<std::int64_t> liveBytes{0};

inline void noteAllocation() {
    if (counting) ++allocations;
}

}  // namespace

namespace qelalloc {

void Start() {
    // The counts are zeroed before counting is switched on, so nothing from an earlier run leaks
    // into this one.
    allocations = 0;
    lockWaits = 0;
    counting = true;
}

Counts Stop() {
    // Counting is switched off before the counts are read, so building the result cannot add to
    // them.
    counting = false;
    return Counts{allocations, lockWaits};
}

#ifdef QEL_SANITIZER_RUNTIME
bool TracksBytes() { return false; }
#else
bool TracksBytes() { return true; }
#endif
std::int64_t LiveBytes() { return liveBytes.load(); }

}  // namespace qelalloc

#ifndef QEL_SANITIZER_RUNTIME
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);

void* malloc(size_t size) {
    noteAllocation();
    void* p = __libc_malloc(size);
    // The block's usable size is added, not the size asked for, so that free can subtract exactly
    // the same amount for the same pointer.
    if (p) liveBytes += static_cast<std::int64_t>(malloc_usable_size(p));
    return p;
}

void* calloc(size_t count, size_t size) {
    noteAllocation();
    void* p = __libc_calloc(count, size);
    if (p) liveBytes += static_cast<std::int64_t>(malloc_usable_size(p));
    return p;
}

void* realloc(void* old, size_t size) {
    noteAllocation();
    // The old block's bytes come off before the call, because afterwards the old pointer may
    // already be released or moved.
    if (old) liveBytes -= static_cast<std::int64_t>(malloc_usable_size(old));
    void* p = __libc_realloc(old, size);
    if (p) liveBytes += static_cast<std::int64_t>(malloc_usable_size(p));
    return p;
}

void free(void* p) {
    if (p) liveBytes -= static_cast<std::int64_t>(malloc_usable_size(p));
    __libc_free(p);
}

// A blocking lock on the audio path is a wait; try-locks are fine.
int pthread_mutex_lock(pthread_mutex_t* mutex) {
    using LockFunction = int (*)(pthread_mutex_t*);
    // The static is filled once, on the first lock, with the next definition of the symbol in
    // lookup order, which is the library's own.
    static LockFunction next = reinterpret_cast<LockFunction>(dlsym(RTLD_NEXT, "pthread_mutex_lock"));
    if (counting) ++lockWaits;
    return next(mutex);
}
}
#endif

// Every C++ allocation is counted, in every build.
void* operator new(std::size_t size) {
    noteAllocation();
    // A request of zero bytes asks malloc for one, so new still returns a distinct non-null
    // pointer.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    noteAllocation();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
// Every delete form goes to std::free, so the live-byte tally drops for blocks new obtained.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
