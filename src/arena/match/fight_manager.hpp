// The match manager of the "fight" scene: lays the scene out for the mode, keeps the HUD counters,
// the length ranking and its top-ten table, the limit clock, the relive offer and the kill
// announcer. Its class-wide fields outlive the scene: the mode of the whole game and the results
// that the result screen reads.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

#include <string>
#include <vector>

class FightManager : public engine::Behaviour<FightManager> {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using LabelRef = engine::Ref<engine::Label>;
    using ImageRef = engine::Ref<engine::Image>;
    using ClipRef = engine::Ref<engine::AudioClip>;

    // --- Class-wide: the whole game's mode and the match's results ---
    static inline engine::ClassState<int> mode{0};
    static inline engine::ClassState<std::vector<ObjectRef>> allUnloadBody{};
    static inline engine::ClassState<int> kill{0};
    static inline engine::ClassState<int> playerLength{0};
    static inline engine::ClassState<int> royaleRank{0};
    static inline engine::ClassState<int> collectGoldNum{0};
    static inline engine::ClassState<ObjectRef> playerHeadAll{};
    static inline engine::ClassState<engine::Ref<FightManager>> _instance{};
    static inline engine::ClassState<std::vector<std::string>> arrUsedEnemyName{};

    // Relive state; the snake's own parts test the freeze.
    static inline engine::ClassState<int> iUsedReliveChance{0};
    static inline engine::ClassState<bool> bPlayerStopMoveFlag{false};
    static inline engine::ClassState<ObjectRef> staticRestartByAdmobVideoPanel{};
    static inline engine::ClassState<bool> bNeedHideRestartPanel{false};

    // Game-clock times at which the kill banner, the text line and the Royale banner hide.
    static inline engine::ClassState<float> fShowSoundMsgTime{0.0f};
    static inline engine::ClassState<float> fSimpleTextMsgTime{0.0f};
    static inline engine::ClassState<float> fShowSoundRoyaleTime{0.0f};

    // --- Scene content, set by the HUD builder ---
    LabelRef collectGoldNumLabel;
    ObjectRef jinBiSprite, collectItemSprite;
    LabelRef lengthLabel, killLabel, timeLabel;
    std::vector<LabelRef> nameList, numList, lengthList;
    LabelRef reliveCountdownLabel, reliveLengthNumLabel;
    ObjectRef restartByAdmobVideoPanel;
    int reliveCountdownTime = 5;
    // Every live snake of the match, longest first; its count is the number of snakes alive.
    std::vector<ObjectRef> allSortSnakeList;
    float countTime = 300;
    LabelRef ownRubyCntLabel;
    // The shield that a protected head clones.
    ObjectRef protectBgObj;
    LabelRef royaleItemNumLabel, royaleAliveNumLabel;
    std::vector<ObjectRef> arrRoyaleItemBag, arrRoyaleHideObj, arrRoyaleShowObj;
    ObjectRef royaleSceneObj, classicSceneObj, royaleSpawnObj;
    ObjectRef cdRateObj;
    LabelRef resultRoyaleLabel;
    ClipRef useItemAC, eatItemAC, dieAC, royaleBoomAC;
    engine::Ref<engine::AudioSource> snakeAudioSource;
    int lastCollectGoldNum = 0;

    // Announcer voices, in the order of the series and total tables.
    ClipRef firstBloodAC, doubleKillAC, tripleKillAC, quatreKillAC, pentaKillAC, killingSpreeAC, dominatingAC,
        rampageAC, unstoppableAC, godLikeAC, legendaryAC;
    bool bFirstBlood = false;
    engine::Ref<engine::AudioSource> killSource;
    LabelRef loseNameLabel, winNameLabel, msgLabel;
    ObjectRef showSoundMsgPanel;
    LabelRef simpleTextLabel;
    ObjectRef soundMsgForRoyalePanel;
    LabelRef winNameForRoyaleLabel, loseNameForRoyaleLabel;
    ImageRef itemRoyaleSprite;

    // --- Lifecycle ---
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // --- Counters, clock, buttons and sounds ---
    void countTimeRepeat();
    void checkUpdateCollectGoldNum();
    void showCollectGoldNum();
    // The coins of a classic or limit match for this length and kill count.
    static int coinCount(int length, int kills);
    void jinBiiTweenStart();
    void jinBiiTweenStop();
    void collectItemTweenStart();
    void collectItemiTweenStop();
    void refreshItemBtn();
    void refreshBtnCdRate(float fRate);
    void useItemBtnPress();
    void useItemBtnRelease();
    void speedButtonPress();
    void speedButtonRelease();
    static std::string getItemUISpriteName(const std::string& tag);
    void showWinLabel();
    void playUseItemMusic();
    void playEatItemMusic();
    void playDieMusic();
    void playExplodeMusic(engine::GameObject* explodeItem);
    // The limit clock as the HUD shows it, "04:59".
    static std::string formatClock(float seconds);

    // --- Leftover segments of the player's snake ---
    static void add_unload_body(engine::GameObject& bodyObj);
    static void remove_unload_body();
    static void force_remove_unload_body();

    // --- Ranking (fight_manager_ranking.cpp) ---
    void addSnake(engine::GameObject& snake);
    void removeSnake(engine::GameObject& snake);
    void update_snake_rank(engine::GameObject& curSnake);
    void showRankInfo();
    // A snake's length as the ranking sees it: the body length of its "head" child.
    static int snakeLength(const engine::GameObject& snake);
    // The name a row shows: 21 characters stay whole, longer ones are cut to 20 and "..".
    static std::string rankRowName(const std::string& name);

    // --- Relive offer (fight_manager_relive.cpp) ---
    bool checkCanRelive();
    void startReliveCountDown();
    void reliveCountDownRepeat();
    void stopReliveCountDown();
    void playerWillDie();
    void clickGiveUpButton();
    void clickRubyReliveBtn();
    void clickLookVideoButton();
    void onLookRewardedVideoEnd();

    // --- Kill announcer and text line (fight_manager_announcer.cpp) ---
    bool showKillMsg(int iAllKill, int iContinueKill, const std::string& cWinName,
                     const std::string& cLoseName, bool bPlayer);
    bool playKillSound(int iAllKill, int iContinueKill);
    bool playContinueKillSoundFirst(int iAllKill, int iContinueKill);
    bool playAllKillSoundFirst(int iAllKill, int iContinueKill);
    void showBattleRoyaleRichKill(const std::string& cWinName, const std::string& cLoseName, bool bPlayer,
                                  const std::string& cTag);
    void showSimpleTextMsg(const std::string& cMsg);
    void showSimpleTextMsgOneName(const std::string& cBeforeName, const std::string& cMsg);
    void showSimpleTextMsgTwoName(const std::string& cBeforeName, const std::string& cMsg,
                                  const std::string& cAfterName);

private:
    void setUpMatch();
    void hideExpiredMessages();
    void handOverRelivePanel();
    void add_last_snake_rank(engine::GameObject& snake);
    int lengthAtRank(std::size_t k) const;
    bool playVoice(const ClipRef& clip, const std::string& term);
    bool playFirstBlood(int iAllKill);
    bool playSeriesVoice(int iContinueKill);
    bool playTotalVoice(int iAllKill);
};
