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
#include <initializer_list>
#include <string_view>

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

// The first HUD control of these names that the HUD made.
GameObject* hudControl(Scene& s, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        for (auto& o : s.objects())
            if (GameObject* found = o->name() == n ? o.get() : o->findDeep(n)) return found;
    return nullptr;
}

// A hand that bobs just above a HUD control, pointing down at it, and lets taps through to it. It
// hangs from the control, so it stays with it wherever the HUD puts it.
GameObject* hint(Scene& s, std::string name, std::initializer_list<std::string_view> controls) {
    GameObject* control = hudControl(s, controls);
    if (!control) return nullptr;
    GameObject& hand = createUiObject(std::move(name), *control);
    hand.getComponent<RectTransform>()->anchor({0.5f, 0}).setPivot({0.5f, 1}).size(kHandSize).at({0, -6});
    Image& picture = hand.addComponent<Image>("ui/hint_hand");
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    hand.addComponent<HintBob>().rest = {0, -6};
    return &hand;
}

void buildHints(Scene& s) {
    GameObject& holder = s.create("NewbeeControlFightScene");
    auto& hints = holder.addComponent<NewbeeControlFightScene>();
    hints.UseItemShouShiObj = hint(s, "UseItemShouShiObj", {"useItemBtnPress", "useItemBtn"});
    hints.SpeedUpShouShiObj = hint(s, "SpeedUpShouShiObj", {"speedButtonPress", "speedBtn"});
}

}  // namespace

void buildFightView(Scene& scene) {
    buildCamera(scene);
    buildHints(scene);
    buildLoadingCover(scene);
}

}  // namespace scenes
