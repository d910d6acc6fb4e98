// The block game's manager: the portrait frame with the block values, the climbing speed of level
// and endless play, the level bar, and what the block game does when a game starts, ends and a
// relive is granted.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "modes/block/frame/mode_game_manager.hpp"

class SnakeMovement;
class BlocksManager;
class FoodManager;

class GameController : public engine::Behaviour<GameController, ModeGameManager> {
public:
    enum class GameState { MENU = 0, GAME = 1, GAMEOVER = 2 };
    enum class BlockMode { ENDLESS = 0, LEVEL = 1 };

    static inline engine::ClassState<engine::Ref<GameController>> _instance{};
    static inline engine::ClassState<GameState> gameState{GameState::MENU};
    static inline engine::ClassState<BlockMode> gameMode{BlockMode::ENDLESS};
    static inline engine::ClassState<int> iModeLevel{1};
    static inline engine::ClassState<int> SCORE{0};
    static inline engine::ClassState<int> BESTSCORE{0};
    static inline engine::ClassState<int> BODYPART_COUNT{0};
    static inline engine::ClassState<bool> bPause{false};
    static inline engine::ClassState<int> iAddLenByVideo{100};
    static inline engine::ClassState<int> iMinShowVideoTime{10};
    static inline engine::ClassState<int> iDoubleCnt{3};
    static inline engine::ClassState<float> fVideoRewardTime{0.0f};
    static inline engine::ClassState<bool> bVideoRewardSucc{false};

    static constexpr float kBaseSpeed = 3;
    static constexpr float kMaxSpeed = 9;

    engine::Ref<SnakeMovement> SM;
    engine::Ref<BlocksManager> BM;
    engine::Ref<FoodManager> FM;

    GameController();
    GameController(const GameController& other) = default;

    static float getLevelSpeed(int iLevel);
    float getEndlessSpeed() const;
    void updateSpeed();
    float getProcessValue() override;
    void playerWillDie() override;

    void awake() override;
    void start() override;
    void onDestroy() override;

protected:
    void onGameStart() override;
    void onModeFrame() override;
    void onGameOverCleanUp() override;
    void onReliveGranted() override;
};
