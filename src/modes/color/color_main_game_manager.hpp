// The colour game's manager: the portrait frame with the colour game's values, plus what only this
// game has: the vibration switch, the count of lost games in a row at a level, the view that is
// always six units wide, the background track by level, and the doors to the skin shop and the
// free-skin offer.
//
// States and the game's course are in color_main_game_manager.cpp, the shop and the free skin in
// color_main_game_manager_skins.cpp.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "modes/block/frame/mode_game_manager.hpp"

#include <string>

class ColorGenerator;
namespace color {
class Snake;
}

class ColorMainGameManager : public engine::Behaviour<ColorMainGameManager, ModeGameManager> {
public:
    enum class GameStatus { READY = 0, PLAYING = 1, GAMEOVER = 2 };
    enum class ColorMode { ENDLESS = 0, LEVEL = 1 };

    static inline engine::ClassState<engine::Ref<ColorMainGameManager>> _instance{};
    static inline engine::ClassState<GameStatus> gameStatus{GameStatus::READY};
    static inline engine::ClassState<ColorMode> gameMode{ColorMode::ENDLESS};
    static inline engine::ClassState<int> iColorModeLevel{1};
    static inline engine::ClassState<int> SCORE{0};
    static inline engine::ClassState<int> BESTSCORE{0};
    static inline engine::ClassState<bool> bPause{false};
    static inline engine::ClassState<float> widthScreen{6.0f};
    static inline engine::ClassState<int> iMinShowVideoTime{10};
    static inline engine::ClassState<int> iDoubleCnt{3};
    static inline engine::ClassState<float> fVideoRewardTime{0.0f};
    static inline engine::ClassState<bool> bVideoRewardSucc{false};
    static inline engine::ClassState<int> iLevelContinueFailedCnt{0};
    static inline engine::ClassState<int> iDisableVibrate{0};
    static inline engine::ClassState<bool> bFreeSkinLookVideoOverFlag{false};
    static inline engine::ClassState<float> fLastShowFreeSkinDlgTime{0.0f};
    static inline engine::ClassState<std::string> cFreeSkinName{};
    static inline engine::ClassState<ObjRef> freeSkinObj{};

    static constexpr float kGameOverDelay = 2;

    // The snake, the course and the head that the level bar follows.
    engine::Ref<color::Snake> snake;
    engine::Ref<ColorGenerator> generator;
    ObjRef SnakeHead;
    // The colour game's own panels and pictures.
    PanelRef SHOP_CG, FREE_SKIN_CG;
    ObjRef canVibrateImg, noVibrateImg;
    ObjRef snakeHeadObj, snakeFaceObj;
    ObjRef freeSkinWaitObj, freeSkinOverObj, skinParentShowObj;

    ColorMainGameManager();
    ColorMainGameManager(const ColorMainGameManager& other) = default;

    void SetMenu() override;
    void SetGame() override;
    void DoSetGameover() override;
    void addLevel() override;
    float getProcessValue() override;
    void playerWillDie() override;

    // The vibration switch.
    void clickChangeVibrateStatusBtn();
    void updateVibrateInfo();

    // The skin shop and the free skin.
    void clickOpenShopBtn();
    void clickCloseShopBtn();
    void updateSkin();
    bool checkShowFreeSkinPanel();
    void showFreeSkinWaitDlg();
    void clickLookVideoFreeSkinButton();
    void onLookVideoFreeSkinOver();
    void giveFreeSkin();
    void showFreeSkinOverDlg();
    void closeFreeSkinPanel();
    void clickGiveUpFreeSkinButton();
    void clickDoGetFreeSkinButton();

    // The view's half-height that makes it six units wide on a screen of these pixels.
    static float viewHalfHeight(float widthPixels, float heightPixels);
    void adjustCamera() const;

    void awake() override;
    void start() override;
    void onDestroy() override;

protected:
    void onModeFrame() override;
    void onGameOverCleanUp() override;
    void onReliveGranted() override;
    void afterRewardDlg() override;
    void showGameOverMenu() override;
};
