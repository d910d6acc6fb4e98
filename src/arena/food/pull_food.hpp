// Makes an object pullable by a snake's magnet: food, the remains of a dead snake and the Royale
// items. When it touches a magnet it is drawn towards it for `Step` seconds.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

namespace engine {
class GameObject;
}

class PullFood : public engine::Behaviour<PullFood> {
public:
    engine::Ref<engine::GameObject> targetObj;
    float Step = 1;
    bool bRun = false;
    int id = 0;

    void stop_pull() { bRun = false; }

    void onTriggerEnter(engine::Collider& other) override;
};
