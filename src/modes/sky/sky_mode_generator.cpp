/*
 * Places the sky course row by row and recycles what the head has left behind. createObj takes an
 * object from the pool of its kind or clones the template, and lists it in dictShowObj; recyleObj
 * switches it off and returns it to dictCacheObj. update lays new rows while a game is PLAYING,
 * then sets near obstacles moving and collects passed objects, all by the head's z. readyAgain has
 * to run before a new course, as it empties the segment list and puts the row and segment counters
 * back to -1.
 */
#include "modes/sky/sky_mode_generator.hpp"

#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"
#include "modes/sky/sky_mode_game_config.hpp"
#include "modes/sky/sky_mode_game_manager.hpp"
#include "modes/sky/sky_mode_obstacle_control.hpp"
#include "modes/sky/sky_tags.hpp"

#include <algorithm>

namespace {

using ObjType = SkyModeGenerator::ObjType;

// Clearing and recycling loop over this list, and the constructor makes the map entries from it,
// so a kind left out could not be placed.
constexpr ObjType kTypes[] = {ObjType::Empty, ObjType::Ground, ObjType::Food,
                              ObjType::Obs,   ObjType::Jump,   ObjType::End};

constexpr float kFlatY = -0.05f;
constexpr float kRaisedY = 0.25f;
constexpr float kSunkenY = -0.25f;

// Rows of the field the menu stands on, behind and ahead of the snake.
constexpr int kMenuGroundFirstRow = -3;
constexpr int kMenuGroundLastRow = 39;

const char* typeName(ObjType t) {
    switch (t) {
        case ObjType::Empty: return "Empty";
        case ObjType::Ground: return "Ground";
        case ObjType::Food: return "Food";
        case ObjType::Obs: return "Obs";
        case ObjType::Jump: return "Jump";
        case ObjType::End: return "End";
    }
    return "?";
}

}  // namespace

