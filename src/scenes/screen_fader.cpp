/*
 * Covers the screen during a scene change and clears it once another scene is active. A small
 * animator holds the three states, clear, darkening and clearing; the component watches the active
 * scene each update and pulls the trigger that leads out of the dark. The scene is recognised
 * through a handle to one of its objects, so no pointer to a scene that may be gone is kept.
 */
#include "scenes/screen_fader.hpp"

#include "config/utils.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/clip.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/theme.hpp"

namespace scenes {

using namespace engine;

namespace {

// Takes the first object that is neither a template nor on its way out; a null scene, or one
// without such an object, gives null, and the search is repeated on the next update.
GameObject* markOf(const Scene* scene) {
    if (!scene) return nullptr;
    for (const auto& o : scene->objects())
        if (!o->isTemplate() && !o->destroying()) return o.get();
    return nullptr;
}

}  // namespace

void ScreenFader::awake() { CUtils::screenFader = Ref<Component>(this); }

void ScreenFader::update() {
    bool changed = false;
    if (!sceneMark_ || &sceneMark_->scene() != Runtime::current().activeScene()) {
        // The first mark found is not a change, because no mark was held before it.
        changed = marked_;
        sceneMark_ = Ref<GameObject>(markOf(Runtime::current().activeScene()));
        marked_ = static_cast<bool>(sceneMark_);
    }
    auto* anim = getComponent<Animator>();
    // The mark is renewed before this test, so a change seen while the cover is not in its
    // fade-out state is used up and cannot cut a later fade short.
    if (!anim || !anim->isInState("ScreenFader_Out")) return;
    if (changed || anim->stateTime() > kLongestDark) anim->setTrigger("fade_in");
}

// Finds the fader by name on the overlay, so repeated calls return the same one and its animator
// keeps its state.
ScreenFader& ensureScreenFader(GameObject& overlay) {
    if (GameObject* o = overlay.find("screenFader"))
        if (auto* fader = o->getComponent<ScreenFader>()) return *fader;
    GameObject& o = createUiObject("screenFader", overlay);
    o.getComponent<RectTransform>()->stretch();
    Image& cover = o.addComponent<Image>();
    cover.tint = theme::kFader;
    // The cover spans the whole overlay even when clear, and would otherwise take the taps meant
    // for what lies below.
    cover.raycastTarget = false;
    const float t = ScreenFader::kFadeSeconds;
    // Clear at rest; dark from the end of the fade-out until the fade-in begins.
    o.addComponent<Animator>(AnimatorBuilder()
                                 .state("Idle", Clip().fade({{0, 0}}))
                                 .state("ScreenFader_Out", Clip(t).fade({{0, 0}, {t, 1, Ease::QuadIn}}))
                                 .state("ScreenFader_In", Clip(t).fade({{0, 1}, {t, 0, Ease::QuadOut}}))
                                 .trigger("fade_out", std::string(kAnyState), "ScreenFader_Out")
                                 .trigger("fade_in", "ScreenFader_Out", "ScreenFader_In")
                                 .after("ScreenFader_In", "Idle"));
    auto& fader = o.addComponent<ScreenFader>();
    return fader;
}

}  // namespace scenes
