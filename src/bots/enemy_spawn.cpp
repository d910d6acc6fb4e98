#include "bots/enemy_spawn.hpp"

#pragma GCC diagnostic ignored "-Wunused-parameter"

void EnemySpawn::awake() { _instance = engine::Ref<EnemySpawn>(this); }
void EnemySpawn::start() {}
void EnemySpawn::delayCheckCreateEnemy() {}
void EnemySpawn::generate_comm_init_enemy(int iEnemyNum, bool bRoyaleFlag) {}
void EnemySpawn::generate_royale_init_enemy() {}
void EnemySpawn::delay_create_royale_enemy() {}
void EnemySpawn::checkAddEnemy() {}
engine::GameObject* EnemySpawn::add_a_enemy(bool bInit, bool bRoyaleFlag) { return nullptr; }
void EnemySpawn::del_a_enemy(engine::GameObject& enemyAll) {}
glm::vec2 EnemySpawn::getNoCollidePlayerPos() const { return {0, 0}; }
