// One row of the skin catalogue: what a skin costs in coins and the name the shop shows for it.
#pragma once

#include <string>
#include <utility>

struct SnakeShopItem {
    int price = 0;
    std::string desc;

    SnakeShopItem() = default;
    SnakeShopItem(int Price, std::string Desc) : price(Price), desc(std::move(Desc)) {}
};
