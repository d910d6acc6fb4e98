// One segment of a snake's body. The body manager places it; the collision rules, the magnet and
// the bots read whose it is and whether it has turned into food.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

namespace engine {
class GameObject;
}

class body : public engine::Behaviour<body> {
public:
    engine::Ref<engine::GameObject> last;     // the element in front of it when it was made
    int num = 0;                              // its index in the body list when it was made
    engine::Ref<engine::GameObject> headObj;  // the root of its snake
    bool isDie = false;                       // the snake died and this is food now
};