const std::vector<int> SkyModeGenerator::arrSimpleConfig{2, 13, 14, 26};
const std::vector<int> SkyModeGenerator::arrAllConfig{2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                      15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
const std::vector<int> SkyModeGenerator::arrEasyFloorConfig{3, 4, 5, 6, 7, 18, 19};

SkyModeGenerator::SkyModeGenerator() : iXcnt(SkyModeGameConfig::iXcnt) {
    for (ObjType t : kTypes) {
        // Indexing alone creates the empty list, which createObj needs, since it looks up with
        // find and refuses a kind without an entry.
        dictCacheObj[t];
        dictShowObj[t];
    }
    // Levels with an entry here play just this list, so it has to carry its own end segment.
    dictGuanQiaConfig[1] = {2, 13, SkyModePrefabConfig::iLevelEndIndex};
    dictGuanQiaConfig[2] = {14, 26, SkyModePrefabConfig::iLevelEndIndex};
}

void SkyModeGenerator::awake() { _instance = engine::Ref<SkyModeGenerator>(this); }

void SkyModeGenerator::onDestroy() {
    // Cleared only while it still points here, so a successor that has already registered is kept.
    if (_instance->get() == this) _instance = engine::Ref<SkyModeGenerator>();
}

void SkyModeGenerator::start() { readyAgain(); }

// Lanes one unit apart about x = 0; the edge holes lie one lane beyond the outer ones.
float SkyModeGenerator::laneX(int j) const {
    // With 5 lanes, j from 0 to 4 gives x from -2 to 2, and edgeX gives 3.
    return static_cast<float>(j) - static_cast<float>(iXcnt) / 2 + 0.5f;
}

float SkyModeGenerator::edgeX() const { return static_cast<float>(iXcnt) / 2 + 0.5f; }

// Placing and pooling

engine::GameObject* SkyModeGenerator::createObj(ObjType type, float x, float y, float z) {
    const auto pool = dictCacheObj.find(type);
    const auto shown = dictShowObj.find(type);
    if (pool == dictCacheObj.end() || shown == dictShowObj.end()) {
        engine::Log::errorf("输入参数type错误: {}", typeName(type));
        return nullptr;
    }
    engine::GameObject* obj = nullptr;
    std::vector<ObjRef>& cache = pool->second;
    // Handles whose object is gone are dropped on the way to the first live one.
    while (!obj && !cache.empty()) {
        obj = cache.front().get();
        cache.erase(cache.begin());
    }
    if (obj) {
        obj->transform().setPosition({x, y, z});
        obj->transform().snap();
    } else {
        const engine::GameObject* original = templates[static_cast<std::size_t>(type)].get();
        // A kind without a template places nothing, so callers must take a null result.
        if (!original) return nullptr;
        obj = &engine::instantiate(*original, {x, y, z}, glm::quat(1, 0, 0, 0), &gameObject());
    }
    obj->setActive(true);
    shown->second.emplace_back(*obj);
    return obj;
}

engine::GameObject* SkyModeGenerator::createGround(float x, float z) {
    return createObj(ObjType::Ground, x, kFlatY, z);
}
engine::GameObject* SkyModeGenerator::createEmpty(float x, float z) {
    return createObj(ObjType::Empty, x, kFlatY, z);
}
engine::GameObject* SkyModeGenerator::createJumpGround(float x, float z) {
    return createObj(ObjType::Jump, x, kFlatY, z);
}
engine::GameObject* SkyModeGenerator::createFood(float x, float z) {
    return createObj(ObjType::Food, x, kRaisedY, z);
}
engine::GameObject* SkyModeGenerator::createLevelEndGround(float x, float z) {
    return createObj(ObjType::End, x, kFlatY, z);
}

engine::GameObject* SkyModeGenerator::createObstacle(float x, float z, ObstacleStatus status) {
    // Up starts below the floor, the other statuses above it.
    const float y = status == ObstacleStatus::Up ? kSunkenY : kRaisedY;
    engine::GameObject* obj = createObj(ObjType::Obs, x, y, z);
    if (!obj) return nullptr;
    if (auto* control = obj->getComponent<SkyModeObstacleControl>()) {
        control->clearStatus();
        control->setStatus(status);
        // LoopAllLine moves from the moment it is placed; the others wait until checkBeginMove
        // finds them near the head.
        if (status == ObstacleStatus::LoopAllLine) control->beginMove();
    }
    return obj;
}

void SkyModeGenerator::recyleObj(ObjType type, engine::GameObject& obj, bool bDel) {
    // Pass bDel false while walking the shown list: erasing here would invalidate the caller's
    // loop, so the caller drops the entry itself.
    if (bDel) {
        std::vector<ObjRef>& shown = dictShowObj[type];
        std::erase_if(shown, [&obj](const ObjRef& r) { return r.get() == &obj; });
    }
    if (type == ObjType::Obs)
        if (auto* control = obj.getComponent<SkyModeObstacleControl>()) control->clearStatus();
    obj.setActive(false);
    dictCacheObj[type].emplace_back(obj);
}

void SkyModeGenerator::destoryAllItem() {
    // Everything placed goes back to its pool, so nothing piles up from one game to the next.
    for (ObjType t : kTypes) {
        // The list is moved out first, so recyleObj has nothing to erase from it; the clear is
        // needed because a moved-from vector has no guaranteed contents.
        std::vector<ObjRef> shown = std::move(dictShowObj[t]);
        dictShowObj[t].clear();
        for (const ObjRef& r : shown)
            if (engine::GameObject* o = r.get()) recyleObj(t, *o, false);
    }
}

void SkyModeGenerator::initDefaultGround() {
    // Rows -3 to 39 in 5 lanes make 215 ground pieces; iLastInitLine is not touched, so the course
    // itself still begins at row 0.
    for (int z = kMenuGroundFirstRow; z <= kMenuGroundLastRow; ++z)
        for (int j = 0; j < iXcnt; ++j) createGround(laneX(j), static_cast<float>(z));
}

void SkyModeGenerator::readyAgain() {
    destoryAllItem();
    initDefaultGround();
    arrConfig.clear();
    iLastInitLine = -1;
    iLastPrefabIndex = -1;
}

void SkyModeGenerator::placeSegment(const SkyModePrefabConfig::Segment& rows) {
    // Rows are laid from last to first, so the last row of a segment is the one the snake meets
    // first. With iLastInitLine at -1 it lands at z 0.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        iLastInitLine += 1;
        const auto z = static_cast<float>(iLastInitLine);
        createEmpty(-edgeX(), z);
        createEmpty(edgeX(), z);
        for (int j = 0; j < iXcnt && j < static_cast<int>(row->size()); ++j) {
            const float x = laneX(j);
            const PT cell = (*row)[static_cast<std::size_t>(j)];
            if (cell == PT::Empty) {
                createEmpty(x, z);
            } else if (cell == PT::Ground) {
                createGround(x, z);
            } else if (cell == PT::Food) {
                // Food and obstacle cells place two objects, the item and the ground piece that
                // fills the lane.
                createFood(x, z);
                createGround(x, z);
            } else if (SkyModePrefabConfig::isObstacle(cell)) {
                createObstacle(x, z, SkyModePrefabConfig::statusOf(cell));
                createGround(x, z);
            } else if (cell == PT::Jump) {
                createJumpGround(x, z);
            } else if (cell == PT::End) {
                createLevelEndGround(x, z);
            }
        }
    }
}

