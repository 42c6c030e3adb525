/*
 * Registers a class for each table row, so that the choices stated as its needs are the same ones
 * its clip wires when the frame 1 script runs.
 */
#include "common/choice_clip.hpp"

#include "common/family.hpp"
#include "common/named_child.hpp"

namespace fg {

namespace {

class ChoiceClip final : public Behaviour {
public:
    ChoiceClip(Clip& clip, const ChoiceClipRow& row)
    {
        // The script holds references to the clip and the row, not copies, so the row must outlive
        // the clip.
        clip.addFrameScript(1, [&clip, &row] { wireChoices(clip, row.choices); });
    }
};

ClassNeeds needsOf(const ChoiceClipRow& row)
{
    ClassNeeds needs;
    needButtons(needs, row.choices);
    return needs;
}

} // namespace

void wireChoices(Clip& clip, std::span<const Choice> choices)
{
    for (const Choice& c : choices) {
        // A null button has already been warned about by namedButton, so it is passed over here
        // and the rest are still wired.
        if (auto* button = namedButton(clip, c.button)) {
            wireGoTo(*button, {&c, 0}, c.target);
        }
    }
}

void needButtons(ClassNeeds& needs, std::span<const Choice> choices)
{
    for (const Choice& c : choices) {
        needs.objects.push_back({1, std::string(c.button), kindBit(SymbolKind::Button)});
    }
}

void registerChoiceClips(Registry& registry, std::span<const ChoiceClipRow> rows)
{
    registerRows<ChoiceClip>(registry, rows, &ChoiceClipRow::className, needsOf);
}

} // namespace fg
