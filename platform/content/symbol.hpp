#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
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

// An immutable definition loaded from content, shared by every instance made from it.
struct Symbol {
    std::string name;
    std::string file; // the content file it came from, for messages
    SymbolKind kind = SymbolKind::Clip;
    std::string className;

    // clip
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::map<int, std::string> frameLabels; // the labelled frames only: a clip may have many frames
    std::optional<Rect> mask;
    std::vector<Placement> placements;
    std::vector<FrameSound> frameSounds;

    // button: looks for up, over and down, hit area, press sound
    std::array<std::vector<Layer>, 3> looks;
    Rect hit;
    std::string soundName;
    const Symbol* sound = nullptr;

    // shape, text, image: their box
    double width = 0, height = 0;
    Colour fill{0, 0, 0, 0};
    Colour line{0, 0, 0, 0};
    double lineWidth = 0;
    double corner = 0;

    // text
    std::string text;
    double size = 16;
    Colour colour{0, 0, 0, 255};
    TextAlign align = TextAlign::Left;
    bool bold = false;

    // image and sound files, relative to the content folder
    std::string path;

    // sound
    double tone = 0; // Hz; 0 with a file
    double length = 0; // seconds

    [[nodiscard]] int labelFrame(std::string_view label) const
    {
        auto it = labels.find(label);
        return it == labels.end() ? 0 : it->second;
    }
    [[nodiscard]] const std::string& frameLabel(int frame) const;
    // Local bounds of a graphic, or of a button's hit area.
    [[nodiscard]] Rect bounds() const;
};

} // namespace fg
