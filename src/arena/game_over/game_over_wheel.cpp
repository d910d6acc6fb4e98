// The lucky wheel of the result screen: a spin costs a video (the first one offered is free), the
// prize is drawn by weight, and a highlight runs twice round the wheel before it rests on it.
#include "arena/game_over/game_over.hpp"

#include "config/game_save_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "shell/services/admob_dlg.hpp"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kHighlight = "ChouJiangBgRedSprite";
// The newcomer stage at which the wheel's next spin is the free one.
constexpr int kFreeSpinStage = 2;

// Objects on the wheel are matched to prizes by name alone, so a renamed object no longer counts
// as a prize.
bool isPrizeKey(const std::string& name) {
    for (const auto& [key, weight] : GameOver::dicAllItemRate.get())
        if (key == name) return true;
    return false;
}

void setActive(engine::GameObject* o, bool active) {
    if (o) o->setActive(active);
}

}  // namespace

int GameOver::totalPrizeWeight() {
    int total = 0;
    for (const auto& [key, weight] : dicAllItemRate.get()) total += weight;
    return total;
}

// Walks the table adding up weights and stops at the first sum above r, so each prize owns as many
// draws as its weight. With Coin20 at 100 and Coin50 at 30, draws 0 to 99 give Coin20 and 100 to
// 129 give Coin50; 130 is the first for Coin200.
const std::string& GameOver::prizeForDraw(int r) {
    const PrizeTable& table = dicAllItemRate.get();
    int sum = 0;
    for (const auto& [key, weight] : table) {
        sum += weight;
        if (sum > r) return key;
    }
    // Reached only when r is not below the total weight; the table must not be empty.
    return table.back().first;
}

// Opens the wheel in its waiting state, with the result hidden and the highlights of the last spin
// put out. A name outside the prize table is only logged, and the wheel still opens.
void GameOver::clickLuckBtn() {
    if (overlayShown()) return;
    openPanel(luckRewardObj);
    setActive(luckShowDefaultObj.get(), true);
    setActive(luckResultObj.get(), false);
    for (const ObjRef& item : arrLuckItemList) {
        engine::GameObject* o = item.get();
        if (!o) continue;
        if (!isPrizeKey(o->name())) engine::Log::error(o->name() + "error");
        if (o->activeSelf()) setActive(o->find(kHighlight), false);
    }
}

void GameOver::clickLuckLookVideoButton() {
    // A second grant during a spin would draw again and lose the prize already on its way.
    if (spinning()) return;
    if (GameSaveData::iNewbeeRewardCnt == kFreeSpinStage) {
        // The stage moves on and is saved before the spin begins, so leaving midway does not bring
        // the free spin back.
        GameSaveData::iNewbeeRewardCnt = kFreeSpinStage + 1;
        GameSaveData::Save();
        finishLuckVideo();
        return;
    }
    AdmobDlg* ads = AdmobDlg::_instance->get();
    if (ads && ads->isVideoReady()) ads->startRewardVideo(AdmobDlg::chouJiangType);
}

// Both the free spin and a watched video lead here. The start time makes spinning() true, which
// blocks another request until advanceWheel sets it back to zero.
void GameOver::finishLuckVideo() {
    bLuckVideoFinished = true;
    fBeginShowLuckAniTime = engine::Time::time();
}

void GameOver::initRandomLuckIndex() {
    const int r = engine::Random::range(0, totalPrizeWeight());
    const std::string& prize = prizeForDraw(r);
    // If no object carries the drawn name, the spin rests on this index, and the prize granted is
    // that object's, not the drawn one.
    int position = kFallbackLuckIndex;
    for (std::size_t i = 0; i < arrLuckItemList.size(); ++i) {
        const engine::GameObject* o = arrLuckItemList[i].get();
        if (o && o->name() == prize) {
            position = static_cast<int>(i);
            break;
        }
    }
    // Two full rounds are added to the resting place. With 12 items and position 3 the index is
    // 27, and 27 % 12 leads back to 3.
    iLuckItemIndex = position + 2 * static_cast<int>(arrLuckItemList.size());
    engine::Log::infof("iLuckItemIndex: {}", iLuckItemIndex);
}

