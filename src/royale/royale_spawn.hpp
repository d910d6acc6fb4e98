// The director of one Royale match: it lays out the round map (final centre, grass, stones), runs
// the match clock through its seventeen states, closes the danger zone in four turns and hurts the
// snakes outside it, scatters the item waves and expires dropped items, keeps the minimap, and ends
// the match when one snake is left. The zone values are class-wide so that bots can read them.
#pragma once

#include "config/game_config.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <glm/glm.hpp>

#include <utility>
#include <vector>

class RoyaleSpawn : public engine::Behaviour<RoyaleSpawn> {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // The match clock's states, entered once each and in this order.
    enum ProcessState : int {
        Defalut = 0,
        GameBegin = 1,
        GenItem1 = 2,
        MenitonPoision1 = 3,
        BeginPoision1 = 4,
        EndPoision1 = 5,
        GenItem2 = 6,
        MentionPoision2 = 7,
        BeginPoision2 = 8,
        EndPoision2 = 9,
        MentionPoision3 = 10,
        BeginPoision3 = 11,
        EndPoision3 = 12,
        MentionPoision4 = 13,
        BeginPoision4 = 14,
        EndPoision4 = 15,
        Timeout = 16,
    };

    // A dropped item and the game-clock time it was dropped at. Kept as a list in drop order, so
    // that the expiry pass never walks in pointer order.
    struct RecycledItem {
        ObjectRef item;
        float dropTime = 0;
    };

    static inline engine::ClassState<engine::Ref<RoyaleSpawn>> _instance{};

    // --- Layout ---
    static inline engine::ClassState<int> iMaxGrasslandNum{12};
    static inline engine::ClassState<int> iMaxStoneNum{8};

    // --- Item waves ---
    static inline engine::ClassState<int> iItemTurnGenNum{GameConfig::pveRoyaleEnemyNum / 2};
    static inline engine::ClassState<int> iItemDefaultForPlayerGenNum{2};
    static inline engine::ClassState<int> iRepeatItemInGrassland{4};
    static inline engine::ClassState<int> iRepeatItemInStone{2};
    static inline engine::ClassState<int> iTurnSplitNum{2};

    std::vector<int> arrStoneLocId;
    std::vector<int> arrGrasslandLocId;
    int iPlayerBornLocid = 0;
    int iFinalAliveLocid = 0;

    // Templates and scene objects, set by the scene builder.
    ObjectRef grasslandPrefab, stonePrefab;
    ObjectRef firePrefab, bombPrefab, telescopePrefab, batPrefab;
    std::vector<ObjectRef> arrGrasslandObj;
    ObjectRef playerInMiniMapObj;
    ObjectRef poisonAreaObj;
    ObjectRef runPoisionCircleSprite;
    ObjectRef targetPoisionCircleSprite;

    // --- Danger zone ---
    static inline engine::ClassState<int> iPoisonMaxTurn{4};
    static inline engine::ClassState<int> iPoisonSpreadInterval{15};
    static inline engine::ClassState<float> fDefaultPoisonRadius{GameConfig::fDefaultPoisonRadius};
    static inline engine::ClassState<float> fBeginSpreadTime{0.0f};
    static inline engine::ClassState<float> fTarPoisonRadius{GameConfig::fDefaultPoisonRadius};
    static inline engine::ClassState<glm::vec2> vTarPoisonCenter{0.0f, 0.0f};
    static inline engine::ClassState<float> fLastPoisonRadius{GameConfig::fDefaultPoisonRadius};
    static inline engine::ClassState<glm::vec2> vLastPoisonCenter{0.0f, 0.0f};
    static inline engine::ClassState<float> fNowPoisonRadius{GameConfig::fDefaultPoisonRadius};
    static inline engine::ClassState<glm::vec2> vNowPoisonCenter{0.0f, 0.0f};
    static inline engine::ClassState<int> iPoisonTurn{0};

    glm::vec3 vDefaultPoisonAreaObjScale{32, 32, 32};
    glm::vec3 vDefaultRunPoisionCircleSpriteScale{1.6f, 1.6f, 1.6f};
    glm::vec3 vDefaultTargetPoisionCircleSpriteScale{1.6f, 1.6f, 1.6f};
    // Centres of the four target circles, turn k at index k - 1.
    std::vector<glm::vec2> arrCenterPath;
    // World units to minimap units.
    static inline engine::ClassState<float> fUiToSceneIndex{5.0f};
    float fProcessTime = 0;
    float fLastSubHpTime = 0;
    int pState = Defalut;
    static inline engine::ClassState<std::vector<int>> arrCanItemLocId{};
    static inline engine::ClassState<std::vector<int>> arrNoStoneLocId{};
    float fStartTime = 0;
    static inline engine::ClassState<float> fHardRate{1.0f};
    static inline engine::ClassState<int> iItemOverdueTime{10};
    static inline engine::ClassState<std::vector<RecycledItem>> dicRecyleItem{};

    // --- Lifecycle (royale_spawn.cpp) ---
    void awake() override;
    void start() override;
    void fixedUpdate() override;

    // --- Timeline, zone, minimap, end and rank (royale_spawn.cpp, royale_spawn_zone.cpp) ---
    void checkProcessState();
    void mentionPoision(int iTurn);
    void beginPoision(int iTurn);
    void endPoision(int iTurn);
    void updatePoisonScene();
    void updateMiniMapPoison();
    void updatePlayerInMiniMap();
    void checkPoisonSubHp();
    void checkGameOver();
    // The four centres closing onto vCenter over iTurn turns, or an empty list when none fits.
    static std::vector<glm::vec2> getValidPathArray(glm::vec2 vCenter, int iTurn);
    static bool inSafeAreaPos(const glm::vec3& vPos);
    static bool inSafeAreaObj(const engine::GameObject* oHeadAll);
    bool inMentionPoison() const;
    bool inBeginPoision() const;
    static int getCurResponsePlayerRate();
    int getRoyaleRankByGameover() const;
    static void initHardRate();

    // --- Layout (royale_spawn_layout.cpp) ---
    void generate_alive_center();
    void generate_grassland();
    void generate_stone();
    bool isStoneLocId(int iLocId) const;
    bool isGrasslandLocId(int iLocId) const;
    void updateCanGenerateFoodLocID();
    glm::vec2 getRandomTargetPosExcludeStone();
    glm::vec2 getRandomTargetPosExcludeStoneAndPlayer() const;
    glm::vec2 getRandomTargetInGrasslandForPlayer();
    void beginAllGrasslandTransparent();

    // --- Items (royale_spawn_items.cpp) ---
    void generateItemForPlayer();
    void generateItem(int iTurn);
    void generateSplitItem();
    void generateItemByPrefab(const ObjectRef& itemPrefab);
    void updateCanGenerateItemLocID();
    glm::vec2 randomItemPos() const;
    glm::vec2 randomItemPosByStone(int iLocId) const;
    glm::vec2 randomItemPosByGrassland(int iLocId) const;
    glm::vec2 randomItemPosByOutside(int iLocId) const;
    std::vector<engine::GameObject*> createRewardBagItem();
    void addRecyleItem(engine::GameObject* item);
    void checkRecyleItem();
};
