// The region a lasting library is made in: what a scope makes comes from it, and nothing else does.
#include "content_fixture.hpp"
#include "platform/content/library.hpp"
#include "platform/content/load_memory.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fg {
namespace {

using namespace test;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true; // the sanitizers keep their own operator new, and the region goes unused
#else
constexpr bool kSanitized = false;
#endif

// Addresses are gathered at each stage and judged together at the end. The strings stay alive in
// kept until then, so no later allocation can reuse an earlier address and blur which stage it
// came from.
TEST(LoadMemory, OnlyWhatAScopeMakesComesFromTheRegion)
{
    if (kSanitized) {
        GTEST_SKIP() << "the sanitizers allocate everything themselves";
    }
    reserveLoadMemory();
    std::vector<std::unique_ptr<std::string>> kept;
    // Lengths of 37 and 100 are too long for a string's inline buffer, so data() points at a
    // separate allocation rather than into the string object.
    auto fresh = [&kept](std::size_t n) {
        kept.push_back(std::make_unique<std::string>(n, 'x'));
        return static_cast<const void*>(kept.back()->data());
    };
    const void* before = fresh(100);
    const void* inside = nullptr;
    const void* nested = nullptr;
    const void* afterNested = nullptr;
    const void* large = nullptr;
    const void* otherThread = nullptr;
    {
        const LoadMemoryScope scope;
        inside = fresh(100);
        {
            const LoadMemoryScope again;
            nested = fresh(37);
        }
        afterNested = fresh(37);
        // 3 << 20 is 3145728 bytes, asked for while the outer scope is still open, so size alone
        // decides where it comes from.
        large = fresh(std::size_t{3} << 20);
        // Joined before the scope closes: the other thread allocates while this thread's scope is
        // open, which shows that a scope counts only for its own thread.
        std::thread([&] { otherThread = fresh(100); }).join();
    }
    const void* after = fresh(100);
    struct Case {
        const char* what;
        const void* p;
        bool region;
    };
    const Case cases[] = {
        {"before any scope", before, false},
        {"in a scope", inside, true},
        {"in a scope within a scope", nested, true},
        {"once the inner scope has ended", afterNested, true},
        {"larger than the region gives at once", large, false},
        {"on a thread of no scope", otherThread, false},
        {"after the scope", after, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inLoadMemory(c.p), c.region) << c.what;
        if (c.region) {
            // The odd length of 37 matters here, because a region that merely advanced by the
            // bytes requested would hand out a misaligned address next.
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(c.p) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0U) << c.what;
        }
    }
    kept.clear(); // handing back memory of the region is allowed, and does nothing
}

TEST(LoadMemory, ALastingLoadMakesItsSymbolsInTheRegion)
{
    if (kSanitized) {
        GTEST_SKIP() << "the sanitizers allocate everything themselves";
    }
    const NeedsTable table = needs();
    // The same content is loaded both ways, so the lasting flag alone accounts for where the
    // symbol lies.
    for (const bool lasting : {false, true}) {
        ContentLoad load(kGood, table, 1, lasting);
        const LoadResult r = load.run();
        ASSERT_NE(r.library, nullptr) << lines(r).front();
        const Symbol* face = r.library->find("Face");
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(inLoadMemory(face), lasting);
    }
}

} // namespace
} // namespace fg
