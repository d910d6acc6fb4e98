// The panel that greets a new plane level: the two planes that merged and, between them, the new
// one coming out of its silhouette.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <string>
#include <vector>

namespace engine {
class Image;
class Animator;
}  // namespace engine

class MergePlane : public engine::Behaviour<MergePlane> {
public:
    engine::Ref<engine::Image> left, right, center, hide;
    // Pictures by plane index.
    std::vector<std::string> hideSprites, showSprites;
    engine::Ref<engine::Animator> anim;

    void ShowMergePlane(int fromIndex);
};
