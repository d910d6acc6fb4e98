#include "online/cs2lua_interface.hpp"

#include "config/game_save_data.hpp"
#include "config/text.hpp"
#include "config/user_game_data.hpp"
#include "online/vocabulary.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

std::string textOf(const Net::Value& v) {
    if (const auto* s = v.find<std::string>()) return *s;
    if (v.isNone()) return {};
    return v.toString();
}

}  // namespace

void cs2LuaInterface::attachShop(Shop s) { shop = std::move(s); }

void cs2LuaInterface::detachShop(const void* owner) {
    if (shop->owner == owner) shop = Shop{};
}

void cs2LuaInterface::setCommonProp(Net::Entity*, const std::string& propName, const Net::Value& propNew,
                                    const Net::Value&) {
    if (propName == "goldMoney") {
        const std::string text = textOf(propNew);
        const std::optional<int> coins = config::parseInt(text);
        // A value that is not a whole number changes neither copy; the event pass logs the failure.
        if (!coins) throw std::invalid_argument("goldMoney is not a whole number: " + text);
        userGameData::goldMoney = *coins;
        GameSaveData::goldMoney = userGameData::goldMoney.get();
    } else if (propName == "useSkin") {
        const std::string text = textOf(propNew);
        userGameData::useSkin = text.empty() ? std::string("red") : text;
    } else if (propName == "hadSkinListJson") {
        const std::string text = textOf(propNew);
        userGameData::hadSkinListJson = text.empty() ? std::string(R"(["red"])") : text;
        userGameData::convertHadSkinListJson();
        if (shop->refreshAllNameButton) shop->refreshAllNameButton();
    }
}

void cs2LuaInterface::onPublicAvatarRPC(const std::string& callName, const std::string& data) {
    if (callName != vocab::rpc::onBuySkin || !shop->onBuySkin) return;
    // Data that is not JSON throws, and the shop hears nothing.
    const nlohmann::json doc = nlohmann::json::parse(data);
    const int result = doc.at("result").get<int>();
    const std::string msg = doc.at("msg").get<std::string>();
    // The shop may detach itself while it handles the answer.
    auto onBuySkin = shop->onBuySkin;
    onBuySkin(result, msg);
}
