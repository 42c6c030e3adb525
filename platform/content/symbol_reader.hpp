#pragma once

#include "platform/content/content_files.hpp"
#include "platform/content/field_reader.hpp"
#include "platform/content/library.hpp"

#include <filesystem>
#include <memory>
#include <vector>

namespace fg {

// Reads one symbol file into a Symbol, names unresolved. Several readers run side by side, each with its own
// problems.
class SymbolReader {
public:
    explicit SymbolReader(const ContentFolder& folder)
        : folder_(folder)
    {
    }

    // The symbol of library/`fileName`, read from `path`, or null when it has none to give; its problems go to
    // problems().
    std::unique_ptr<Symbol> read(const std::filesystem::path& path, const std::string& fileName);

    std::vector<Problem>& problems() { return problems_; }

private:
    void readClip(Symbol& s, FieldReader& f);
    void readPlacement(Symbol& s, const json::Value& p, int index);
    void checkDuplicateNames(const Symbol& s);
    void readButton(Symbol& s, FieldReader& f);
    void readBox(Symbol& s, FieldReader& f);
    void readShape(Symbol& s, FieldReader& f);
    void readText(Symbol& s, FieldReader& f);
    void readFile(Symbol& s, FieldReader& f, bool required);
    void readImage(Symbol& s, FieldReader& f);
    void readSound(Symbol& s, FieldReader& f);

    const ContentFolder& folder_;
    std::vector<Problem> problems_;
};

} // namespace fg
