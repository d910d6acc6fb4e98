// The merge game's holder that lasts the whole run: the first one made stays across scene loads,
// later ones are left alone.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

class MergeModeShare : public engine::Behaviour<MergeModeShare> {
public:
    static inline engine::ClassState<engine::Ref<MergeModeShare>> _instance{};

    void awake() override {
        if (_instance.get()) return;
        _instance = engine::Ref<MergeModeShare>(this);
        gameObject().dontDestroyOnLoad();
    }
};
