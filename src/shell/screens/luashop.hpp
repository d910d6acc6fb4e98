// The skin shop: one item per catalogue skin, cheapest first, with the owned ones marked and the
// one in use ticked. Coins and owned skins live on the game server; the shop only asks it to buy
// or to dress the snake, and redraws when the server's answer comes back.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
}

class luashop : public engine::Behaviour<luashop> {
public:
    static inline engine::ClassState<engine::Ref<luashop>> instance{};

    engine::Ref<engine::GameObject> shopItem, GridObj, BuyWindow;
    engine::Ref<engine::Label> NoticeLabel, moneyNumLabel;
    // The shop's pictures, one per skin key, named like the keys.
    engine::Ref<engine::GameObject> red, green, blue, zhongGuoXin, caoMao, huangShuLang, mengMianCiKe,
        jueDiJingLong, meiYingLong, kongTianShi, changE, baXiGouGou, xiBanYaLaoHu;

    std::string lastBuySkinName;
    std::string wantUseSkinName;

    // The picture field of a skin key, for whoever fills them in; null for a key that is not a skin.
    engine::Ref<engine::GameObject>* pictureField(std::string_view key);

    // The catalogue's keys cheapest first, keys of one price in catalogue order.
    static std::vector<std::string> keysByPrice();

    void onBuySkin(int result, const std::string& msg);
    void refreshAllNameButton();
    void clickBgButton(engine::GameObject& currentBtnObj);
    void startConfirmButton();
    void startCancelButton();
    void showNoticeMsg(const std::string& noticeMsg);
    void initShopPic();
    void initButton();
    void refreshNameButton(const std::string& name, engine::GameObject& tempShopItem);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
};
