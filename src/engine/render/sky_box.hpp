// The sky around a perspective view: a gradient from the zenith to the horizon, fixed to the
// world's up, and soft clouds fixed to the sky box's own object, so turning that object turns the
// clouds across the sky. Drawn before everything else; flat views show only the gradient.
#pragma once

#include "engine/render/renderable.hpp"

namespace engine {

class SkyBox : public Behaviour<SkyBox, Renderable> {
public:
    Color zenith = rgb(0x3f8fe0);
    Color horizon = rgb(0xbfe4ff);
    Color below = rgb(0x9cc8ee);
    Color cloud = rgba(0xffffffd0);
    int clouds = 28;
    std::uint64_t seed = 7;

    void collect(const View& view, std::vector<DrawItem>& out) override;
    void draw(const View& view, Renderer& r, const DrawItem& item) override;

private:
    Color skyAt(float up) const;
};

}  // namespace engine
