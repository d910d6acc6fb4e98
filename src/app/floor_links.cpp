#include "app/floor_links.hpp"

#include "arena/game_over/game_over.hpp"
#include "config/currency_controller.hpp"
#include "config/game_config.hpp"
#include "config/localized_terms.hpp"
#include "config/net_link.hpp"
#include "config/status_line.hpp"
#include "config/toast.hpp"
#include "config/user_game_data.hpp"
#include "config/utils.hpp"
#include "netclient/entity.hpp"
#include "netclient/event.hpp"
#include "shell/services/admob_dlg.hpp"
#include "shell/services/service_links.hpp"

namespace app {

namespace {

// The configuration's events carry texts; an out event's values (a list is taken element by
// element) come to it as texts, and whether it is about the local player's own entity.
void linkEvents() {
    NetLink::fireInHook = [](const std::string& event, std::vector<std::string> args) {
        Net::Event::fireIn(event, std::vector<Net::Value>(args.begin(), args.end()));
    };
    NetLink::listenOutHook = [](const std::string& event, engine::Component& listener,
                                NetLink::OutHandler handler) {
        Net::Event::registerOut(event, &listener, event, [handler](const Net::Event::Args& args) {
            bool fromPlayer = false;
            std::vector<std::string> values;
            for (const Net::Value& v : *args) {
                if (v.is<Net::Value::EntityRef>()) {
                    const auto entity = v.entity();
                    fromPlayer = fromPlayer || (entity && entity->isPlayer());
                } else if (const auto* list = v.find<Net::Value::List>()) {
                    for (const Net::Value& item : *list) values.push_back(item.toString());
                } else {
                    values.push_back(v.toString());
                }
            }
            handler(fromPlayer, values);
        });
    };
    NetLink::stopListeningHook = [](const std::string& event, engine::Component& listener) {
        Net::Event::deregisterOut(event, &listener, event);
    };
}

}  // namespace

void linkFloors() {
    linkEvents();
    shell::ServiceLinks& links = shell::links;
    links.publicAvatarRPC = [](const std::string& call, const std::string& data) {
        NetLink::fireIn("publicAvatarRPC", {call, data, "cell"});
    };
    links.term = [](const std::string& english) { return LocalizedTerms::Get(english); };
    links.addGoldMoneybyVideo = [] { userGameData::addGoldMoneybyVideo(); };
    links.setCanCommentMinGameCnt = [](int v) { GameConfig::canCommentMinGameCnt = v; };
    links.setMinCommentClassicModeLength = [](int v) { GameConfig::iMinCommentClassicModeLength = v; };
    links.setMinCommentPveRoyaleModeRank = [](int v) { GameConfig::iMinCommentPveRoyaleModeRank = v; };
    links.tripledRewardExtra = [] { return GameOver::iVideoRewardGoldBaseCnt * (GameOver::iDoubleCnt - 1); };
    links.creditBalance = [](int index, float value) { CurrencyController::CreditBalance(index, value); };

    links.info = [](const std::string& text) { StatusLine::info(text); };
    links.showToast = [](const std::string& text, float seconds) {
        if (Toast* toast = Toast::instance->get()) toast->ShowMessage(text, seconds);
    };

    CUtils::showInterstitial = [] {
        if (AdmobDlg* admob = AdmobDlg::_instance->get()) admob->showAllAd(false);
    };
}

}  // namespace app
