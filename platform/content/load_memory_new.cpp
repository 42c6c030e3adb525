// The program's own operator new and delete, which take what a LoadMemoryScope asks from the region of
// load_memory.hpp and the rest from the heap. Linked into the programs that load a lasting library; without them
// a scope changes nothing.
#include "platform/content/load_memory.hpp"

#include <cstdlib>
#include <new>

// The sanitizers replace these themselves, to watch every allocation: under them the region stays unused.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define FG_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define FG_SANITIZED 1
#endif
#endif

#ifndef FG_SANITIZED

void* operator new(std::size_t n)
{
    if (void* p = fg::cutLoadMemory(n)) {
        return p;
    }
    while (true) {
        if (void* p = std::malloc(n == 0 ? 1 : n)) {
            return p;
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            throw std::bad_alloc();
        }
        handler();
    }
}

void operator delete(void* p) noexcept
{
    if (!fg::inLoadMemory(p)) {
        std::free(p);
    }
}

void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

#endif
