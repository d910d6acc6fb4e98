// The rows of the shop: a plane row sells a gift box with a plane of its level (coins up to the
// eighth level, rubies beyond); an airline row sells the next airline level for speed.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
class Button;
}  // namespace engine

class PlaneItem : public engine::Behaviour<PlaneItem> {
public:
    engine::Ref<engine::Image> currency, plane;
    engine::Ref<engine::Label> price;
    std::string activePlane, inactivePlane, greenBtn, lockBtn, coinSprite, rubySprite;
    engine::Ref<engine::Button> buyBtn;

    // Its plane index: its place among its siblings.
    int Index() const;
    void UpdatePlaneItem(bool visible);
};

class AirlineItem : public engine::Behaviour<AirlineItem> {
public:
    enum Kind { Owned = 0, ForSale = 1, Closed = 2 };

    engine::Ref<engine::Image> currency;
    engine::Ref<engine::Label> price;
    std::vector<std::string> buttonSprites;  // by kind
    engine::Ref<engine::Button> buyBtn;

    int Index() const;
    void UpdateAirlineItem(int kind);
};
