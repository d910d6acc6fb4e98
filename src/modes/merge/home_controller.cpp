/*
 * Sets up the merge scene, puts planes and boxes on places, sells planes and saves on the way out.
 * start runs InitGame before LoadGame, because the saved planes need the places and the runway to
 * exist. A purchase goes through its checks, the payment, the spawning and the price rise, and
 * ends in PlacesChanged. Pausing, quitting and going back to the menu share leave.
 */
#include "modes/merge/home_controller.hpp"

#include "config/currency_controller.hpp"
#include "config/localized_terms.hpp"
#include "config/player_prefs.hpp"
#include "config/resource_mgr.hpp"
#include "config/sound.hpp"
#include "config/utils.hpp"
#include "engine//anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/label.hpp"
#include "modes/merge/config_controller.hpp"
#include "modes/merge/const.hpp"
#include "modes/merge/gift_box.hpp"
#include "modes/merge/guide_manager.hpp"
#include "modes/merge/merge_notice.hpp"
#include "modes/merge/merge_rules.hpp"
#include "modes/merge/music.hpp"
#include "modes/merge/parking_manager.hpp"
#include "modes/merge/parking_place.hpp"
#include "modes/merge/plane1.hpp"
#include "modes/merge/quintale_utils.hpp"
#include "modes/merge/run_slot_manager.hpp"

using Quintale::Utils;

void HomeController::awake() {
    BaseController::awake();
    // Gift boxes, flying planes and the tutorial reach the controller through this reference, so
    // it is set before start builds the scene.
    instance = engine::Ref<HomeController>(this);
}

void HomeController::start() {
    BaseController::start();
    if (!Utils::IsSpeedX2())
        if (Music* player = Music::instance->get()) player->Play(Music::Type::MainMusic);
    InitGame();
    LoadGame();
}

void HomeController::InitGame() {
    if (ParkingManager* grid = parkingManager.get()) grid->SpawnPlaces();
    if (RunSlotManager* runway = slotManager.get()) runway->InitSlots();
    // Nothing has changed yet; the event is raised so that its listeners get a first call once the
    // places and the runway are set up.
    CurrencyController::onBalanceChanged->invoke();
    UpdatePrice();
    if (!Utils::IsGuideDone())
        if (GuideManager* guide = guideManager.get()) guide->UpdateAfter(0.5f);
}

Plane1* HomeController::SpawnAPlane(int planeIndex, ParkingPlace& parkPlace, bool scaleUp) {
    // Indexes count from 0 while levels count from 1, so index 0 gives a level 1 plane. An index
    // outside the templates or an empty entry yields null, which callers must expect.
    if (planeIndex < 0 || planeIndex >= levels() || !planePrefabs[planeIndex]) return nullptr;
    engine::GameObject& o =
        engine::instantiate(*planePrefabs[planeIndex], glm::vec3(0), glm::quat(1, 0, 0, 0));
    // Parented before the scale is set, since a local scale is relative to the parent.
    o.setParent(&parkPlace.gameObject());
    o.transform().setLocalScale(Plane1::kParkedScale);
    o.transform().setPosition(parkPlace.transform().position());
    Plane1* plane = o.getComponent<Plane1>();
    // The link runs both ways: the object is the place's child, and the plane knows its place.
    if (plane) plane->parkingPlace = &parkPlace;
    if (scaleUp) {
        if (auto* anim = o.getComponentInChildren<engine::Animator>(true)) anim->play("MergeDone");
        // A plane born of a merge arrives in a burst of its own, where the template has one.
        if (auto* burst = o.getComponentInChildren<engine::ParticleSystem>(true)) burst->play();
    }
    return plane;
}

GiftBox* HomeController::SpawnABox(int planeIndex, ParkingPlace& parkPlace) {
    if (!boxPrefab) return nullptr;
    engine::GameObject& o = engine::instantiate(*boxPrefab, glm::vec3(0), glm::quat(1, 0, 0, 0));
    o.setParent(&parkPlace.gameObject());
    o.transform().setLocalScale(1.0f);
    o.transform().setPosition(parkPlace.transform().position());
    GiftBox* box = o.getComponent<GiftBox>();
    if (box) box->SetUpBox(planeIndex, parkPlace);
    return box;
}

