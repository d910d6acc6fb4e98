// The frame that every portrait game's manager runs: the menu, playing and game-over states, the
// choice of endless play or levels, score, best score and level, the relive offer, the result
// dialog with its tripled reward, the two menu gifts, the comment button and the way back to the
// main menu. A mode's manager derives from it, keeps its own class-wide fields under its own
// names, hands them to the frame, and fills in the few steps where its game differs.
//
// States and the game's course are in mode_game_manager.cpp, the relive offer in
// mode_game_manager_relive.cpp, the result dialog, the gifts and the adverts in
// mode_game_manager_rewards.cpp.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <functional>
#include <string>

namespace engine {
class Image;
class Label;
class PanelGroup;
}  // namespace engine

class ModeGameManager : public engine::Component {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    using LabelRef = engine::Ref<engine::Label>;
    using PanelRef = engine::Ref<engine::PanelGroup>;
    using ImageRef = engine::Ref<engine::Image>;

    // The frame's three states and two kinds of play, by the numbers that every mode's own
    // enumerations share.
    enum class Phase { Menu = 0, Game = 1, Gameover = 2 };
    enum class Play { Endless = 0, Level = 1 };

    // A class-wide enumeration of the mode's own type, seen by the frame as its number.
    struct EnumField {
        std::function<int()> get;
        std::function<void(int)> set;
        template <class E>
        static EnumField of(engine::ClassState<E>& field) {
            return {[&field] { return static_cast<int>(field.get()); },
                    [&field](int v) { field = static_cast<E>(v); }};
        }
    };

    // The mode's class-wide fields that the frame reads and writes.
    struct ModeStatics {
        EnumField state;
        EnumField play;
        engine::ClassState<int>& level;
        engine::ClassState<int>& SCORE;
        engine::ClassState<int>& BESTSCORE;
        engine::ClassState<bool>& bPause;
        engine::ClassState<int>& iMinShowVideoTime;
        engine::ClassState<int>& iDoubleCnt;
        engine::ClassState<float>& fVideoRewardTime;
        engine::ClassState<bool>& bVideoRewardSucc;
    };

    // Where a mode puts its own values into the frame.
    struct ModeParams {
        const char* bestScoreKey;
        const char* levelKey;
        const char* scoreRecordKey;
        const char* levelRecordKey;
        float gameOverDelay;  // seconds from losing to the game-over sequence
        int coinDivisor;      // coins = score / divisor + 2, clamped to minCoins ... maxCoins
        int minCoins;
        int modeNumber;  // for the skill estimate
        int reliveType, tripledRewardType, luckGiftType, freeRubiesType;
    };
    static constexpr int kMaxCoins = 40;
    static constexpr int kLuckGiftRubies = 10;
    static constexpr int kFreeRubies = 3;
    static constexpr int kReliveRubies = 3;
    static constexpr float kAutoCloseSeconds = 10;
    static constexpr float kVideoReloadSeconds = 5;
    static constexpr float kLuckGiftDelay = 1;

    ModeGameManager(ModeStatics statics, const ModeParams& params);
    ModeGameManager(const ModeGameManager& other) = default;

    // --- Scene content: panels, labels and objects, set by the scene builder ---
    PanelRef MENU_CG, GAME_CG, RELIVE_CG, VIDEOREWARD_CG, MENU_RUBY_LIBAO_CG, MENU_FREE_RUBE3_CG;
    // Menu.
    LabelRef ReadyLevelText, BestScoreText, menuCoinText, menuRubyText;
    ObjRef CommentBtnObj, MentionCommentRedObj, fingerLineObj, luckRubyLibaoBtn;
    // Playing.
    LabelRef ScoreText, GameBestScoreText, GameCurLevelText, GameNextLevelText;
    ObjRef levelProcessObj, endlessCrownObj;
    ImageRef barImage;
    // Relive offer.
    LabelRef reliveCountdownText, ownRubyCntText;
    // Result dialog.
    ObjRef LevelWinTitle, LevelFailTitle, ComRewardTitle, levelUpObj;
    LabelRef oldLevelText, newLevelText, commonCoinText, commonRubyText;
    ObjRef waitShowObj, videoOverObj, getRewardBtnObj, loadingAdObj, chapingRewardObj;

