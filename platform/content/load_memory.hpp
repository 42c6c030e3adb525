#pragma once

#include <cstddef>

namespace fg {

// Memory for a library that lives as long as the program. While a thread holds a LoadMemoryScope, every object it
// makes with `new` is cut from one region of memory, on huge pages where the kernel offers them, in place of a
// page fault and a heap allocation for each: a loaded library is some hundred thousand objects. What is cut from
// the region is never handed back, so a scope belongs only around a load whose library is kept to the end, and
// whose waste (the parse's own lists, once done) is small. An allocation the region cannot take, or one made
// where the region could not be had, comes from the heap as usual.
void reserveLoadMemory();

class LoadMemoryScope {
public:
    LoadMemoryScope();
    ~LoadMemoryScope();
    LoadMemoryScope(const LoadMemoryScope&) = delete;
    LoadMemoryScope& operator=(const LoadMemoryScope&) = delete;

private:
    bool was_;
};

// Room for n bytes from the region where the calling thread is in a scope and the region has it; null otherwise.
// The program's operator new asks here first (load_memory_new.cpp).
void* cutLoadMemory(std::size_t n);

// Whether the region holds this address, and how many bytes of it have been handed to threads.
bool inLoadMemory(const void* p);
std::size_t loadMemoryTaken();

} // namespace fg
