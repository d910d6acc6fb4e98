#include "scenes/scenes.hpp"

#include "scenes/fight_parts.hpp"
#include "scenes/main_scene.hpp"

#include "engine/scene/runtime.hpp"

#include <array>

namespace scenes {

engine::Orientation orientationOf(std::string_view sceneName) {
    static constexpr std::array<std::string_view, 5> kLandscape = {"fight", "gameOver", "rank", "shop",
                                                                   "help"};
    for (std::string_view s : kLandscape)
        if (s == sceneName) return engine::Orientation::Landscape;
    return engine::Orientation::Portrait;
}

void registerAll(engine::Runtime& runtime) {
    runtime.registerScene("main", buildMainScene);
    runtime.registerScene("fight", buildFightScene);
}

}  // namespace scenes
