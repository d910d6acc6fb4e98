// The controller of the merge scene: it builds the places and the runway, restores the saved
// planes and boxes, sells planes, saves the places whenever they change, pays what the runway
// earned while the player was away, opens and closes the panels and leads back to the menu.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/routine.hpp"
#include "modes/merge/base_controller.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Label;
}
class Plane1;
class GiftBox;
class ParkingPlace;
class ParkingManager;
class RunSlotManager;
class PlayerLevel;
class CareerDialog;
class ShopDialog;
class ExchangeSpeedDialog;
class SpeedX2Dialog;
class MergePlane;
class LevelUpBonus;
class OfflineEarning;
class GuideManager;

class HomeController : public engine::Behaviour<HomeController, BaseController> {
public:
    static inline engine::ClassState<engine::Ref<HomeController>> instance{};
    static constexpr float kFlightSpacing = 0.5f;
    static constexpr int kMinOfflineSeconds = 60;
    static constexpr float kBackDelay = 0.4f;
    static constexpr float kPanelWait = 0.5f;

    std::vector<engine::Ref<engine::GameObject>> planePrefabs;  // entry i: level i + 1
    engine::Ref<engine::GameObject> boxPrefab;
    engine::Ref<engine::Label> buyPrice;
    engine::Ref<ParkingManager> parkingManager;
    engine::Ref<RunSlotManager> slotManager;
    engine::Ref<PlayerLevel> playerLevel;
    engine::Ref<CareerDialog> career;
    engine::Ref<ShopDialog> shop;
    engine::Ref<ExchangeSpeedDialog> exchangeDialog;
    engine::Ref<SpeedX2Dialog> speedX2Dialog;
    engine::Ref<MergePlane> mergePlane;
    engine::Ref<LevelUpBonus> levelBonus;
    engine::Ref<OfflineEarning> offEarning;
    engine::Ref<engine::GameObject> deleteBin;
    engine::Ref<engine::GameObject> coinEffectPrefab;
    engine::Ref<GuideManager> guideManager;

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;
    // The back key closes the panel that is open, or leads back to the menu.
    void update() override;

    Plane1* SpawnAPlane(int planeIndex, ParkingPlace& parkPlace, bool scaleUp);
    GiftBox* SpawnABox(int planeIndex, ParkingPlace& parkPlace);
    void CheckAndSpawnNewPlane(int index, bool hasBox);
    void UpdatePrice();
    void OnBuyClick();

    bool IsDialogShowed() const;
    void ShowShopDialog();
    void ShowExchangeDialog();
    void ShowSpeedX2Dialog();
    void ShowCareerDialog();
    void ShowMergeNewPlane(int fromIndex);
    void ShowLevelBonus(int newLevel);
    void CloseDialog();
    void CloseShop();
    void CloseMergePlane();
    void CloseBonus();
    void CloseOffEarning();
    void ShowCoinEffect(glm::vec3 position);

    void SaveGame();
    void LoadGame();
    void CheckAndShowOfflineEarning();
    // The places changed: they are saved and written out with whatever else changed this frame.
    void PlacesChanged();

    void jumpBackMain();

private:
    void InitGame();
    void leave();
    engine::Routine levelBonusWhenFree(int newLevel);
    // The plane templates' number; levels run from 1 to it.
    int levels() const { return static_cast<int>(planePrefabs.size()); }
};
