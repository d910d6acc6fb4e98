/*
 * Answers skin questions from the shared client state, rebuilds the owned set from the server's
 * text and sends the gold request as an event, without touching the local gold count.
 */
#include "config/user_game_data.hpp"

#include "engine/core/log.hpp"
#include "netclient/event.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

bool userGameData::checkHadSkin(const std::string& skinName) { return hadSkin->count(skinName) > 0; }
bool userGameData::checkUseSkin(const std::string& skinName) { return skinName == useSkin.get(); }

void userGameData::convertHadSkinListJson() {
    const std::string& textRef = hadSkinListJson;
    const std::string text = textRef.size() < 2 ? std::string("{}") : textRef;
    // With exceptions turned off, malformed text gives a discarded value, neither array nor
    // object, and so ends in the warning below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const bool empty = doc.is_object() && doc.empty();
    if (!doc.is_array() && !empty) {
        engine::Log::warning("convertHadSkinListJson: not a list of skins, the owned skins stay: " + textRef);
        return;
    }
    hadSkin->clear();
    engine::Log::info("convertHadSkinListJson hadSkinListJson: " + textRef);
    if (empty) return;
    for (const nlohmann::json& element : doc) {
        // A string element is dumped with its quotes, which the erase then removes; invalid UTF-8
        // is replaced instead of throwing.
        std::string name = element.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
        hadSkin->insert(std::move(name));
    }
}

void userGameData::addGoldMoneybyVideo() {
    Net::Event::fireIn("publicAvatarRPC", {"addGoldMoney", "10", "cell"});
}
