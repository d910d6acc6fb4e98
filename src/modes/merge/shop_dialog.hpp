// The shop: a page of planes, sold as gift boxes that open once the shop closes, and a page of
// airline levels, sold for speed. Its rows follow the balances while it is open.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <vector>

class PlaneItem;
class AirlineItem;
class TabBehaviour;

class ShopDialog : public engine::Behaviour<ShopDialog> {
public:
    std::vector<engine::Ref<PlaneItem>> planeItems;      // by plane index
    std::vector<engine::Ref<AirlineItem>> airlineItems;  // row k sells airline level k + 2
    engine::Ref<TabBehaviour> tab;

    void ShowDialog();
    void BuyPlaneClick(int index);
    void BuyAirline(int level);
    void fixedUpdate() override;

    void UpdatePlaneItems();
    void UpdateAirlineItems();
};
