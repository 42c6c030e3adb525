#pragma once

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
    explicit SymbolReader(const std::filesystem::path& dir)
        : dir_(dir)
    {
    }

    // The file's symbol, or null when it has none to give; its problems go to problems().
    std::unique_ptr<Symbol> read(const std::filesystem::path& path);

    std::vector<Problem>& problems() { return problems_; }

private:
    void readClip(Symbol& s, FieldReader& f);
    void readPlacement(Symbol& s, const json::Value& p, int index);
    void checkDuplicateNames(const Symbol& s);
    void readButton(Symbol& s, FieldReader& f);
    void readBox(Symbol& s, FieldReader& f);
    void readShape(Symbol& s, FieldReader& f);
    void readText(Symbol& s, FieldReader& f);
    void checkFile(const Symbol& s, FieldReader& f);
    void readImage(Symbol& s, FieldReader& f);
    void readSound(Symbol& s, FieldReader& f);

    const std::filesystem::path& dir_;
    std::vector<Problem> problems_;
};

} // namespace fg
