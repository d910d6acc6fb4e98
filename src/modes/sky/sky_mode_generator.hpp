// The sky course ahead of the running snake: an ordered list of segment ids for the game (fixed or
// drawn for a level, drawn by skill and at random for endless play), whose rows are laid a segment
// at a time from pools of objects, one pool per kind. Obstacles near the head are set moving, what
// the head has passed goes back to the pools, and a relive clears the obstacles ahead.
//
// The course list is in sky_mode_generator_course.cpp; placing and pooling in sky_mode_generator.cpp.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "modes/sky/sky_mode_prefab_config.hpp"

#include <array>
#include <map>
#include <vector>

class SkyModeGenerator : public engine::Behaviour<SkyModeGenerator> {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    enum class ObjType { Empty = 0, Ground = 1, Food = 2, Obs = 3, Jump = 4, End = 5 };
    static constexpr int kTypeCount = 6;

    static constexpr int iCreateDis = 30;
    static constexpr int iDestroyDis = 10;
    static constexpr int iMoveDis = 6;
    static constexpr int iReliveClearDis = 20;
    static const std::vector<int> arrSimpleConfig;
    static const std::vector<int> arrAllConfig;
    static const std::vector<int> arrEasyFloorConfig;

    static inline engine::ClassState<engine::Ref<SkyModeGenerator>> _instance{};

    // The template of each kind, set by the scene.
    std::array<ObjRef, kTypeCount> templates;

    std::map<ObjType, std::vector<ObjRef>> dictCacheObj;
    std::map<ObjType, std::vector<ObjRef>> dictShowObj;
    int iXcnt;
    ObjRef snakeHead;
    std::vector<int> arrConfig;
    int iLastInitLine = -1;
    int iLastPrefabIndex = -1;
    std::map<int, std::vector<int>> dictGuanQiaConfig;

    SkyModeGenerator();
    SkyModeGenerator(const SkyModeGenerator& other) = default;

    engine::GameObject* createObj(ObjType type, float x, float y, float z);
    engine::GameObject* createGround(float x, float z);
    engine::GameObject* createEmpty(float x, float z);
    engine::GameObject* createJumpGround(float x, float z);
    engine::GameObject* createFood(float x, float z);
    engine::GameObject* createLevelEndGround(float x, float z);
    engine::GameObject* createObstacle(float x, float z, ObstacleStatus status);
    void recyleObj(ObjType type, engine::GameObject& obj, bool bDel);

    void readyAgain();
    void destoryAllItem();
    void initDefaultGround();
    void checkDetroyObjForRelive();
    int getCurLevelMaxZ() const;
    void setSnakeHead(engine::GameObject* head) { snakeHead = ObjRef(head); }

    // The course list.
    void checkCreateObj();
    void checkAddLevelItem();
    void checkAddEndlessItem();
    void beginInitEndlessItem();
    void addEasyConfig(int count);
    static int getLevelRandLen(int level);
    static int getLevelRandomItem(int level);

    // Objects placed and kept, over every kind; what the pools hold.
    std::size_t placedCount() const;
    std::size_t pooledCount() const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void placeSegment(const SkyModePrefabConfig::Segment& rows);
    void checkBeginMove(float headZ);
    void checkRemoveObj(float headZ);
    float laneX(int j) const;
    float edgeX() const;
};
