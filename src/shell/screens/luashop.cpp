/*
 * Fills the shop's grid with one copy of the template per catalogue skin that has a picture, and
 * handles choosing, buying and wearing. A tap either puts on an owned skin or opens the
 * confirmation window, and confirming sends a purchase request. The answer comes back through the
 * bridge attached at start and ends in onBuySkin, which redraws the items. The tapped key and the
 * wanted key are remembered between these steps.
 */
#include "shell/screens/luashop.hpp"

#include "config/localized_terms.hpp"
#include "config/user_game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "netclient/event.hpp"
#include "online/cs2lua_interface.hpp"
#include "online/vocabulary.hpp"
#include "shell/screens/global_data.hpp"
#include "shell/services/skin_config_data.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The order the pictures are handed to the catalogue in.
constexpr std::string_view kPictureOrder[] = {"green",       "red",          "blue",         "zhongGuoXin",
                                              "caoMao",      "huangShuLang", "mengMianCiKe", "jueDiJingLong",
                                              "meiYingLong", "kongTianShi",  "changE",       "baXiGouGou",
                                              "xiBanYaLaoHu"};

// An empty key sends nothing, so callers may pass a remembered key that was never set.
void askServer(const char* call, const std::string& key) {
    if (key.empty()) return;
    Net::Event::fireIn(vocab::in::publicAvatarRPC, {call, key, vocab::rpc::cell});
}

void setShown(engine::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

}  // namespace

std::vector<std::string> luashop::keysByPrice() {
    std::vector<std::string> keys;
    for (const auto& [key, item] : skinConfigData::skinClientConfig().rows()) keys.push_back(key);
    // The stable sort keeps equal prices in catalogue order: a, b, c at 5, 3, 5 become b, a, c.
    std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
        return skinConfigData::getClientPrice(a) < skinConfigData::getClientPrice(b);
    });
    return keys;
}

void luashop::awake() { instance = engine::Ref<luashop>(this); }

void luashop::onDestroy() {
    // Cleared only if it still points here, so a newer shop that awoke before this one was
    // destroyed keeps its place.
    if (instance->get() == this) instance = engine::Ref<luashop>();
    cs2LuaInterface::detachShop(this);
}

void luashop::start() {
    // The server's answers reach the shop through the bridge of server-held skins while it is open.
    cs2LuaInterface::attachShop({this, [this] { refreshAllNameButton(); },
                                 [this](int result, const std::string& msg) { onBuySkin(result, msg); }});
    // Pictures go first: initButton makes no item for a skin whose picture the catalogue lacks.
    initShopPic();
    initButton();
}

void luashop::update() {
    if (engine::Label* money = moneyNumLabel.get())
        money->setText(std::to_string(userGameData::goldMoney.get()));
}

engine::Ref<engine::GameObject>* luashop::pictureField(std::string_view key) {
    // The fields must stand in the order of kPictureOrder, since one index serves both lists:
    // index 3 is "zhongGuoXin" in each. A skin added to one list must be added to the other at the
    // same place, or keys get the wrong picture or the index runs past the end.
    engine::Ref<engine::GameObject>* const fields[] = {
        &green,         &red,         &blue,        &zhongGuoXin, &caoMao,     &huangShuLang, &mengMianCiKe,
        &jueDiJingLong, &meiYingLong, &kongTianShi, &changE,      &baXiGouGou, &xiBanYaLaoHu};
    for (std::size_t i = 0; i < std::size(kPictureOrder); ++i)
        if (kPictureOrder[i] == key) return fields[i];
    return nullptr;
}

void luashop::initShopPic() {
    skinConfigData* catalogue = skinConfigData::instance->get();
    if (!catalogue) return;
    // pictureField cannot return null here, because the keys come from the very list it searches.
    // The reference inside the field may still be empty.
    for (std::string_view key : kPictureOrder)
        catalogue->addShopPic(std::string(key), pictureField(key)->get());
}

void luashop::initButton() {
    globalData::shopNoticeLabel = NoticeLabel;
    globalData::BuyWindow = BuyWindow;
    // The table starts empty, so items from an earlier opening do not linger in it.
    globalData::shopAllButton = shell::KeyTable<engine::Ref<engine::GameObject>>();
    setShown(BuyWindow.get(), false);
    if (engine::Label* notice = NoticeLabel.get()) notice->gameObject().setActive(false);

    const skinConfigData* catalogue = skinConfigData::instance->get();
    engine::GameObject* grid = GridObj.get();
    const engine::GameObject* item = shopItem.get();
    // The window and the notice are hidden by now, even if no items can be made.
    if (!catalogue || !grid || !item) return;
    for (const std::string& key : keysByPrice()) {
        if (!catalogue->getSkinShopPic(key)) {
            engine::Log::info("name : " + key + " can't find skinConfigShopPic");
            continue;
        }
        engine::GameObject& copy = engine::instantiate(*item, grid);
        // Switched on explicitly, which lets the template itself be kept inactive.
        copy.setActive(true);
        refreshNameButton(key, copy);
        globalData::shopAllButton->set(key, engine::Ref<engine::GameObject>(&copy));
    }
}

void luashop::refreshAllNameButton() {
    // An item whose object is gone is passed over.
    for (const auto& [key, item] : globalData::shopAllButton->rows())
        if (engine::GameObject* o = item.get()) refreshNameButton(key, *o);
}

