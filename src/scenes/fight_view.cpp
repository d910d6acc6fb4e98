#include "scenes/fight_parts.hpp"

#include "arena/view/camera_follow.hpp"
#include "arena/view/newbee_control_fight_scene.hpp"
#include "scenes/loading_cover.hpp"
#include "scenes/theme.hpp"

#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

#include <cmath>

namespace scenes {
namespace {

using namespace engine;

// About seven units of the map from the top of the screen to the bottom at zoom 1.
constexpr float kHalfViewHeight = 3.5f;
constexpr Color kOutsideMap = rgb(0x35513c);
constexpr glm::vec2 kHandSize{84, 98};

// Bobs a hint up and down so it catches the eye.
class HintBob : public Behaviour<HintBob> {
public:
    glm::vec2 rest{0};
    void update() override {
        const float t = Time::unscaledTime() * 5.0f;
        if (auto* r = getComponent<RectTransform>())
            r->setAnchoredPosition(rest + glm::vec2(0, 9 * std::sin(t)));
    }
};

void buildCamera(Scene& s) {
    GameObject& cam = s.create("Main Camera");
    cam.setTag("MainCamera");
    Camera& camera = cam.addComponent<Camera>();
    camera.orthographicSize = kHalfViewHeight;
    camera.background = kOutsideMap;
    cam.transform().setPosition({0, 0, CameraFollow::kCameraZ});
    cam.addComponent<CameraFollow>();
}

// The scene's keeper of the first-play hints, made by whichever piece of the scene asks first.
NewbeeControlFightScene& hintKeeper(Scene& s) {
    if (GameObject* o = s.find("NewbeeControlFightScene"))
        if (auto* keeper = o->getComponent<NewbeeControlFightScene>()) return *keeper;
    return s.create("NewbeeControlFightScene").addComponent<NewbeeControlFightScene>();
}

}  // namespace

// A hand that bobs beside the control and lets taps through to it. It hangs from the control, so it
// stays with it wherever the HUD puts it and hides with it. The item button's hand stands above
// it; the run button's stands at its left, since in Royale the item button fills the room above.
void addPlayHint(GameObject& control, PlayHint which) {
    const bool item = which == PlayHint::Item;
    GameObject& hand = createUiObject(item ? "UseItemShouShiObj" : "SpeedUpShouShiObj", control);
    const glm::vec2 rest = item ? glm::vec2(0, -6) : glm::vec2(-6, 0);
    hand.getComponent<RectTransform>()
        ->anchor(item ? glm::vec2(0.5f, 0) : glm::vec2(0, 0.5f))
        .setPivot(item ? glm::vec2(0.5f, 1) : glm::vec2(1, 0.5f))
        .size(kHandSize)
        .at(rest);
    Image& picture = hand.addComponent<Image>("ui/hint_hand");
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    hand.addComponent<HintBob>().rest = rest;
    NewbeeControlFightScene& keeper = hintKeeper(control.scene());
    (item ? keeper.UseItemShouShiObj : keeper.SpeedUpShouShiObj) = Ref<GameObject>(hand);
}

void buildFightView(Scene& scene) {
    buildCamera(scene);
    hintKeeper(scene);
    buildLoadingCover(scene);
}

}  // namespace scenes
