#include "platform/content/load_memory.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace fg {

namespace {

constexpr std::size_t kHuge = std::size_t{2} << 20; // a huge page on the machines the app runs on
constexpr std::size_t kRegion = std::size_t{64} << 20; // address space only: pages are taken as they are touched
constexpr std::size_t kPiece = std::size_t{1} << 20; // what a thread takes of the region at once
constexpr std::size_t kAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

std::atomic<char*> region{nullptr};
std::atomic<std::size_t> taken{0};
thread_local bool cutting = false;
thread_local char* next = nullptr;
thread_local char* end = nullptr;

} // namespace

void* cutLoadMemory(std::size_t n)
{
    if (!cutting) {
        return nullptr;
    }
    n = (n + kAlign - 1) / kAlign * kAlign;
    if (static_cast<std::size_t>(end - next) < n) {
        char* base = region.load(std::memory_order_relaxed);
        if (base == nullptr || n > kPiece) {
            return nullptr;
        }
        const std::size_t at = taken.fetch_add(kPiece, std::memory_order_relaxed);
        if (at + kPiece > kRegion) {
            return nullptr;
        }
        next = base + at;
        end = next + kPiece;
    }
    void* p = next;
    next += n;
    return p;
}

void reserveLoadMemory()
{
    if (region.load(std::memory_order_relaxed) != nullptr) {
        return;
    }
    void* p =
        ::mmap(nullptr, kRegion + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) {
        return;
    }
    // On a huge page boundary, so that the kernel can give huge pages from the first; where it gives none, the
    // region is ordinary memory.
    char* base = static_cast<char*>(p);
    const std::size_t over = reinterpret_cast<std::uintptr_t>(base) % kHuge;
    base += over == 0 ? 0 : kHuge - over;
    ::madvise(base, kRegion, MADV_HUGEPAGE);
    region.store(base, std::memory_order_release);
}

LoadMemoryScope::LoadMemoryScope()
    : was_(cutting)
{
    cutting = true;
}

LoadMemoryScope::~LoadMemoryScope()
{
    cutting = was_;
}

bool inLoadMemory(const void* p)
{
    const char* base = region.load(std::memory_order_relaxed);
    const auto* c = static_cast<const char*>(p);
    return base != nullptr && c >= base && c < base + kRegion;
}

std::size_t loadMemoryTaken()
{
    return std::min(taken.load(std::memory_order_relaxed), kRegion);
}

} // namespace fg
