// Marks a Royale item once it has been used, with the snake that used it, so that the item spares
// its user and the expiry of dropped items can tell it apart.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

class UsedItem : public engine::Behaviour<UsedItem> {
public:
    engine::Ref<engine::GameObject> oFromHeadAll;

    void setFromHeadAll(engine::GameObject* headAll) { oFromHeadAll = headAll; }
    engine::GameObject* getFromHeadAll() const { return oFromHeadAll.get(); }
};
