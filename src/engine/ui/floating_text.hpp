// Text that rises, fades and removes itself: "+3" over a coin, damage numbers over a snake. It
// moves its own object, in pixels up the screen under a canvas or in world units along the world's
// up elsewhere, and fades every tintable on the object and its children.
#pragma once

#include "engine/object/component.hpp"
#include "engine/render/painter.hpp"

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

class FloatingText : public Behaviour<FloatingText> {
public:
    float duration = 0.9f;
    float rise = 90;         // pixels a second under a canvas
    float worldRise = 0.8f;  // world units a second elsewhere
    float fadeFrom = 0.4f;   // fraction of the duration after which it fades out
    bool realTime = false;   // keeps rising while the game is paused

    void update() override;

    // A label of `text` under an interface object, centred at `at` (pixels from the parent's
    // centre), that floats away.
    static GameObject& spawn(GameObject& parent, std::string text, glm::vec2 at, const TextStyle& style);

private:
    void fade(float k);
    float age_ = 0;
    bool began_ = false;
    bool onCanvas_ = false;
    std::vector<std::pair<Ref<Component>, float>> startAlpha_;
};

}  // namespace engine
