/*
 * Runs the main menu: the start loads the save, fills the labels, hands out the newcomer's gift
 * and decides on the rate button, and each update keeps the name, balances and merge fill current.
 * Mode buttons take one of two ways. Landscape modes raise the loading cover, turn the screen and
 * start from a routine after a short wait; the others start the fight at once. The remaining
 * buttons enter a scene by name.
 */
#include "shell/screens/extra_main_menu.hpp"

#include "arena/scene_mgr.hpp"
#include "arena/view/loading_fight_mgr.hpp"
#include "config/currency_controller.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "config/localized_terms.hpp"
#include "config/status_line.hpp"
#include "config/toast.hpp"
#include "config/utils.hpp"
#include "engine/core/time.hpp"
#include "engine/object/routine.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "online/chat_text.hpp"
#include "shell/services/admob_dlg.hpp"

#include <cmath>
#include <string>

namespace {

constexpr int kRubies = 2;

// Rubies are kept as a float balance and shown as whole ones.
std::string wholeRubies() {
    // The cast drops the fraction, so a balance of 0.9 is shown as 0.
    return std::to_string(static_cast<long long>(CurrencyController::GetBalance(kRubies)));
}

engine::Routine startAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // Read now, not when the wait began: a second press in between decides the mode.
    SceneMgr::GetInstance().startFight(ExtraMainMenu::iDelayEnterMode);
}

}  // namespace

void ExtraMainMenu::start() {
    // The load comes first because the name, the coins and the gift count below are read from the
    // save data.
    GameSaveData::Load();
    refreshName();
    refreshBalances();
    if (engine::GameObject* panel = NewbeeRewardObj.get()) panel->setActive(false);
    // Both conditions must hold. The balance is compared unrounded, so half a ruby shows as 0 in
    // the menu yet still rules the gift out.
    if (GameSaveData::iNewbeeRewardCnt <= 0 && CurrencyController::GetBalance(kRubies) <= 0)
        clickGetNewbeeRewardBtn();
    // Checked only here, so a changed game count or click mark shows at the menu's next start.
    checkCommentButton();
}

void ExtraMainMenu::update() {
    refreshName();
    refreshBalances();
    if (engine::Image* fill = MergeModeCdObj.get()) {
        // Half a turn per second: the fill runs from 0 to 1 in two seconds and starts over. At 3 s
        // the sweep is 1.5 and the fill 0.5.
        const float sweep = engine::Time::time() * 0.5f;
        fill->fillAmount = sweep - std::floor(sweep);
    }
}

// The name may have come from the server; it is drawn as the plain text it is.
void ExtraMainMenu::refreshName() {
    const std::string& name = GameSaveData::cPlayerName.get();
    engine::Label* label = NameLabel.get();
    if (!label || name == shownName_) return;
    // The raw name is kept, not the displayed text, so that the comparison above is like with like
    // and the label is rewritten only on a change.
    shownName_ = name;
    label->setText(online::plainDisplayText(name));
}

void ExtraMainMenu::refreshBalances() {
    if (engine::Label* gold = GoldNumLabel.get())
        gold->setText(std::to_string(GameSaveData::goldMoney.get()));
    if (engine::Label* ruby = RubyNumLabel.get()) ruby->setText(wholeRubies());
}

void ExtraMainMenu::clickGetNewbeeRewardBtn() {
    // Closing the panel also lets canEnterGame() pass again.
    if (engine::GameObject* panel = NewbeeRewardObj.get()) panel->setActive(false);
    CurrencyController::CreditBalance(kRubies, kNewbeeRubies);
    CUtils::SetBuyItem();
    if (Toast* toast = Toast::instance->get()) toast->ShowMessage(LocalizedTerms::Success_(), 2);
    StatusLine::info(LocalizedTerms::Success_());
    refreshBalances();
}

void ExtraMainMenu::checkCommentButton() {
    engine::GameObject* button = CommentBtnObj.get();
    if (!button) return;
    const bool shown = AdmobDlg::iAllGameCnt >= GameConfig::canCommentMinGameCnt;
    button->setActive(shown);
    // The dot needs the button to be shown and the rate screen's click not yet recorded.
    if (engine::GameObject* dot = MentionCommentRedObj.get())
        dot->setActive(shown && GameSaveData::iClickComment <= 0);
}

// The classic, royale, block, colour and sky buttons wait for the gift panel to be closed. A panel
// that is not set holds nothing back.
bool ExtraMainMenu::canEnterGame() const {
    const engine::GameObject* panel = NewbeeRewardObj.get();
    return !panel || !panel->activeSelf();
}

void ExtraMainMenu::enterHengpingMode(int iMode) {
    // The cover goes up with the turn, so the portrait menu is never seen lying on its side.
    if (LoadingFightMgr* spinner = LoadingFightMgr::_instance->get()) spinner->beginLoad();
    // The turn is a hook that may be empty; the mode then still starts after the same wait.
    if (const auto& turn = SceneMgr::setOrientation.get()) turn(engine::Orientation::Landscape);
    iDelayEnterMode = iMode;
    startRoutine(startAfter(kLandscapeDelay));
}

// For modes that need neither a turn of the screen nor the wait.
void ExtraMainMenu::startNow(int mode) { SceneMgr::GetInstance().startFight(mode); }

void ExtraMainMenu::jumpClassicMode() {
    if (canEnterGame()) enterHengpingMode(GameConfig::classicMode);
}
void ExtraMainMenu::jumpLimitMode() { enterHengpingMode(GameConfig::limitMode); }
void ExtraMainMenu::jumpPvpFreeMode() { enterHengpingMode(GameConfig::pvpFreeMode); }
void ExtraMainMenu::jumpPveRoyaleMode() {
    if (canEnterGame()) enterHengpingMode(GameConfig::pveRoyaleMode);
}
void ExtraMainMenu::jumpPveBlockMode() {
    if (canEnterGame()) startNow(GameConfig::pveBlockMode);
}
void ExtraMainMenu::jumpColorMode() {
    if (canEnterGame()) startNow(GameConfig::pveColorMode);
}
void ExtraMainMenu::jumpSkyMode() {
    if (canEnterGame()) startNow(GameConfig::pveSkyMode);
}
void ExtraMainMenu::jumpMergeModeButton() { startNow(GameConfig::mergeMode); }

void ExtraMainMenu::achievement() { SceneMgr::GetInstance().enterScene("rank"); }
void ExtraMainMenu::jumpName() { SceneMgr::GetInstance().enterScene("name"); }
void ExtraMainMenu::jumpHelp() { SceneMgr::GetInstance().enterScene("help"); }
void ExtraMainMenu::jumpShop() { SceneMgr::GetInstance().enterScene("shop"); }
void ExtraMainMenu::jumpChat() { SceneMgr::GetInstance().enterScene("chat"); }
void ExtraMainMenu::jumpCommentButton() { SceneMgr::GetInstance().enterScene("comment"); }

void ExtraMainMenu::Exit() {
    // Saved before quitting, while the run is still going.
    GameSaveData::Save();
    engine::Runtime::current().quit();
}
