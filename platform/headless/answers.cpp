/*
 * Builds the text of answers: numbers in a short fixed form, and a display tree as one indented
 * line an object, parents before children.
 */
#include "platform/headless/answers.hpp"

#include "platform/content/symbol.hpp"
#include "platform/display/clip.hpp"

#include <cmath>
#include <cstdio>

namespace fg {

namespace {

const char* kindWord(const DisplayObject& o)
{
    switch (o.kind()) {
    case ObjectKind::Clip: return "clip";
    case ObjectKind::Button: return "button";
    case ObjectKind::Graphic: return kindName(o.symbol().kind());
    }
    return "?";
}

} // namespace

std::string formatNumber(double v)
{
    // Without this, -0.0002 would come out as "-0".
    if (std::abs(v) < 0.0005) {
        return "0";
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    // Three decimals are always printed, so trimming stops at the point at the latest: 12.500
    // gives 12.5, and 100.000 gives 100 with its own zeros kept.
    while (s.back() == '0') {
        s.pop_back();
    }
    if (s.back() == '.') {
        s.pop_back();
    }
    return s;
}

std::string_view orDash(std::string_view s)
{
    return s.empty() ? std::string_view("-") : s;
}

void treeLines(const DisplayObject& o, int depth, std::vector<std::string>& lines)
{
    std::string line = std::string(static_cast<std::size_t>(depth) * 2, ' ') + kindWord(o) + ' ' +
        std::string(orDash(o.name())) + ' ' + o.symbol().name + " x=" + formatNumber(o.x()) +
        " y=" + formatNumber(o.y());
    const auto* clip = dynamic_cast<const Clip*>(&o);
    if (clip != nullptr) {
        line += " frame=" + std::to_string(clip->currentFrame());
        if (!clip->currentLabel().empty()) {
            line += " label=" + clip->currentLabel();
        }
    }
    if (!o.visible()) {
        line += " hidden";
    }
    lines.push_back(std::move(line));
    if (clip != nullptr) {
        // Children are listed in the order hitIn searches backwards, so the topmost sibling is
        // printed last.
        for (const auto& child : clip->children()) {
            treeLines(*child, depth + 1, lines);
        }
    }
}

} // namespace fg