void luashop::refreshNameButton(const std::string& name, engine::GameObject& tempShopItem) {
    // The template's button is called "BgButton" and takes the skin's key as its name on the first
    // fill. For "red", the first call finds "BgButton" and renames it; later calls find "red"
    // instead. That is how firstFill tells a fresh copy from a redraw, and why clickBgButton can
    // read the key from the button's name.
    engine::GameObject* tap = tempShopItem.find("BgButton");
    const bool firstFill = tap != nullptr;
    if (!tap) tap = tempShopItem.find(name);
    if (!tap) return;
    tap->setName(name);
    tempShopItem.setName(name);

    if (engine::GameObject* o = tempShopItem.find("NameLabel"))
        if (auto* label = o->getComponent<engine::Label>())
            label->setText(LocalizedTerms::Get(skinConfigData::getClientDesc(name)));
    const bool owned = userGameData::checkHadSkin(name);
    setShown(tempShopItem.find("HadLabel"), owned);
    engine::GameObject* priceObject = tempShopItem.find("PriceObject");
    if (owned) {
        setShown(priceObject, false);
    } else if (priceObject) {
        // Switched on again as well as off, so a redraw is right whichever state the item was in.
        priceObject->setActive(true);
        if (engine::GameObject* o = priceObject->find("PriceLabel")) {
            o->setActive(true);
            if (auto* label = o->getComponent<engine::Label>())
                label->setText(std::to_string(skinConfigData::getClientPrice(name)));
        }
    }
    setShown(tempShopItem.find("UsedSpirit"), userGameData::checkUseSkin(name));

    engine::GameObject* picHolder = tempShopItem.find("ItemPicPosObj");
    const skinConfigData* catalogue = skinConfigData::instance->get();
    // Only an empty holder gets a picture; otherwise each redraw would stack another copy.
    if (picHolder && picHolder->childCount() == 0 && catalogue)
        if (const engine::GameObject* picture = catalogue->getSkinShopPic(name)) {
            engine::GameObject& copy = engine::instantiate(*picture, picHolder);
            copy.setActive(true);
            // The copy drops any offset and scale of the original, to sit at the holder's origin
            // in its own size.
            copy.transform().setLocalPosition(glm::vec3(0));
            copy.transform().setLocalScale(1);
        }

    // A copy of the template starts with no listeners; give it one, once.
    if (firstFill)
        if (auto* button = tap->getComponent<engine::Button>())
            button->onClick.add(*this, [this, target = engine::Ref<engine::GameObject>(tap)] {
                // The button is held as a reference and looked up at the tap, so one that no
                // longer exists is ignored.
                if (engine::GameObject* o = target.get()) clickBgButton(*o);
            });
}

void luashop::clickBgButton(engine::GameObject& currentBtnObj) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the refresh below renames buttons
    const std::string key = currentBtnObj.name();
    // startConfirmButton has no argument and takes the skin to buy from here.
    lastBuySkinName = key;
    engine::Log::info("clickBgButton name: " + key);
    // A skin not yet owned only opens the window; nothing is asked of the server until the player
    // confirms.
    if (!userGameData::checkHadSkin(key)) {
        if (engine::GameObject* window = BuyWindow.get()) {
            window->setActive(true);
            if (engine::GameObject* o = window->findDeep("BuySkinName"))
                if (auto* label = o->getComponent<engine::Label>())
                    label->setText(LocalizedTerms::Get(skinConfigData::getClientDesc(key)));
            if (engine::GameObject* o = window->findDeep("BuySkinPrice"))
                if (auto* label = o->getComponent<engine::Label>())
                    label->setText(std::to_string(skinConfigData::getClientPrice(key)));
        }
        return;
    }
    // An owned skin is put on locally and redrawn at once, without waiting for the server, which
    // is told last.
    userGameData::useSkin = key;
    showNoticeMsg(LocalizedTerms::Success_());
    refreshAllNameButton();
    askServer(vocab::rpc::setUseSkin, key);
}

void luashop::startCancelButton() {
    setShown(BuyWindow.get(), false);
    engine::Log::info("startCancelButton");
}

void luashop::startConfirmButton() {
    engine::Log::info("startConfirmButton");
    setShown(BuyWindow.get(), false);
    // Exactly the price is enough; only fewer coins are refused.
    if (userGameData::goldMoney < skinConfigData::getClientPrice(lastBuySkinName)) {
        showNoticeMsg(LocalizedTerms::Not_enough_coins_());
        return;
    }
    // No coins are taken here and the skin is not marked as owned; that waits for the server's
    // answer.
    askServer(vocab::rpc::buySkin, lastBuySkinName);
    // Kept for onBuySkin, which puts this skin on once the purchase has succeeded.
    wantUseSkinName = lastBuySkinName;
}

void luashop::onBuySkin(int result, const std::string& msg) {
    // Without a shared notice label the answer is dropped whole, before any skin is changed.
    if (!globalData::shopNoticeLabel.get()) return;
    // Only a result above zero is a success; otherwise the server's own message is shown and the
    // skin in use stays.
    if (result <= 0) {
        showNoticeMsg(msg);
        return;
    }
    showNoticeMsg(LocalizedTerms::OK());
    if (!wantUseSkinName.empty()) userGameData::useSkin = wantUseSkinName;
    refreshAllNameButton();
    // With no wanted skin, the one in use was left alone above and askServer sends nothing.
    askServer(vocab::rpc::setUseSkin, wantUseSkinName);
}

void luashop::showNoticeMsg(const std::string& noticeMsg) {
    engine::Label* notice = NoticeLabel.get();
    if (!notice) return;
    notice->setText(noticeMsg);
    // The notice stays up, and a later message replaces its text; initButton is what hides it.
    notice->gameObject().setActive(true);
}
