#include "app/floor_links.hpp"

#include "config/currency_controller.hpp"
#include "config/game_config.hpp"
#include "config/localized_terms.hpp"
#include "config/net_link.hpp"
#include "config/user_game_data.hpp"
#include "config/utils.hpp"
#include "shell/services/admob_dlg.hpp"
#include "shell/services/service_links.hpp"

namespace app {

void linkFloors() {
    shell::ServiceLinks& links = shell::links;
    links.publicAvatarRPC = [](const std::string& call, const std::string& data) {
        NetLink::fireIn("publicAvatarRPC", {call, data, "cell"});
    };
    links.term = [](const std::string& english) { return LocalizedTerms::Get(english); };
    links.addGoldMoneybyVideo = [] { userGameData::addGoldMoneybyVideo(); };
    links.setCanCommentMinGameCnt = [](int v) { GameConfig::canCommentMinGameCnt = v; };
    links.setMinCommentClassicModeLength = [](int v) { GameConfig::iMinCommentClassicModeLength = v; };
    links.setMinCommentPveRoyaleModeRank = [](int v) { GameConfig::iMinCommentPveRoyaleModeRank = v; };
    links.creditBalance = [](int index, float value) { CurrencyController::CreditBalance(index, value); };

    CUtils::showInterstitial = [] {
        if (AdmobDlg* admob = AdmobDlg::_instance->get()) admob->showAllAd(false);
    };
}

}  // namespace app
