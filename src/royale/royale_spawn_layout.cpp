// The Royale map's layout: the final centre of the zone, the grass patches and the stones, all on
// the location grid, and the spawn points of food, bots and the player that keep clear of stones.
#include "royale/royale_spawn.hpp"

#include "engine/core/random.hpp"
#include "royale/grassland.hpp"

#include <algorithm>

namespace {

const std::vector<int>& grid() { return GameConfig::arrAllRoyaleLocId.get(); }

template <class T>
const T& pick(const std::vector<T>& list) {
    return list[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(list.size())))];
}

// Takes a random entry out of the list.
int takeRandom(std::vector<int>& list) {
    const int k = engine::Random::range(0, static_cast<int>(list.size()));
    const int id = list[static_cast<std::size_t>(k)];
    list.erase(list.begin() + k);
    return id;
}

bool contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A random point of the grid cell around the location.
glm::vec2 inCell(int iLocId) {
    const glm::vec2 p = GameConfig::getLocVector(iLocId);
    const float u = engine::Random::range(-0.5f, 0.5f);
    const float v = engine::Random::range(-0.5f, 0.5f);
    return {p.x + u * GameConfig::fDistanceLocId, p.y + v * GameConfig::fDistanceLocId};
}

// Clones a map piece at its grid point, sometimes bigger; the piece keeps the point as centre.
engine::GameObject* placePiece(const engine::Ref<engine::GameObject>& prefab, int iLocId, int chanceOf100,
                               float grow) {
    const bool bigger = engine::Random::range(0, 100) < chanceOf100;
    if (!prefab) return nullptr;
    const glm::vec2 p = GameConfig::getLocVector(iLocId);
    engine::GameObject& piece = engine::instantiate(*prefab, {p.x, p.y, 0}, glm::quat(1, 0, 0, 0));
    if (bigger) piece.transform().setLocalScale(piece.transform().localScale() * grow);
    return &piece;
}

}  // namespace

void RoyaleSpawn::generate_alive_center() {
    if (grid().empty()) return;
    iFinalAliveLocid = pick(grid());
}

void RoyaleSpawn::generate_grassland() {
    std::vector<int> candidates;
    for (int id : grid())
        if (id != iFinalAliveLocid && !isStoneLocId(id)) candidates.push_back(id);
    for (int n = 0; n < iMaxGrasslandNum && !candidates.empty(); ++n) {
        const int id = takeRandom(candidates);
        arrGrasslandLocId.push_back(id);
        if (engine::GameObject* patch = placePiece(grasslandPrefab, id, 50, 2.0f))
            arrGrasslandObj.emplace_back(patch);
    }
}

void RoyaleSpawn::generate_stone() {
    std::vector<int> candidates;
    for (int id : grid())
        if (id != iFinalAliveLocid && !isGrasslandLocId(id)) candidates.push_back(id);
    for (int n = 0; n < iMaxStoneNum && !candidates.empty(); ++n) {
        const int id = takeRandom(candidates);
        arrStoneLocId.push_back(id);
        placePiece(stonePrefab, id, 30, 1.5f);
    }
}

bool RoyaleSpawn::isStoneLocId(int iLocId) const { return contains(arrStoneLocId, iLocId); }

bool RoyaleSpawn::isGrasslandLocId(int iLocId) const { return contains(arrGrasslandLocId, iLocId); }

void RoyaleSpawn::updateCanGenerateFoodLocID() {
    std::vector<int>& ids = arrNoStoneLocId;
    ids.clear();
    for (int id : grid()) {
        const glm::vec2 p = GameConfig::getLocVector(id);
        if (inSafeAreaPos({p.x, p.y, 0}) && !isStoneLocId(id)) ids.push_back(id);
    }
}

glm::vec2 RoyaleSpawn::getRandomTargetPosExcludeStone() {
    std::vector<int>& ids = arrNoStoneLocId;
    if (ids.empty()) ids = grid();
    if (ids.empty()) return {0, 0};
    return inCell(pick(ids));
}

glm::vec2 RoyaleSpawn::getRandomTargetPosExcludeStoneAndPlayer() const {
    std::vector<int> ids = arrNoStoneLocId->empty() ? grid() : arrNoStoneLocId.get();
    if (ids.size() > 1) {
        // Keep bots off the player's birth grass while there is anywhere else to put them.
        const auto born = std::find(ids.begin(), ids.end(), iPlayerBornLocid);
        if (born != ids.end()) ids.erase(born);
    }
    if (ids.empty()) return {0, 0};
    return inCell(pick(ids));
}

glm::vec2 RoyaleSpawn::getRandomTargetInGrasslandForPlayer() {
    const std::vector<int>& from = arrGrasslandLocId.empty() ? grid() : arrGrasslandLocId;
    if (from.empty()) return {0, 0};
    iPlayerBornLocid = pick(from);
    return GameConfig::getLocVector(iPlayerBornLocid);
}

void RoyaleSpawn::beginAllGrasslandTransparent() {
    for (const auto& ref : arrGrasslandObj)
        if (engine::GameObject* patch = ref.get())
            if (auto* grass = patch->getComponent<Grassland>()) grass->useTelescope();
}
