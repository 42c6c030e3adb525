#pragma once

#include "platform/content/symbol.hpp"

#include <string>
#include <vector>

namespace fg::test {

// A saved window picture, read back in stage coordinates: it finds where the stage sits
// (scaled to fit, centred) from the picture's size and the stage's.
class Screenshot {
public:
    // Loads a PNG; ok() tells whether it could, error() why not.
    Screenshot(const std::string& file, int stageW, int stageH);

    [[nodiscard]] bool ok() const { return error_.empty(); }
    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] int width() const { return w_; }
    [[nodiscard]] int height() const { return h_; }
    [[nodiscard]] double scale() const { return scale_; }

    // The colour shown at a stage point.
    [[nodiscard]] Colour at(double x, double y) const;
    // The colour of a pixel of the picture itself.
    [[nodiscard]] Colour pixel(int px, int py) const;
    // How many pixels of a stage area differ from a colour by more than a tolerance.
    [[nodiscard]] int countDiffering(const Rect& area, Colour colour, int tolerance = 24) const;
    // The stage area covered by pixels that differ from a colour, empty where none do.
    [[nodiscard]] Rect inkBounds(const Rect& area, Colour colour, int tolerance = 24) const;
    // A rectangle of the picture's pixels in stage coordinates.
    [[nodiscard]] Rect toStage(int px, int py, int pw, int ph) const;
    // The average colour of the pixels whose centres lie in a stage area.
    [[nodiscard]] Colour mean(const Rect& area) const;

private:
    int w_ = 0, h_ = 0;
    double scale_ = 1, offsetX_ = 0, offsetY_ = 0;
    std::vector<Colour> pixels_;
    std::string error_;
};

// True when every channel of two colours lies within a tolerance.
bool near(Colour a, Colour b, int tolerance = 24);
std::string describe(Colour c);
Colour rgb(unsigned hex);

} // namespace fg::test
