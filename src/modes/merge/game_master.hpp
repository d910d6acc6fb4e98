// The merge scene's service object that lasts the run (it carries the music player): the first
// copy stays across scene loads and a later copy removes itself.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

class GameMaster : public engine::Behaviour<GameMaster> {
public:
    static inline engine::ClassState<engine::Ref<GameMaster>> instance{};

    void awake() override {
        if (instance->get() && instance->get() != this) {
            engine::destroy(gameObject());
            return;
        }
        instance = engine::Ref<GameMaster>(this);
        gameObject().dontDestroyOnLoad();
    }
};
