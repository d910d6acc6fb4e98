// The doors of the colour game's manager to its skins: the shop panel, the skin the snake wears,
// and the free skin offered for a video after a game.
#include "modes/color/color_main_game_manager.hpp"

#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "modes/color/color_skin_mgr.hpp"
#include "modes/color/color_snake.hpp"
#include "shell/services/admob_dlg.hpp"

namespace {

// An empty reference is skipped, so a panel with a part left unset still opens with the rest.
void setActive(const ModeGameManager::ObjRef& obj, bool active) {
    if (engine::GameObject* o = obj.get()) o->setActive(active);
}

// Null while no ColorSkinMgr is registered, so the callers below check the result before use.
ColorSkinMgr* skins() { return ColorSkinMgr::_instance->get(); }

void showSprite(const ModeGameManager::ObjRef& obj, const std::string& sprite) {
    if (engine::GameObject* o = obj.get())
        if (auto* s = o->getComponent<engine::SpriteRenderer>()) s->sprite = sprite;
}

}  // namespace

void ColorMainGameManager::clickOpenShopBtn() {
    DisableCG(GAME_CG);
    EnableCG(SHOP_CG);
    DisableCG(MENU_CG);
    DisableCG(RELIVE_CG);
    DisableCG(VIDEOREWARD_CG);
    // The marks are set again on opening because skins can change hands while the shop is closed,
    // as giveFreeSkin shows.
    if (ColorSkinMgr* s = skins()) s->refreshSkinDlg();
}

void ColorMainGameManager::clickCloseShopBtn() { SetMenu(); }

void ColorMainGameManager::updateSkin() {
    const ColorSkinMgr* s = skins();
    if (!s) return;
    const std::string face = s->getUseSkinFace();
    const std::string head = s->getUseSkinHead();
    // Both pictures must be found before either is set; otherwise the head of one skin could end
    // up under the face of another.
    if (face.empty() || head.empty()) return;
    showSprite(snakeHeadObj, head);
    showSprite(snakeFaceObj, face);
}

bool ColorMainGameManager::checkShowFreeSkinPanel() {
    ColorSkinMgr* s = skins();
    if (!s) return false;
    const float now = engine::Time::time();
    // The interval is measured from the last offer made, not from the last video watched, so a
    // declined offer also starts the wait.
    if (fLastShowFreeSkinDlgTime > 0 &&
        now - fLastShowFreeSkinDlgTime < static_cast<float>(AdmobDlg::iColorModeShowFreeSkinInterval.get()))
        return false;
    const AdmobDlg* ads = AdmobDlg::_instance->get();
    if (!ads || !ads->isVideoReady()) return false;
    // Asked for last because a successful call moves the manager's free skin index on; a check
    // that fails earlier must not use up a turn.
    const std::string next = s->getNextFreeSkinNameForVideo();
    if (next.empty()) return false;
    cFreeSkinName = next;
    // Game time 0 stands for "never"; an offer in the very first frame still counts as made.
    fLastShowFreeSkinDlgTime = std::max(now, 1e-3f);
    showFreeSkinWaitDlg();
    return true;
}

// Shows a copy of the shop item named by cFreeSkinName, so that name must be set first. The item
// in the shop itself stays untouched.
void ColorMainGameManager::showFreeSkinWaitDlg() {
    EnableCG(FREE_SKIN_CG);
    setActive(freeSkinWaitObj, true);
    setActive(freeSkinOverObj, false);
    setActive(skinParentShowObj, true);
    engine::GameObject* holder = skinParentShowObj.get();
    const ColorSkinMgr* s = skins();
    if (!holder || !s) return;
    for (engine::GameObject* child : holder->children()) engine::destroy(*child);
    const engine::GameObject* item = s->findShopItem(cFreeSkinName);
    if (!item) {
        // An empty freeSkinObj tells giveFreeSkin that there is nothing to show: the skin is still
        // given, but the closing dialog stays away.
        freeSkinObj = ObjRef();
        return;
    }
    engine::GameObject& copy = engine::instantiate(*item, holder);
    copy.transform().setLocalPosition(glm::vec3(0));
    if (auto* rect = copy.getComponent<engine::RectTransform>())
        rect->anchor({0.5f, 0.5f}).setPivot({0.5f, 0.5f}).at({0, 0});
    copy.setActive(true);
    // The copy only shows the skin; it is no shop button.
    if (auto* button = copy.getComponent<engine::Button>()) engine::destroy(*button);
    freeSkinObj = ObjRef(&copy);
    ColorSkinMgr::showOnly(copy, "HadBuy");
}

void ColorMainGameManager::clickLookVideoFreeSkinButton() {
    if (AdmobDlg* ads = AdmobDlg::_instance->get()) ads->startRewardVideo(AdmobDlg::colorFreeSkinType);
}

// Only raises the flag; the skin itself is handed over in giveFreeSkin.
void ColorMainGameManager::onLookVideoFreeSkinOver() { bFreeSkinLookVideoOverFlag = true; }

void ColorMainGameManager::giveFreeSkin() {
    if (ColorSkinMgr* s = skins()) {
        // The skin must be added before it is worn, since setUseSkin ignores a skin that is not
        // owned.
        s->addSkin(cFreeSkinName);
        s->setUseSkin(cFreeSkinName);
        s->refreshSkinDlg();
    }
    // Comes after setUseSkin because initColor fetches the worn skin's pictures through
    // updateSkin. It also starts the snake afresh, with the score back at 0.
    if (color::Snake* sn = snake.get()) sn->initColor();
    if (freeSkinObj.get()) showFreeSkinOverDlg();
}

void ColorMainGameManager::showFreeSkinOverDlg() {
    EnableCG(FREE_SKIN_CG);
    setActive(freeSkinWaitObj, false);
    setActive(freeSkinOverObj, true);
    setActive(skinParentShowObj, true);
    if (engine::GameObject* copy = freeSkinObj->get()) ColorSkinMgr::showOnly(*copy, "InUse");
}

void ColorMainGameManager::closeFreeSkinPanel() { DisableCG(FREE_SKIN_CG); }

void ColorMainGameManager::clickGiveUpFreeSkinButton() { DisableCG(FREE_SKIN_CG); }

// Grants nothing and only hides the panel, just as giving up does; owning and wearing the skin are
// settled in giveFreeSkin.
void ColorMainGameManager::clickDoGetFreeSkinButton() { DisableCG(FREE_SKIN_CG); }
