#pragma once

// What the monkey walk knows of the app before it walks: how a person reaches each screen from launch, what is
// shown and scrolled on the display, and which screens and clips silence.
#include "app_harness.hpp"

#include "common/drag_scroller.hpp"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fg::test {

// The commands of one walk: its events, and the question about sounds that follows a silencing screen.
using Script = std::vector<std::string>;

// How a person reaches each screen from launch (by its label, "1" for frame 1), found by clicking every button
// of each screen reached, flicking a scrolled list on when a button lies beyond it.
using Routes = std::map<std::string, Script>;
const Routes& routes();

std::string screenOf(const Stage& stage);

// A driver path that names the object: instance names where they are unique among the siblings, #N elsewhere.
std::string pathOf(const DisplayObject& o);

// Calls f on every shown object below a clip, in depth order.
void forEachShown(const Clip& clip, const std::function<void(const DisplayObject&)>& f);

std::vector<const Button*> shownButtons(const Stage& stage);

// A scroller whose content is on the display now.
struct Scrolled {
    const DragScroller* scroller;
    std::shared_ptr<DisplayObject> content;
};

std::vector<Scrolled> scrolledContents(const Stage& stage);

// Classes of clips that silence every sound whenever they show a frame: the species pages and the cultural panels.
const std::set<std::string, std::less<>>& silencingClasses();

// The root's frames whose screen silences on arrival.
const std::set<int>& silencingFrames();

} // namespace fg::test
