// Counts the allocations and blocking lock calls a thread makes while it has counting switched on, and keeps the
// number of live heap bytes of the process. Replaces the global operator new/delete, and (outside sanitizer builds,
// whose runtime owns them) malloc, calloc, realloc, free and pthread_mutex_lock.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qelalloc {

struct Counts {
    std::int64_t allocations;
    std::int64_t lockWaits;
};

void Start();   // zero the calling thread's counts and count its calls from now on
Counts Stop();  // stop counting on the calling thread; its counts since Start
// Live bytes on the heap (malloc_usable_size of every block); only where malloc itself is replaced.
bool TracksBytes();
std::int64_t LiveBytes();

}  // namespace qelalloc
