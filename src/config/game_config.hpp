// The game's configuration: mode numbers and the tuning values of the arena that every part reads
// directly, the relive limits that the server may replace, the Royale location grid, and the name
// tables for bots and new players. Everything is class-wide; a scene may also carry the component,
// which registers itself and builds the grid when it is made.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

class GameConfig : public engine::Behaviour<GameConfig> {
public:
    // Mode numbers; a mode number also indexes the relive limits, the first-play flags and the
    // score history.
    static constexpr int classicMode = 0;
    static constexpr int limitMode = 1;
    static constexpr int pvpFreeMode = 2;
    static constexpr int pveRoyaleMode = 3;
    static constexpr int pvpRoyaleMode = 4;
    static constexpr int pveBlockMode = 5;
    static constexpr int pveColorMode = 6;
    static constexpr int pveSkyMode = 7;
    static constexpr int mergeMode = 8;

    // Arena tuning. Floats are single precision; times are seconds of game time.
    static constexpr float speed = 1.5f;
    static constexpr float runSpeed = 2 * speed;
    static constexpr int classicEnemyNum = 13;
    static constexpr int limitEnemyNum = 13;
    static constexpr int pveRoyaleEnemyNum = 29;
    static constexpr float limitModeTime = 300;
    static constexpr float runBloodInterval = 0.5f;
    static constexpr float runBloodIntervalForRoyale = 2;
    static constexpr int pveNormalFoodNum = 150;
    static constexpr int pveMaxFoodNum = 300;
    static constexpr int pvpNormalFoodNum = 75;
    static constexpr int pvpMaxFoodNum = 200;
    static constexpr int pveRoyaleNormalFoodNum = 400;
    static constexpr int pveRoyaleMaxFoodNum = 600;
    static constexpr float minX = -10.24f;
    static constexpr float maxX = 10.24f;
    static constexpr float minY = -10.24f;
    static constexpr float maxY = 10.24f;
    static constexpr float minBodyDistance = 0.15f;
    static constexpr float fMoveBodyClock = 0.05f;
    // Path points between two segments: worked out in float, where 0.15 / 0.075 is 2.
    static constexpr int iBodyPathDis = static_cast<int>(minBodyDistance / (fMoveBodyClock * speed));
    static constexpr float fChangeDirectionRate = 1.5f;
    static constexpr int defaultBodyLen = 18;
    static constexpr int playerPveInitBodyLen = 2 * defaultBodyLen;
    // The longest snake the rules make anything of: its body scale has stopped growing there. A
    // length the server sends beyond it is cut to it.
    static constexpr int maxBodyLen = 100000;
    static constexpr float protectTime = 5;
    static constexpr float fForceMoveDistance = 2 * runSpeed;
    static constexpr int maxBagItem = 30;
    static constexpr int maxReliveCountdownTime = 5;
    static constexpr int iGiveupReliveCnt = 10000;
    static constexpr float fDistanceLocId = 3.5f;
    static constexpr int iAddIndex = 100;
    static constexpr int iMulIndex = 1000;
    // The radius of the Royale map and the danger zone's first circle; the Royale timeline takes it
    // over as its own.
    static constexpr float fDefaultPoisonRadius = 20.48f;

    // Comment thresholds; the server's newcomer advert string may set them.
    static inline engine::ClassState<int> canCommentMinGameCnt{3};
    static inline engine::ClassState<int> iMinCommentClassicModeLength{10000};
    static inline engine::ClassState<int> iMinCommentPveRoyaleModeRank{1};

    static inline engine::ClassState<bool> bShowLoginInfo{false};
    static inline engine::ClassState<bool> bTestAIPlayer{false};
    // The game-server account's password, six digits. A setting; never logged or shown.
    static inline engine::ClassState<std::string> defaultPasswd{"135790"};

    // Largest number of relives in one game, by mode. Mode 8 has no entry and never relives.
    static inline engine::ClassState<std::map<int, int>> dicMaxReliveCntConfig{
        std::map<int, int>{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}};
    // Royale location ids, empty until the first configuration component is made.
    static inline engine::ClassState<std::vector<int>> arrAllRoyaleLocId{};

    static const std::vector<std::string>& EnemyNameList();
    static const std::vector<std::string>& defaultEnglishUserName();
    static const std::vector<std::string>& defaultArabicUserName();
    static const std::vector<std::string>& defaultChineseUserName();

    static inline engine::ClassState<engine::Ref<GameConfig>> _instance{};

    void awake() override;

    // The registered instance; a bare one, on no object and so without a grid, when there is none.
    static GameConfig& GetInstance();
    static void checkInitAllRoyaleLocId();
    // The map position of a grid location; (0, 0) and a log line for an id off the grid.
    static glm::vec2 getLocVector(int iLocId);
    static glm::vec2 get_random_pos();
    static int ramdon_comm_enemy_body_len();
    static int ramdon_royale_enemy_body_len();
    static bool haveReliveChance(int iMode, int iCnt);
    // The server's relive limits: eight whole numbers separated by "|", for modes 0 to 7.
    static void serverInitReliveConfig(const std::string& cData);
    static bool isChineseLanguage();
    static bool isArabicLanguage();
    static std::string getRandDefaultUserName();
    static std::string getRandEnemyName();

private:
    static inline engine::ClassState<std::shared_ptr<GameConfig>> bare_{};
};
