/*
 * Puts a click listener on each button that a table of choices names, and states the same buttons
 * as needs on frame 1.
 */
#include "common/choice.hpp"

#include <iostream>

namespace fg {

void wireChoices(Clip& clip, std::span<const Choice> choices)
{
    for (const Choice& c : choices) {
        if (auto* button = clip.childAs<Button>(c.button)) {
            wireGoTo(*button, {&c, 0}, c.target);
        } else {
            // A missing button costs one warning line, and the loop goes on to wire the rest.
            std::cerr << "warning: " << clip.symbol().name << " has no button '" << c.button << "'\n";
        }
    }
}

void needButtons(ClassNeeds& needs, std::span<const Choice> choices)
{
    for (const Choice& c : choices) {
        needs.objects.push_back({"", 1, std::string(c.button), kindBit(SymbolKind::Button)});
    }
}

} // namespace fg
