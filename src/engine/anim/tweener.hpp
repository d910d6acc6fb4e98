// The tweens running on one object. The first tween started on an object adds it, and it goes
// with the object, so the tweens of a destroyed object end with it and call nothing.
#pragma once

#include "engine/anim/tween.hpp"
#include "engine/object/game_object.hpp"

#include <memory>
#include <vector>

namespace engine {

class Tweener : public Behaviour<Tweener> {
public:
    Tweener() = default;
    // A copy of the object starts without tweens: callbacks belong to the original.
    Tweener(const Tweener& other) : Behaviour(other) {}

    void update() override;

    Tween& add(std::unique_ptr<Tween> tween);
    // Stops them all where they are. Tweens added afterwards, even from a callback, run.
    void kill();
    bool busy() const;

    static Tweener& of(GameObject& object);

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace engine
