#include "config/resource_mgr.hpp"

#include "engine/object/game_object.hpp"
#include "engine/object/routine.hpp"
#include "engine/scene/runtime.hpp"

namespace {

engine::Routine loadNextFrame(std::string sceneName) {
    co_await engine::NextFrame{};
    engine::Runtime::current().loadScene(sceneName);
}

}  // namespace

void ResourceMgr::awake() {
    // Later copies (the first scene loaded again) leave the first one in charge.
    if (instance.get()) return;
    instance = engine::Ref<ResourceMgr>(this);
    gameObject().dontDestroyOnLoad();
}

void ResourceMgr::LoadScene(const std::string& sceneName) { startRoutine(loadNextFrame(sceneName)); }
