// The bots' spawner and the template of the far-seeing sensor that each classic bot carries.
#include "bots/common_enemy_ai.hpp"
#include "bots/enemy_spawn.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/scene.hpp"
#include "scenes/fight_hud_parts.hpp"
#include "shell/services/skin_config_data.hpp"

namespace scenes::hud {

using namespace engine;

namespace {
// Radius of a classic bot's far sensor, in units at body scale 1 (it grows with the snake). It
// reaches past the root's own detection sphere, so a bot turns from a rock before it gets there;
// much wider and it meets so many segments that contacts slow the whole match down.
constexpr float kRemoteDetectRadius = 1.3f;
}  // namespace

void buildBotSpawner(Scene& scene) {
    GameObject& remote = scene.createTemplate("commonEnemyAIRemoteDetect");
    remote.addComponent<SphereCollider>(kRemoteDetectRadius, true);
    remote.addComponent<CommonEnemyAIRemoteDetect>();

    GameObject& o = scene.create("EnemySpawn");
    EnemySpawn& spawn = o.addComponent<EnemySpawn>();
    spawn.commonEnemyAIRemoteDetectPrefab = Ref<GameObject>(remote);
    if (skinConfigData* skins = skinConfigData::instance->get())
        spawn.defaultSkinPrefab = Ref<GameObject>(skins->getUserPrefab("red"));
}

}  // namespace scenes::hud
