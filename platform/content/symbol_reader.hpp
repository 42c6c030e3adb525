#pragma once

#include "platform/content/content_files.hpp"
#include "platform/content/field_reader.hpp"
#include "platform/content/library.hpp"

#include <memory>
#include <string_view>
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

    // The symbol of library/`fileName`, parsed from its text, or null when it has none to give; its problems go to
    // problems().
    std::unique_ptr<Symbol> read(const std::string& fileName, std::string_view text);

    std::vector<Problem>& problems() { return problems_; }

private:
    void readClip(Symbol& s, ClipDef& c, FieldReader& f);
    void readPlacement(const std::string& file, ClipDef& c, const json::Node& p, int index);
    void checkDuplicateNames(const std::string& file, const ClipDef& c);
    void readButton(const std::string& file, ButtonDef& b, FieldReader& f);
    void readFile(std::string& path, std::string& bytes, FieldReader& f, bool required, bool picture);
    void readImage(ImageDef& d, std::string& bytes, FieldReader& f);
    void readSound(SoundDef& d, std::string& bytes, FieldReader& f);

    const ContentFolder& folder_;
    json::Document doc_; // kept from file to file, with the room its nodes take
    std::vector<std::string_view> names_; // a clip's instance names, while they are checked
    std::vector<Problem> problems_;
};

} // namespace fg
