#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fg {

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    [[nodiscard]] bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    [[nodiscard]] bool empty() const { return w <= 0 || h <= 0; }
    [[nodiscard]] Rect intersect(const Rect& o) const;
    [[nodiscard]] Rect unite(const Rect& o) const;
    [[nodiscard]] Rect moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

enum class SymbolKind { Clip, Button, Shape, Text, Image, Sound };

const char* kindName(SymbolKind kind);

struct Symbol;

// One placed object of a clip: its order in the clip's list is its depth.
struct Placement {
    std::string name; // instance name, may be empty
    std::string symbolName;
    const Symbol* symbol = nullptr;
    int first = 1; // frame span, inclusive
    int last = 1;
    double x = 0, y = 0;
    bool visible = true;
    int index = 0; // position in the clip's placement list

    [[nodiscard]] bool spans(int frame) const { return frame >= first && frame <= last; }
};

// A graphic drawn as part of a button look.
struct Layer {
    std::string symbolName;
    const Symbol* symbol = nullptr;
    double x = 0, y = 0;
};

struct FrameSound {
    int frame = 1;
    std::string soundName;
    const Symbol* sound = nullptr;
};

enum class TextAlign { Left, Center, Right };

// A timeline: frames, labels, and the objects it places.
struct ClipDef {
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::map<int, std::string> frameLabels; // the labelled frames only: a clip may have many frames
    std::optional<Rect> mask;
    std::vector<Placement> placements;
    std::vector<FrameSound> frameSounds;

    [[nodiscard]] int labelFrame(std::string_view label) const
    {
        auto it = labels.find(label);
        return it == labels.end() ? 0 : it->second;
    }
    [[nodiscard]] const std::string& frameLabel(int frame) const;
};

// Looks for up, over and down, the hit area, and the press sound.
struct ButtonDef {
    std::array<std::vector<Layer>, 3> looks;
    Rect hit;
    std::string soundName;
    const Symbol* sound = nullptr;
};

struct ShapeDef {
    double width = 0, height = 0;
    Colour fill{0, 0, 0, 0};
    Colour line{0, 0, 0, 0};
    double lineWidth = 0;
    double corner = 0;
};

struct TextDef {
    double width = 0, height = 0;
    std::string text;
    double size = 16;
    Colour colour{0, 0, 0, 255};
    TextAlign align = TextAlign::Left;
    bool bold = false;
};

struct ImageDef {
    double width = 0, height = 0;
    std::string path; // relative to the content folder, for messages: the bytes are the symbol's
};

struct SoundDef {
    std::string path; // relative to the content folder, for messages: the bytes are the symbol's; empty for a tone
    double tone = 0; // Hz; 0 with a file
    double length = 0; // seconds
};

// An immutable definition loaded from content, shared by every instance made from it: what every symbol has,
// and the definition of its kind.
struct Symbol {
    std::string name;
    std::string file; // the content file it came from, for messages
    std::string className; // a clip's behaviour, if any
    // In the order of SymbolKind.
    std::variant<ClipDef, ButtonDef, ShapeDef, TextDef, ImageDef, SoundDef> def;
    // An image's or a sound's file, read once at load and checked there against checkPicture or checkSound: what
    // the window decodes is what was checked, whatever happens to the file afterwards. Empty for a tone.
    std::string bytes;

    [[nodiscard]] SymbolKind kind() const { return static_cast<SymbolKind>(def.index()); }

    // The definition of the symbol's kind; asking for another kind is a fault of the caller.
    [[nodiscard]] const ClipDef& clip() const { return std::get<ClipDef>(def); }
    [[nodiscard]] const ButtonDef& button() const { return std::get<ButtonDef>(def); }
    [[nodiscard]] const ShapeDef& shape() const { return std::get<ShapeDef>(def); }
    [[nodiscard]] const TextDef& text() const { return std::get<TextDef>(def); }
    [[nodiscard]] const ImageDef& image() const { return std::get<ImageDef>(def); }
    [[nodiscard]] const SoundDef& sound() const { return std::get<SoundDef>(def); }
    ClipDef& clip() { return std::get<ClipDef>(def); }
    ButtonDef& button() { return std::get<ButtonDef>(def); }

    // Local bounds of a graphic, or of a button's hit area; empty for a clip or a sound.
    [[nodiscard]] Rect bounds() const;
};

} // namespace fg
