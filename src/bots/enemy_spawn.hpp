// Makes the bots of the "fight" scene: the first set shortly after the scene starts, a top-up of
// one bot a second in classic and limit play, and the Royale field in quick batches. Each bot is a
// random skin's snake with a brain and its detectors, a random length and a numbered name.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <glm/glm.hpp>

class EnemySpawn : public engine::Behaviour<EnemySpawn> {
public:
    static inline engine::ClassState<engine::Ref<EnemySpawn>> _instance{};
    // Numbers the bots' names over the whole run of the app.
    static inline engine::ClassState<int> i{0};

    // Detector and fallback templates, scene content.
    engine::Ref<engine::GameObject> bigCircleDetectPrefab;
    engine::Ref<engine::GameObject> remoteDetectItemPrefab;
    engine::Ref<engine::GameObject> commonEnemyAIRemoteDetectPrefab;
    engine::Ref<engine::GameObject> defaultSkinPrefab;

    // Radius of a bot root's detection sphere, by brain.
    static constexpr float kCommonDetectRadius = 0.8f;
    static constexpr float kRoyaleDetectRadius = 0.65f;

    void awake() override;
    void start() override;

    void delayCheckCreateEnemy();
    void generate_comm_init_enemy(int iEnemyNum, bool bRoyaleFlag);
    void generate_royale_init_enemy();
    void delay_create_royale_enemy();
    void checkAddEnemy();
    // The new bot's root, or none when it could not be made.
    engine::GameObject* add_a_enemy(bool bInit, bool bRoyaleFlag);
    void del_a_enemy(engine::GameObject& enemyAll);
    glm::vec2 getNoCollidePlayerPos() const;
};
