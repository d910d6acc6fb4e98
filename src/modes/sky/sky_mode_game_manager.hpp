// The sky runner's manager: the portrait frame with the sky values, and what the sky game does when
// a game starts, ends and a relive is granted. The course, the snake and the camera read its
// class-wide state every frame and step.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "modes/block/frame/mode_game_manager.hpp"

class SkyModeGameManager : public engine::Behaviour<SkyModeGameManager, ModeGameManager> {
public:
    enum class GameStatus { READY = 0, PLAYING = 1, GAMEOVER = 2 };
    enum class SkyMode { ENDLESS = 0, LEVEL = 1 };

    static inline engine::ClassState<engine::Ref<SkyModeGameManager>> _instance{};
    static inline engine::ClassState<GameStatus> gameStatus{GameStatus::READY};
    static inline engine::ClassState<SkyMode> gameMode{SkyMode::ENDLESS};
    static inline engine::ClassState<int> iModeLevel{1};
    static inline engine::ClassState<int> SCORE{0};
    static inline engine::ClassState<int> BESTSCORE{0};
    static inline engine::ClassState<bool> bPause{false};
    static inline engine::ClassState<int> iMinShowVideoTime{10};
    static inline engine::ClassState<int> iDoubleCnt{3};
    static inline engine::ClassState<float> fVideoRewardTime{0.0f};
    static inline engine::ClassState<bool> bVideoRewardSucc{false};

    static constexpr float kGameOverDelay = 1;

    ObjRef SnakeHead;

    SkyModeGameManager();
    SkyModeGameManager(const SkyModeGameManager& other) = default;

    float getProcessValue() override;
    void playerWillDie() override;
    void calMove() {}

    void awake() override;
    void onDestroy() override;

protected:
    void onGameStart() override;
    void onGameOverCleanUp() override;
    void onReliveGranted() override;
};
