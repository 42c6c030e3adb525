/*
 * Flattens the display tree into a list of graphics, each with its stage position and clip area.
 * collectDrawList empties the list and starts at the root with the whole stage as the area;
 * addClip descends from there, and addLook appends a button's layers.
 */
#include "platform/sdl/draw_list.hpp"

#include "platform/display/stage.hpp"

namespace fg {

namespace {

void addLook(const Button& button, double x, double y, const Rect& clip, std::vector<DrawItem>& out)
{
    const auto& looks = button.symbol().button().looks;
    const auto& wanted = looks[static_cast<std::size_t>(button.look())];
    // A look that the content leaves out shows as the button's up look.
    const auto& layers = wanted.empty() ? looks[0] : wanted;
    for (const Layer& layer : layers) {
        if (layer.symbol != nullptr) {
            out.push_back({layer.symbol, x + layer.x, y + layer.y, clip});
        }
    }
}

void addClip(const Clip& clip, double x, double y, Rect area, std::vector<DrawItem>& out)
{
    if (clip.symbol().clip().mask) {
        // area is this call's own copy, so the mask narrows it for this clip's descendants but not
        // for its siblings.
        area = area.intersect(clip.symbol().clip().mask->moved(x, y));
        if (area.empty()) {
            return;
        }
    }
    for (const auto& child : clip.children()) {
        if (!child->visible()) {
            continue;
        }
        // Offsets add up on the way down: a child at 20 in a clip at 100 lands at 120.
        const double cx = x + child->x();
        const double cy = y + child->y();
        switch (child->kind()) {
        case ObjectKind::Clip: addClip(static_cast<const Clip&>(*child), cx, cy, area, out); break;
        case ObjectKind::Button: addLook(static_cast<const Button&>(*child), cx, cy, area, out); break;
        case ObjectKind::Graphic: out.push_back({&child->symbol(), cx, cy, area}); break;
        }
    }
}

} // namespace

void collectDrawList(const Stage& stage, std::vector<DrawItem>& out)
{
    out.clear();
    const Clip& root = stage.root();
    // addClip tests only children for visibility, so the root is tested here.
    if (!root.visible()) {
        return;
    }
    const Rect area{0, 0, static_cast<double>(stage.width()), static_cast<double>(stage.height())};
    addClip(root, root.x(), root.y(), area, out);
}

} // namespace fg
