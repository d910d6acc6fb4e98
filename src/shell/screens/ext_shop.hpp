// Coins and rubies with a back button, for a shop screen; the figures follow every change.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

namespace engine {
class Label;
}

class ExtShop : public engine::Behaviour<ExtShop> {
public:
    engine::Ref<engine::Label> GoldNumLabel, RubyNumLabel;

    void jumpBackMain();
    void start() override;
    void update() override;

private:
    void refresh();
};
