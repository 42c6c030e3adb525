#pragma once

#include "platform/content/library.hpp"

#include <string>
#include <vector>

namespace fg {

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
    void checkNeeds();

private:
    const Symbol* lookUp(const std::string& file, const std::string& item, const std::string& name, unsigned kinds);
    static const Placement* placedOn(const Symbol& s, const std::string& name, int frame);
    void checkObject(const Symbol& s, const NeededObject& o);

    SymbolMap& symbols_;
    const StageInfo& stage_;
    const NeedsTable& needs_;
    std::vector<Problem>& problems_;
};

} // namespace fg
