// The items a Royale snake carries, on its "head": picked up by touch, used oldest first, hidden
// while they are inside, and thrown around the head when the snake dies.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <vector>

class Bag : public engine::Behaviour<Bag> {
public:
    std::vector<engine::Ref<engine::GameObject>> arrItem;

    void awake() override;

    // Takes the item in and hides it, unless the bag is full; a full bag leaves it on the map.
    void addItem(engine::GameObject* itemObj);
    // The oldest item, or none.
    engine::GameObject* getItem() const;
    void removeItem();
    int getItemCnt() const;
    // The item at a place in the line, 0 the oldest; none past the end.
    engine::GameObject* itemAt(int index) const;
    // At death: every item still there lands beside the head and is watched for expiry.
    void randomPosAllItem();
    // The player's starting ten.
    void addRewardItem();
};