// Each frame

void SkyModeGenerator::update() {
    const engine::GameObject* head = snakeHead.get();
    if (!head) return;
    const float headZ = head->transform().position().z;
    // Only laying waits for PLAYING; obstacles near the head are set moving and passed objects
    // recycled in the other states too.
    if (SkyModeGameManager::gameStatus == SkyModeGameManager::GameStatus::PLAYING) checkCreateObj();
    checkBeginMove(headZ);
    checkRemoveObj(headZ);
}

void SkyModeGenerator::checkBeginMove(float headZ) {
    for (const ObjRef& r : dictShowObj[ObjType::Obs]) {
        engine::GameObject* o = r.get();
        // A head at z 10 wakes obstacles up to z 16, including those behind it. This runs each
        // frame, so beginMove is called again on the same obstacle.
        if (!o || !o->activeSelf() || o->transform().position().z > headZ + static_cast<float>(iMoveDis))
            continue;
        if (auto* control = o->getComponent<SkyModeObstacleControl>()) control->beginMove();
    }
}

void SkyModeGenerator::checkRemoveObj(float headZ) {
    for (ObjType t : kTypes) {
        std::vector<ObjRef>& shown = dictShowObj[t];
        std::vector<engine::GameObject*> gone;
        for (const ObjRef& r : shown) {
            engine::GameObject* o = r.get();
            if (!o || !o->activeSelf()) continue;
            // With the head at z 25, objects at z 15 or less go back.
            if (o->transform().position().z <= headZ - static_cast<float>(iDestroyDis)) {
                recyleObj(t, *o, false);
                gone.push_back(o);
            }
        }
        if (gone.empty()) continue;
        // Entries leave the list only after the walk above, in one pass that also drops handles
        // whose object is gone.
        std::erase_if(shown, [&gone](const ObjRef& r) {
            const engine::GameObject* o = r.get();
            return !o || std::find(gone.begin(), gone.end(), o) != gone.end();
        });
    }
}

void SkyModeGenerator::checkDetroyObjForRelive() {
    const engine::GameObject* head = snakeHead.get();
    if (!head) return;
    const float headZ = head->transform().position().z;
    std::vector<ObjRef>& shown = dictShowObj[ObjType::Obs];
    std::vector<engine::GameObject*> gone;
    for (const ObjRef& r : shown) {
        engine::GameObject* o = r.get();
        if (!o || !o->activeSelf() || !o->compareTag(sky_tags::kObstacle)) continue;
        // There is no lower bound, so tagged obstacles behind the head go too, while ground and
        // food stay. With the head at z 40 they are cleared up to z 60.
        if (o->transform().position().z <= headZ + static_cast<float>(iReliveClearDis)) {
            recyleObj(ObjType::Obs, *o, false);
            gone.push_back(o);
        }
    }
    std::erase_if(shown, [&gone](const ObjRef& r) {
        return std::find(gone.begin(), gone.end(), r.get()) != gone.end();
    });
}

std::size_t SkyModeGenerator::placedCount() const {
    std::size_t n = 0;
    for (const auto& [type, list] : dictShowObj) n += list.size();
    return n;
}

std::size_t SkyModeGenerator::pooledCount() const {
    std::size_t n = 0;
    for (const auto& [type, list] : dictCacheObj) n += list.size();
    return n;
}
