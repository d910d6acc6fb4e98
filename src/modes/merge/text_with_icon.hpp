// A label with an icon beside it that keeps its distance from the text as the text grows.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace engine {
class Label;
}

class TextWithIcon : public engine::Behaviour<TextWithIcon> {
public:
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::Label> text;
    bool isLeft = false;
    int lastLenght = -1;

    void fixedUpdate() override;
};
