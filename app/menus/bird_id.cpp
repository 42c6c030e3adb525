#include "app/menus/bird_id.hpp"

#include "common/screen.hpp"

namespace fg {

namespace {

// Shown on a bird menu screen; its only lasting effect is the silence it makes when created.
class BirdIdClip final : public Behaviour {
public:
    explicit BirdIdClip(Clip& clip)
    {
        clip.addFrameScript(1, [&clip] {
            clip.stop();
            stopAllSounds(clip);
        });
    }
};

} // namespace

void registerBirdId(Registry& registry)
{
    registry.add<BirdIdClip>("BirdIDSlider_39");
}

} // namespace fg
