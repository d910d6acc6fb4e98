#include "scenes/fight_parts.hpp"

#include "arena/view/camera_follow.hpp"

#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"

namespace scenes {
namespace {

using namespace engine;

// About seven units of the map from the top of the screen to the bottom at zoom 1.
constexpr float kHalfViewHeight = 3.5f;
constexpr Color kOutsideMap = rgb(0x35513c);

void buildCamera(Scene& s) {
    GameObject& cam = s.create("Main Camera");
    cam.setTag("MainCamera");
    Camera& camera = cam.addComponent<Camera>();
    camera.orthographicSize = kHalfViewHeight;
    camera.background = kOutsideMap;
    cam.transform().setPosition({0, 0, CameraFollow::kCameraZ});
    cam.addComponent<CameraFollow>();
}

}  // namespace

void buildFightView(Scene& scene) { buildCamera(scene); }

}  // namespace scenes
