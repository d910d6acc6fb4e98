// The item share of the Royale director: the three waves, the reward bag and the expiry of
// dropped items. Filled in with the bag and the items.
#include "royale/royale_spawn.hpp"

void RoyaleSpawn::generateItemForPlayer() {}
void RoyaleSpawn::generateItem(int) {}
void RoyaleSpawn::generateSplitItem() {}
void RoyaleSpawn::generateItemByPrefab(const ObjectRef&) {}
void RoyaleSpawn::updateCanGenerateItemLocID() {}
glm::vec2 RoyaleSpawn::randomItemPos() const { return {}; }
glm::vec2 RoyaleSpawn::randomItemPosByStone(int) const { return {}; }
glm::vec2 RoyaleSpawn::randomItemPosByGrassland(int) const { return {}; }
glm::vec2 RoyaleSpawn::randomItemPosByOutside(int) const { return {}; }
std::vector<engine::GameObject*> RoyaleSpawn::createRewardBagItem() { return {}; }
void RoyaleSpawn::addRecyleItem(engine::GameObject*) {}
void RoyaleSpawn::checkRecyleItem() {}
