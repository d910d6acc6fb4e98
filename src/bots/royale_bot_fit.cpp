/*
 * Turns a snake root into a Royale bot by adding what RoyaleEnemyAI works with. The detector
 * templates belong to the live EnemySpawn, so without one the snake gets bag, brain and sphere
 * radius but no detectors.
 */
#include "bots/royale_bot_fit.hpp"

#include "bots/enemy_spawn.hpp"
#include "bots/royale_enemy_ai.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "royale/items/bag.hpp"

using engine::GameObject;

namespace bots {

namespace {
void attach(const engine::Ref<GameObject>& prefab, GameObject& root) {
    GameObject* templ = prefab.get();
    if (!templ) return;
    GameObject& d = engine::instantiate(*templ, root.transform().position(), glm::quat(1, 0, 0, 0));
    // The detectors look for the brain on their direct parent, so they must hang right under the
    // root.
    d.setParent(&root);
    d.transform().setLocalPosition({0, 0, 0});
}
}  // namespace

void fitRoyaleBot(GameObject& root) {
    // The bag goes on the head because the brain looks for it there.
    if (GameObject* h = root.find("head"); h && !h->getComponent<Bag>()) h->addComponent<Bag>();
    if (!root.getComponent<RoyaleEnemyAI>()) root.addComponent<RoyaleEnemyAI>();
    if (EnemySpawn* spawner = EnemySpawn::_instance->get()) {
        attach(spawner->bigCircleDetectPrefab, root);
        attach(spawner->remoteDetectItemPrefab, root);
    }
    if (auto* sphere = root.getComponent<engine::SphereCollider>())
        sphere->setRadius(EnemySpawn::kRoyaleDetectRadius);
}

}  // namespace bots
