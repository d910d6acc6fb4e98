// The base of a scene's controller: it makes the lasting service object once, switches the
// scrambling of stored preferences on, counts the scene's entries, starts the scene's music and
// writes the preferences out when the app goes to the background.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "modes/merge/music.hpp"

#include <string>

class BaseController : public engine::Behaviour<BaseController> {
public:
    engine::Ref<engine::GameObject> gameMaster;
    std::string sceneName;
    Music::Type music = Music::Type::None;
    int numofEnterScene = 0;

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
};
