/*
 * Binds the function hooks of the shell, SceneMgr and CUtils to the classes that answer them.
 * App::start calls linkFloors after the class-wide reset and before the first scene loads, so
 * scene code finds the hooks set. The lambdas capture nothing and look up their targets when
 * called, so they can be bound before those targets exist.
 */
#include "app/floor_links.hpp"

#include "arena/game_over/game_over.hpp"
#include "arena/scene_mgr.hpp"
#include "config/currency_controller.hpp"
#include "config/game_config.hpp"
#include "config/localized_terms.hpp"
#include "config/status_line.hpp"
#include "config/toast.hpp"
#include "config/user_game_data.hpp"
#include "config/utils.hpp"
#include "netclient/event.hpp"
#include "online/entity_scripts.hpp"
#include "online/login.hpp"
#include "shell/services/admob_dlg.hpp"
#include "shell/services/service_links.hpp"

namespace app {

void linkFloors() {
    shell::ServiceLinks& links = shell::links;
    links.publicAvatarRPC = [](const std::string& call, const std::string& data) {
        Net::Event::fireIn("publicAvatarRPC", {call, data, "cell"});
    };
    links.term = [](const std::string& english) { return LocalizedTerms::Get(english); };
    links.addGoldMoneybyVideo = [] { userGameData::addGoldMoneybyVideo(); };
    links.setCanCommentMinGameCnt = [](int v) { GameConfig::canCommentMinGameCnt = v; };
    links.setMinCommentClassicModeLength = [](int v) { GameConfig::iMinCommentClassicModeLength = v; };
    links.setMinCommentPveRoyaleModeRank = [](int v) { GameConfig::iMinCommentPveRoyaleModeRank = v; };
    // The part of the reward beyond one base share: with a base of 50 and a count of 3 this gives
    // 50 * (3 - 1) = 100.
    links.tripledRewardExtra = [] { return GameOver::iVideoRewardGoldBaseCnt * (GameOver::iDoubleCnt - 1); };
    links.creditBalance = [](int index, float value) { CurrencyController::CreditBalance(index, value); };

    links.info = [](const std::string& text) { StatusLine::info(text); };
    links.showToast = [](const std::string& text, float seconds) {
        // While no Toast instance exists the text is dropped, and the caller is not told.
        if (Toast* toast = Toast::instance->get()) toast->ShowMessage(text, seconds);
    };

    // The game's entity scripts, and online play's question whether the log-in has finished.
    Net::registerEntityScripts();
    SceneMgr::loginFinished = [] { return Login::bLoginFinished.get(); };
    CUtils::showInterstitial = [] {
        // Without an AdmobDlg instance the request does nothing.
        if (AdmobDlg* admob = AdmobDlg::_instance->get()) admob->showAllAd(false);
    };
}

}  // namespace app
