#pragma once

#include "platform/content/field_reader.hpp"
#include "platform/content/library.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fg {

constexpr int kMaxNesting = 64;
constexpr std::uint64_t kMaxObjects = 100000;

// The checks that look across symbols, once every file has been read: names resolved to symbols of the right
// kind, no clip placing itself, and what each bound class needs of its clip.
class LibraryChecks {
public:
    LibraryChecks(SymbolMap& symbols, const StageInfo& stage, const NeedsTable& needs, std::vector<Problem>& problems)
        : symbols_(symbols)
        , stage_(stage)
        , needs_(needs)
        , problems_(problems)
    {
    }

    void resolve();
    // A clip that places itself, directly or through others, would never finish being built.
    // Each cycle is one line, at the placement that closes it.
    void checkCycles();
    // Clips inside clips are built, drawn and hit level by level: no content may nest them deeper than
    // kMaxNesting, or have a clip hold more than kMaxObjects objects at once, counting those inside.
    // Measured from every clip; only the outermost clip over a bound is reported.
    void checkNesting();
    void checkNeeds();

    // One clip on the walk of the clips placed in clips, and the next of its placements to look at. The walks
    // keep their own stack: a chain of thousands of clips must not take a call level each.
    struct Walk {
        const Symbol* clip;
        std::size_t next = 0;
    };

private:
    struct Measure {
        int depth = 0;
        std::uint64_t objects = 0;
        bool done = false;
    };

    std::uint64_t objectsAtOnce(const Symbol& clip, const std::unordered_map<const Symbol*, Measure>& measures);
    const Symbol* lookUp(const std::string& file, const Item& item, const std::string& name, unsigned kinds);
    static const Placement* placedOn(const Symbol& s, const std::string& name, int frame);
    void checkObject(const Symbol& s, const NeededObject& o);

    SymbolMap& symbols_;
    const StageInfo& stage_;
    const NeedsTable& needs_;
    std::vector<Problem>& problems_;
    std::vector<std::pair<int, std::int64_t>> events_;
    std::unordered_map<std::string_view, const Symbol*> byName_;
};

} // namespace fg
