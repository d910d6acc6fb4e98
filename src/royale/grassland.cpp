/*
 * Fades the patch's sprites to half alpha and back. The triggers and useTelescope only set a flag
 * or a deadline; update weighs both against bTransparent and touches the sprites only when the
 * state changes.
 */
#include "royale/grassland.hpp"

#include "arena/tags.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"

void Grassland::update() {
    const float now = engine::Time::time();
    if (!bTransparent) {
        if (bPlayerEnter || now <= fTransparentTime) {
            bTransparent = true;
            setAlpha(0.5f);
        }
    } else if (!bPlayerEnter && fTransparentTime < now) {
        bTransparent = false;
        setAlpha(1);
    }
}

void Grassland::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(tags::player)) playerEnter();
}

void Grassland::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(tags::player)) playerLeave();
}

// A second telescope restarts the time rather than adding to it: used at 20 s and again at 25 s,
// the patch stays see-through until 35 s, not 40 s.
void Grassland::useTelescope() { fTransparentTime = engine::Time::time() + kTelescopeSeconds; }

void Grassland::playerEnter() { bPlayerEnter = true; }

void Grassland::playerLeave() { bPlayerEnter = false; }

// Only alpha is replaced, so each sprite keeps its own tint.
void Grassland::setAlpha(float alpha) {
    for (auto* sprite : gameObject().getComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::Color c = sprite->color();
        c.a = alpha;
        sprite->setColor(c);
    }
}
