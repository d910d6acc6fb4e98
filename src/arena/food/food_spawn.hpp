// The food of the "fight" scene: the fruit laid out in timed waves at the start and moved
// elsewhere when eaten, the food a running snake leaves behind, the snack looks of a dead snake's
// remains, and the magnet pull that draws food to a snake's head.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class FoodSpawn : public engine::Behaviour<FoodSpawn> {
public:
    engine::Ref<engine::GameObject> midFoodPrefab;      // dropped food
    engine::Ref<engine::GameObject> shuiguoFoodPrefab;  // fruit
    std::vector<std::string> arrMidFood;                // looks of dropped food
    std::vector<std::string> arrShuiGuoFood;            // looks of fruit
    std::vector<std::string> arrLingShiFood;            // snack looks of dead segments
    std::vector<engine::Ref<engine::GameObject>> foodAlllist;
    int iOnceInitFoodNum = 0;

    static inline engine::ClassState<engine::Ref<FoodSpawn>> _instance{};
    static inline engine::ClassState<int> iFoodId{0};
    static inline engine::ClassState<std::map<int, float>> mpFoodEndTime{};
    static inline engine::ClassState<std::map<int, engine::Ref<engine::GameObject>>> mpFoodTargetObj{};
    static inline engine::ClassState<std::map<int, engine::Ref<engine::GameObject>>> mpFoodOriginObj{};
    static constexpr int iDelayInitTurn = 20;
    static constexpr float fDieBody2LingShiRate = 0.6f;
    static constexpr float maxPullSpeed = 18;

    void generate_init_food();
    glm::vec2 get_random_pos() const;
    void foodFindAnotherPos(engine::GameObject& food);
    void destroyFood(engine::GameObject& food);
    void create_food_pos(engine::GameObject* segment, int bodySpriteIndex);
    std::string get_random_lingshi_sprite() const;

    static void add_move_food(engine::GameObject& food, engine::GameObject& targetObj, float endTime);
    static void remove_move_food(engine::GameObject* food);
    static void remove_move_id(int id);
    static bool isPull(int id);

    // The normal food count of the current mode.
    static int normalFoodNum();

    void start() override;
    void fixedUpdate() override;

private:
    void pullStep();
    std::vector<int> pullIds_;  // the walk's copy of the registered ids, kept to spare allocations
};