    // --- The game of this scene ---
    int iUsedReliveChance = 0;
    int reliveCountdownTime;
    float fBeginTime = 0;
    int iCommonCoin = 0;
    int iCommonRuby = 0;
    bool bLevelUp = false;
    bool bLookVideoDoubleForReward = false;
    float fShowAniEndTime = 0;

    // States.
    virtual void SetMenu();
    // A start button may start a game now.
    bool canStart() const;
    void clickLevelModeBtn();
    void clickEndlessModeBtn();
    virtual void SetGame();
    virtual void SetGameover();
    virtual void DoSetGameover();
    virtual void addLevel();
    virtual float getProcessValue() { return 0; }
    void EnableCG(const PanelRef& cg);
    void DisableCG(const PanelRef& cg);
    static bool shown(const PanelRef& cg);
    void checkShowCommentInfo();
    void clickCommentButton();
    void ReturnMain();

    // Relive.
    void checkAddLenByVideo();
    bool checkCanRelive();
    void startReliveCountDown();
    void stopReliveCountDown();
    void reliveCountDownRepeat();
    void clickLookVideoButton();
    void clickRubyReliveBtn();
    void clickGiveUpButton();
    virtual void onLookRewardedVideoEnd();
    virtual void playerWillDie();

    // Result dialog and its reward.
    void showDefaultRewardDlg();
    void lookRewardVideoButton();
    void showVideoOverReward();
    void doshowVideoOverReward();
    void updateDoubleText();
    void showWaitReward();
    void giveReward();
    void closeRewardDlg();
    void closeRewardButton();
    void giveUpRewardButton();
    void clickGetRewardBtn();
    void clickCloseChapingRewardBtn();
    // Adverts around the game over.
    void showChapingObj();
    void closeChapingObj();
    void delayShowAllAd();
    void delayCloseLoadingAdObj();
    // Menu gifts.
    void showLuckRubyLibao();
    void jumpRubyLibao();
    void onLuckRubyLibaoFinished();
    void showLuckRubyLibaoDlg();
    void clickGetLuckRubyLibaoBtn();
    void jumpFreeVideoRuby3();
    void onVideoFreeRuby3Finished();
    void showVideoFreeRuby3Dlg();
    void clickGetFreeVideoRuby3Btn();
    void closeMenuVideoRewardDlg();
    // Score pulse.
    void playScoreAnimation();
    void cancleScoreAnimation();

    // What the game over of this game is still to pay; nothing once paid.
    bool rewardPending() const { return rewardPending_; }
    static int coinsFor(int score, int divisor, int minCoins);

    void awake() override;
    void start() override;
    void update() override;

protected:
    // The mode's own steps; the frame calls each at its point.
    virtual void onGameStart() {}
    virtual void onModeFrame() {}
    virtual void onGameOverCleanUp() {}
    virtual void onReliveGranted() {}
    // What follows the result dialog's close: the lucky-gift check a second later.
    virtual void afterRewardDlg();
    // The menu that a game over leaves the player in; a mode may keep its game-over state there.
    virtual void showGameOverMenu() { SetMenu(); }

    Phase phase() const { return static_cast<Phase>(s_.state.get()); }
    void setPhase(Phase p) { s_.state.set(static_cast<int>(p)); }
    Play play() const { return static_cast<Play>(s_.play.get()); }
    void setPlay(Play p) { s_.play.set(static_cast<int>(p)); }
    const ModeStatics& statics() const { return s_; }
    const ModeParams& params() const { return p_; }

private:
    void registerRewardCallbacks();
    void sendRecord(const char* key, int value) const;
    void refreshMenuBalances();

    ModeStatics s_;
    const ModeParams& p_;
    bool rewardPending_ = false;
};