void GameOver::advanceWheel() {
    if (fBeginShowLuckAniTime <= 0 || arrLuckItemList.empty()) return;
    const float now = engine::Time::time();
    const float elapsed = now - fBeginShowLuckAniTime;
    // The highlight moves one item per fItemAniStopTime and then rests for fTargetAniStopTime.
    // Index 27 is reached after 27 * 0.2 = 5.4 seconds, and the result shows at 7.4.
    if (elapsed >= fTargetAniStopTime + fItemAniStopTime * static_cast<float>(iLuckItemIndex)) {
        // Cleared before the result is shown, so the prize is granted once and not again on the
        // next frame.
        fBeginShowLuckAniTime = 0;
        showLuckResult();
        return;
    }
    const int n = static_cast<int>(arrLuckItemList.size());
    // The cap holds the highlight on the prize during the final rest instead of letting it run on.
    const int step = std::min(static_cast<int>(elapsed / fItemAniStopTime), iLuckItemIndex);
    for (int k = 0; k < n; ++k) {
        engine::GameObject* o = arrLuckItemList[static_cast<std::size_t>(k)].get();
        if (!o || !o->activeSelf()) continue;
        setActive(o->find(kHighlight), k == step % n);
    }
}

void GameOver::showLuckResult() {
    // The overlay and panel are switched on again, so the result is seen even if they were closed
    // during the spin.
    setActive(allRewardObj.get(), true);
    setActive(luckRewardObj.get(), true);
    setActive(luckShowDefaultObj.get(), false);
    setActive(luckResultObj.get(), true);
    engine::GameObject* holder = showGetLuckItemObject.get();
    if (holder)
        for (engine::GameObject* old : holder->children()) engine::destroy(*old);
    if (arrLuckItemList.empty()) return;
    const int n = static_cast<int>(arrLuckItemList.size());
    engine::GameObject* prize = arrLuckItemList[static_cast<std::size_t>(iLuckItemIndex % n)].get();
    if (!prize) return;
    if (holder) {
        engine::GameObject& copy = engine::instantiate(*prize, holder);
        copy.transform().setLocalPosition({0, 0, 0});
        copy.transform().setLocalRotation(glm::quat(1, 0, 0, 0));
        // The holder decides how large the prize is shown.
        copy.transform().setLocalScale(1.0f);
        if (auto* rect = copy.getComponent<engine::RectTransform>()) rect->anchor({0.5f, 0.5f}).at({0, 0});
        copy.setActive(true);
        // The wheel item was lit when it was copied, so the copy has its highlight put out.
        setActive(copy.find(kHighlight), false);
    }
    grantPrize(prize->name());
}

// The key's form decides the gift: "Coin50" sends "50" to the server, "Ruby10" credits 10 rubies,
// and any other name is sent whole as a skin, first obtained and then put on. A new Ruby key must
// have a number after its first four letters, or std::stoi throws.
void GameOver::grantPrize(const std::string& key) {
    const std::string_view k = key;
    if (k.starts_with("Coin")) {
        serverCall("addGoldMoney", key.substr(4));
    } else if (k.starts_with("Ruby")) {
        creditRubies(std::stoi(key.substr(4)));
    } else {
        serverCall("getLuckSkin", key);
        serverCall("setUseSkin", key);
    }
}

void GameOver::clickConfirmGetRewardButton() {
    // clickLuckBtn refuses to open while the overlay is up, so it is hidden first. The wheel is
    // offered again only when another video is ready.
    setActive(allRewardObj.get(), false);
    AdmobDlg* ads = AdmobDlg::_instance->get();
    if (ads && ads->isVideoReady())
        clickLuckBtn();
    else
        setActive(luckRewardObj.get(), false);
}
