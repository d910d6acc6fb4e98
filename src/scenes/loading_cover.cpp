/*
 * Builds a separate canvas with a full-screen tint, a spinner picture and a caption, all under one
 * object that starts hidden. The manager on the canvas is handed that object, so switching it on
 * or off takes the whole cover along.
 */
#include "scenes/loading_cover.hpp"

#include "arena/view/loading_fight_mgr.hpp"
#include "config/localized_terms.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/theme.hpp"

namespace scenes {

using namespace engine;

namespace {
constexpr Color kCover = theme::kFader;
constexpr float kSpinnerSize = 128;
}  // namespace

void buildLoadingCover(Scene& scene) {
    GameObject& canvas = theme::canvas(scene, "LoadingCanvas", kLoadingCanvasOrder);
    GameObject& cover = createUiObject("loadingCover", canvas);
    cover.getComponent<RectTransform>()->stretch();
    cover.addComponent<Image>().tint = kCover;

    GameObject& spinner = createUiObject("spinner", cover);
    theme::place(spinner, {0.5f, 0.5f}, {kSpinnerSize, kSpinnerSize}, {0, -30});
    spinner.addComponent<Image>("ui/spinner").raycastTarget = false;

    GameObject& words = createUiObject("words", cover);
    // The spinner, centred 30 above the middle, reaches 34 below it; the words, centred at 84 and
    // 60 high, begin at 54, which leaves a gap of 20.
    theme::place(words, {0.5f, 0.5f}, {600, 60}, {0, kSpinnerSize / 2 + 20});
    Label& loading = words.addComponent<Label>(LocalizedTerms::Loading(), 36, theme::kLight);
    loading.style.bold = true;
    loading.style.align = HAlign::Center;
    cover.setActive(false);

    LoadingFightMgr& mgr = canvas.addComponent<LoadingFightMgr>();
    mgr.loadingSprite = &cover;
}

}  // namespace scenes
