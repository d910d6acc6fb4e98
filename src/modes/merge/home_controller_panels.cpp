// The panels of the merge scene as the controller opens and closes them, and the coin bursts.
#include "config/sound.hpp"
#include "config/utils.hpp"
#include "engine/input/input.hpp"
#include "engine/object/transform.hpp"
#include "modes/merge/career_dialog.hpp"
#include "modes/merge/exchange_speed_dialog.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/level_up_bonus.hpp"
#include "modes/merge/merge_plane.hpp"
#include "modes/merge/offline_earning.hpp"
#include "modes/merge/panel.hpp"
#include "modes/merge/parking_manager.hpp"
#include "modes/merge/shop_dialog.hpp"
#include "modes/merge/speed_x2_dialog.hpp"

namespace {
// Leads from a panel's component to the object that carries it, the thing merge_panel shows and
// hides; an empty reference gives null.
template <class T>
engine::GameObject* objectOf(const engine::Ref<T>& ref) {
    T* c = ref.get();
    return c ? &c->gameObject() : nullptr;
}
// An empty reference is passed over, so the Close methods need no check of their own.
template <class T>
void hide(const engine::Ref<T>& ref) {
    if (engine::GameObject* o = objectOf(ref)) merge_panel::hide(*o);
}
// The Show methods call this before the dialog's own set-up, so the panel's object is already
// shown when its texts are filled in.
template <class T>
void show(const engine::Ref<T>& ref) {
    if (engine::GameObject* o = objectOf(ref)) merge_panel::show(*o);
}
}  // namespace

// The offline earnings panel is left out on purpose of this test: the tutorial and a waiting level
// bonus do not wait for it, and update has to ask about it separately.
bool HomeController::IsDialogShowed() const {
    return merge_panel::isShown(objectOf(mergePlane)) || merge_panel::isShown(objectOf(shop)) ||
           merge_panel::isShown(objectOf(career)) || merge_panel::isShown(objectOf(exchangeDialog)) ||
           merge_panel::isShown(objectOf(speedX2Dialog)) || merge_panel::isShown(objectOf(levelBonus));
}

// One press closes one kind of panel, the shop first. Each goes through its own Close method
// rather than a bare hide, because CloseShop has more to do than hide its panel.
void HomeController::update() {
    if (!engine::Input::backPressed()) return;
    if (merge_panel::isShown(objectOf(shop))) {
        CloseShop();
    } else if (merge_panel::isShown(objectOf(mergePlane))) {
        CloseMergePlane();
    } else if (merge_panel::isShown(objectOf(career)) || merge_panel::isShown(objectOf(exchangeDialog)) ||
               merge_panel::isShown(objectOf(speedX2Dialog))) {
        CloseDialog();
    } else if (!IsDialogShowed() && !merge_panel::isShown(objectOf(offEarning))) {
        // A bonus or an offer of coins waits to be claimed; anywhere else the key leaves.
        jumpBackMain();
    }
}

void HomeController::ShowShopDialog() {
    show(shop);
    if (ShopDialog* s = shop.get()) s->ShowDialog();
    CUtils::ShowInterstitialAd();
}

void HomeController::ShowExchangeDialog() {
    Sound::PlayButton(Sound::Button::Default);
    show(exchangeDialog);
    if (ExchangeSpeedDialog* d = exchangeDialog.get()) d->ShowDialog();
    CUtils::ShowInterstitialAd();
}

void HomeController::ShowSpeedX2Dialog() {
    Sound::PlayButton(Sound::Button::Default);
    show(speedX2Dialog);
    if (SpeedX2Dialog* d = speedX2Dialog.get()) d->ShowDialog();
    CUtils::ShowInterstitialAd();
}

void HomeController::ShowCareerDialog() {
    Sound::PlayButton(Sound::Button::Default);
    show(career);
    if (CareerDialog* d = career.get()) d->ShowDialog();
    CUtils::ShowInterstitialAd();
}

void HomeController::ShowMergeNewPlane(int fromIndex) {
    show(mergePlane);
    if (MergePlane* m = mergePlane.get()) m->ShowMergePlane(fromIndex);
}

// Returns at once; the bonus may appear much later, so callers cannot count on it being on view.
void HomeController::ShowLevelBonus(int newLevel) { startRoutine(levelBonusWhenFree(newLevel)); }

// Looks again every half second until no panel is open. A bonus already on view counts as open, so
// when two levels come close together the second waits until the first is closed.
engine::Routine HomeController::levelBonusWhenFree(int newLevel) {
    while (IsDialogShowed()) co_await engine::WaitSeconds{kPanelWait};
    show(levelBonus);
    if (LevelUpBonus* b = levelBonus.get()) b->ShowLevelUpBonus(newLevel);
}

// Hides all three panels whichever is open, so the back key and a finished exchange can both call
// it without knowing which one that is.
void HomeController::CloseDialog() {
    Sound::PlayButton(Sound::Button::Default);
    hide(career);
    hide(exchangeDialog);
    hide(speedX2Dialog);
}

void HomeController::CloseShop() {
    Sound::PlayButton(Sound::Button::Default);
    hide(shop);
    // SpawnABox starts no opening timer, so boxes are handed to the grid here, once the shop no
    // longer covers the field.
    if (ParkingManager* grid = parkingManager.get()) grid->OpenGiftBoxes();
}

void HomeController::CloseMergePlane() {
    Sound::PlayButton(Sound::Button::Default);
    hide(mergePlane);
}

void HomeController::CloseBonus() {
    Sound::PlayButton(Sound::Button::Default);
    hide(levelBonus);
}

// The back key never leads here: while this panel is open update neither closes it nor leaves the
// scene.
void HomeController::CloseOffEarning() {
    Sound::PlayButton(Sound::Button::Default);
    hide(offEarning);
}

// The controller keeps no reference to the burst, so nothing here ends it; without a template the
// call does nothing.
void HomeController::ShowCoinEffect(glm::vec3 position) {
    if (!coinEffectPrefab) return;
    engine::GameObject& burst = engine::instantiate(*coinEffectPrefab, glm::vec3(0), glm::quat(1, 0, 0, 0));
    burst.transform().setLocalScale(1.0f);
    burst.transform().setPosition(position);
}
