// A grass patch of the Royale map. Snakes under it are hidden; it turns half transparent while the
// player is inside, so the player can see itself, and while a telescope shows everything.
#pragma once

#include "engine/object/component.hpp"

class Grassland : public engine::Behaviour<Grassland> {
public:
    // How long a telescope keeps every patch see-through, in seconds.
    static constexpr float kTelescopeSeconds = 10;

    float fTransparentTime = 0;
    bool bPlayerEnter = false;
    bool bTransparent = false;

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void useTelescope();
    void playerEnter();
    void playerLeave();

private:
    void setAlpha(float alpha);
};
