// The result screen that follows every arena match: it shows the result, keeps the best records,
// sends the records and the match's coins to the server, gives the newcomer gifts of the first two
// games and makes at most one offer (the rating prompt, tripled coins or the lucky wheel) before an
// interstitial may show. Its buttons restart the mode or leave for the menu, shop or help.
//
// The start of the screen and its panels are in game_over.cpp; the wheel in game_over_wheel.cpp;
// the video gifts in game_over_gifts.cpp.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/routine.hpp"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Label;
}

class GameOver : public engine::Behaviour<GameOver> {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    using LabelRef = engine::Ref<engine::Label>;

    // Class-wide, outliving the screen.
    static inline engine::ClassState<engine::Ref<GameOver>> _instance{};
    static inline engine::ClassState<int> iVideoRewardGoldBaseCnt{0};
    static inline engine::ClassState<int> iDoubleCnt{3};
    static inline engine::ClassState<float> fLastMentionCommentTime{0.0f};
    // The prizes of the wheel and their weights, in the order the draw walks them.
    using PrizeTable = std::vector<std::pair<std::string, int>>;
    static inline engine::ClassState<PrizeTable> dicAllItemRate{PrizeTable{
        {"Coin20", 100},
        {"Coin50", 30},
        {"Coin200", 10},
        {"Coin1000", 5},
        {"Ruby3", 100},
        {"Ruby5", 30},
        {"Ruby10", 10},
        {"Ruby20", 5},
        {"huangShuLang", 30},
        {"kongTianShi", 10},
        {"changE", 5},
        {"baXiGouGou", 20},
    }};
    static inline engine::ClassState<float> fItemAniStopTime{0.2f};
    static inline engine::ClassState<float> fTargetAniStopTime{2.0f};
    static inline engine::ClassState<bool> bLuckVideoFinished{false};
    static inline engine::ClassState<bool> bVideoRewardSucc{false};
    // The wheel stand-in when the drawn prize has no object on the wheel.
    static constexpr int kFallbackLuckIndex = 3;
    static constexpr const char* kNewbeeSkin = "changE";

    // Result.
    LabelRef lengthLabel, killLabel, maxLengthLabel, commMoneyNumLabel;
    ObjRef newRecordObj;
    // Royale result.
    LabelRef royaleTipsLabel, royaleRankNumLabel, royaleMoneyNumLabel;
    std::vector<ObjRef> arrRoyaleShowObj, arrRoyaleHideObj;
    // The overlay and its panels.
    ObjRef allRewardObj;
    ObjRef videoRewardObj, luckRewardObj, commentObj, newbeeObj, chapingObj, luckRubyLibaoObj,
        FreeVideoRuby3Obj;
    LabelRef newbeeJinbiCnt;
    ObjRef justLoadingAdObj, loadingAdObj, closeChapingRewardBtn;
    // The wheel.
    ObjRef luckShowDefaultObj, luckResultObj, showGetLuckItemObject, luckButton;
    std::vector<ObjRef> arrLuckItemList;
    // Tripled coins.
    ObjRef waitShowObj, videoOverObj;
    LabelRef rewardMoneyNumLabel;
    // Ruby gifts.
    ObjRef luckRubyLibaoBtn;

    // Wheel state of this screen.
    float fBeginShowLuckAniTime = 0;
    int iLuckItemIndex = 0;

    // Screen.
    void closeRewardDlg();
    void showNewbeeObj();
    bool checkMentionComment();
    void showCommentObj();
    void delayShowCommentObj();
    void jumpComment();
    void wantShowAd();
    void delayShowAllAd();
    void delayCloseJustLoadingAdObj();
    void showChapingObj();
    void delayCloseLoadingAdObj();
    void clickCloseChapingRewardBtn();
    void RestartButton();
    void jumpBackMain();
    void jumpShop();
    void jumpHelp();
    void clean_unload_body();
    engine::Routine RestartScene();

    // Wheel.
    void clickLuckBtn();
    void clickLuckLookVideoButton();
    void finishLuckVideo();
    void initRandomLuckIndex();
    void showLuckResult();
    void clickConfirmGetRewardButton();
    // The prize a draw of r (0 to the total weight less one) lands on.
    static const std::string& prizeForDraw(int r);
    static int totalPrizeWeight();
    bool spinning() const { return fBeginShowLuckAniTime > 0; }

    // Tripled coins and the ruby gifts.
    void showWaitReward();
    void lookVideoButton();
    void showVideoOverReward();
    void giveUpButton();
    void closeRewardButton();
    void showLuckRubyLibao();
    void jumpRubyLibao();
    void onLuckRubyLibaoFinished();
    void jumpFreeVideoRuby3();
    void onVideoFreeRuby3Finished();
    void clickGetLuckRubyLibaoBtn();
    void clickGetFreeVideoRuby3Btn();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // Shows the overlay and one panel of the set, hiding the others.
    void openPanel(const ObjRef& panel);
    bool overlayShown() const;
    void showResult();
    void sendRecords(int length, int kills);
    void runNewbeeSequence();
    void advanceWheel();
    void grantPrize(const std::string& key);
    static void sendRecord(const std::string& key, int value);
    static void serverCall(const std::string& call, const std::string& data);
    static void creditRubies(int count);
    void registerVideoCallbacks();

    int coins_ = 0;
    bool royale_ = false;
};