// Nothing is paid until both the balance and an empty place have been checked, so a refusal leaves
// money, price and places as they were. When both are lacking, the player is told about the money.
void HomeController::CheckAndSpawnNewPlane(int index, bool hasBox) {
    if (index < 0 || index >= levels()) return;
    // Index 7 is still paid in coins (balance 0); index 8 is the first paid in rubies (balance 2).
    const bool ruby = index > Const::RUBY_PLANE_INDEX - 1;
    const int price = ruby ? Utils::GetPlanePriceRuby(index) : Utils::GetPlanePrice(index);
    const int currency = ruby ? 2 : 0;
    if (CurrencyController::GetBalance(currency) < static_cast<float>(price)) {
        merge_notice::refuse(ruby ? LocalizedTerms::Not_enough_rubies_()
                                  : LocalizedTerms::Not_enough_coins_());
        return;
    }
    ParkingManager* grid = parkingManager.get();
    ParkingPlace* place = grid ? grid->GetEmptyPlace() : nullptr;
    if (!place) {
        merge_notice::refuse(LocalizedTerms::No_more_parking_place_());
        return;
    }
    CurrencyController::DebitBalance(currency, static_cast<float>(price));
    if (hasBox)
        SpawnABox(index, *place);
    else
        SpawnAPlane(index, *place, false);
    // Prices are kept for each plane index, and the next one grows from the price just paid, so
    // buying one kind leaves the others' prices alone.
    if (ruby)
        Utils::SetPlanePriceRuby(index, merge_rules::nextRubyPrice(price));
    else
        Utils::SetPlanePrice(
            index, merge_rules::nextCoinPrice(price, ConfigController::Config().priceIncreasePercent));
    UpdatePrice();
    // The plane, the money paid and the new price reach the disk in one write.
    PlacesChanged();
}

// The label follows the current plane index, which need not be the index just bought through
// CheckAndSpawnNewPlane.
void HomeController::UpdatePrice() {
    if (engine::Label* label = buyPrice.get())
        label->setText(std::to_string(Utils::GetPlanePrice(Utils::GetCurrPlaneIndex())));
}

void HomeController::OnBuyClick() {
    Sound::Play(Sound::Others::Buy, 1);
    CheckAndSpawnNewPlane(Utils::GetCurrPlaneIndex(), false);
    if (Utils::IsGuideDone()) return;
    Utils::SetBuyedPlane(Utils::GetBuyedPlane() + 1);
    GuideManager* guide = guideManager.get();
    if (!guide) return;
    // At a count of 2 the buy arrow goes at once and the next arrow is chosen a second later; at 1
    // it is left in place.
    if (Utils::GetBuyedPlane() == 2) guide->HideGuides();
    guide->UpdateAfter(1.0f);
}

// Save comes last, so that what the two calls before it record is written out as well.
void HomeController::leave() {
    SaveGame();
    CUtils::SetActionTime(Utils::kOfflineEarning);
    CPlayerPrefs::Save();
}

// Going away stamps the time, and coming back checks for what was earned since.
void HomeController::onApplicationPause(bool paused) {
    BaseController::onApplicationPause(paused);
    if (paused)
        leave();
    else
        CheckAndShowOfflineEarning();
}

void HomeController::onApplicationQuit() { leave(); }

void HomeController::onDestroy() {
    // The music player lasts the run, but its loops belong to this scene.
    if (Music* player = Music::instance->get()) player->Stop();
}

void HomeController::jumpBackMain() {
    // A second call within the 0.4 seconds before the scene loads is ignored, as the way back is
    // already under way.
    if (isInvoking("BackToMain")) return;
    leave();
    invoke("BackToMain", kBackDelay, [] {
        if (ResourceMgr* loader = ResourceMgr::instance->get())
            loader->LoadScene("main");
        else
            engine::Runtime::current().loadScene("main");
    });
}
