/*
 * Binds each row's class to a clip behaviour that wires the row's buttons when frame 1 runs.
 */
#include "extras/link_clip.hpp"

namespace fg {

namespace {

class LinkClip final : public Behaviour {
public:
    LinkClip(Clip& clip, const LinkClipRow& row)
    {
        clip.addFrameScript(1, [&clip, &row] { wireChoices(clip, row.links); });
    }
};

} // namespace

void registerLinkClips(Registry& registry, std::span<const LinkClipRow> rows)
{
    for (const LinkClipRow& row : rows) {
        ClassNeeds needs;
        needButtons(needs, row.links);
        // The factory keeps a reference to the row, so the rows must outlive every clip built from
        // them.
        registry.add(
            std::string(row.className), [&row](Clip& c) { return std::make_unique<LinkClip>(c, row); },
            std::move(needs));
    }
}

} // namespace fg
