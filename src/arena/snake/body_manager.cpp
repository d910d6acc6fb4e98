/*
 * Turns a length into a chain of segments and draws that chain along the path the head has taken.
 * A change of length is just a number until check_update_body makes or destroys segments at the
 * tail. A physics step then puts the head's pose at the front of arrPath and places segment j on
 * the sample that pathIndex names. A repeating timer fits the scale to the length, which also
 * widens the spacing behind segment 120. The head must stay element 0 of bodyList, as set in
 * awake, because the code reads bodyList.back() without testing for an empty list.
 */
#include "arena/snake/body_manager.hpp"

#include "arena/food/food_spawn.hpp"
#include "arena/food/pull_food.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/snake/all_body_manager.hpp"
#include "arena/snake/body.hpp"
#include "arena/snake/head.hpp"
#include "arena/snake/input_mgr.hpp"
#include "arena/tags.hpp"
#include "config/game_config.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "shell/services/skin_config_data.hpp"

#include <algorithm>
#include <cmath>

using engine::GameObject;

namespace {

// Front segments draw over the ones behind them.
constexpr int kFrontSortingOrder = 10000;
// What a dead segment becomes when it turns into a snack.
constexpr float kSnackScale = 0.5f;
constexpr float kSnackRadius = 0.24f;
// The samples kept behind the tail's, and the largest scale a body grows to.
constexpr std::size_t kPathSlack = 100;
constexpr float kMaxBodyScale = 4;

}  // namespace

void BodyManager::awake() {
    bodyList.clear();
    // With the head in the list, the first segment made has an element in front of it to take its
    // position and heading from.
    bodyList.emplace_back(gameObject());
    lastBody = gameObject();
    head = gameObject();
}

void BodyManager::start() {
    invokeRepeating("countTimeRepeat", 2, 2, &BodyManager::countTimeRepeat);
    headScript = getComponent<::head>();
    fLastBodyScale = 1;
    iBodyScale = iBodyRate;
    AllBodyManager::add_all_body_man(*this);
}

void BodyManager::setBodyPrefabList(const std::string& skin) {
    std::optional<std::vector<engine::Ref<GameObject>>> found;
    if (skinConfigData::instance.get()) found = skinConfigData::instance.get()->getBodyPrefabList(skin);
    if (!found || found->empty()) {
        // A missing config, an unknown skin and a skin without templates all end here, with the
        // default template as the single entry.
        bodyPrefabList = {defaultBodyPrefab};
        engine::Log::info("未找到skinName : " + skin + " 的bodyPrefabList");
        return;
    }
    bodyPrefabList = std::move(*found);
}

void BodyManager::add_body_len(GameObject* root, int num) {
    // The length counts even without a root; what is lost then is the report through InputMgr. No
    // segment is made here, that waits for check_update_body.
    bodyLen += num;
    if (!root) {
        engine::Log::info("add error info");
        return;
    }
    if (auto* input = getComponent<InputMgr>()) input->setPlayerLen(root, bodyLen);
}

void BodyManager::sub_body_len(GameObject* root, int num) {
    bodyLen -= num;
    // However large the loss, the length stops at GameConfig::defaultBodyLen.
    if (bodyLen < GameConfig::defaultBodyLen) {
        bodyLen = GameConfig::defaultBodyLen;
        return;
    }
    if (!root) {
        engine::Log::info("sub error info");
        return;
    }
    if (auto* input = getComponent<InputMgr>()) input->setPlayerLen(root, bodyLen);
}

// The count grows more slowly than the length, and past 120 the excess is divided by the body
// scale, since larger segments stand further apart. A length of 1000 gives 166.7 / 1.414, so 117
// segments. A length of 3000 gives 500 / 2 = 250; at its scale of 1.625 the excess of 130 becomes
// 80, so 200 segments.
int BodyManager::get_shoud_body_count(int length) const {
    const float l = static_cast<float>(length);
    float c = (l / 6.0f) / std::sqrt(l / 1000.0f + 1.0f);
    if (c > 120.0f) c = (c - 120.0f) / fLastBodyScale + 120.0f;
    return static_cast<int>(c);
}

std::size_t BodyManager::pathIndex(int j, float scale) {
    constexpr int d = GameConfig::iBodyPathDis;
    if (j <= 120) return static_cast<std::size_t>(d) * static_cast<std::size_t>(j);
    return static_cast<std::size_t>(static_cast<int>(scale * static_cast<float>((j - 120) * d))) +
           static_cast<std::size_t>(120 * d);
}

// The pieces meet at their borders, 1.5 at 2000, 2 at 6000, 3 at 20000 and 4 at 100000, so a snake
// does not jump in size when it crosses one. A change to one piece must keep its ends equal to its
// neighbours'.
float BodyManager::scaleForLength(int length) {
    const float l = static_cast<float>(length);
    if (length < 2000) return 1.0f + l / 4000.0f;
    if (length < 6000) return 1.5f + (l - 2000.0f) / 8000.0f;
    if (length < 20000) return 2.0f + (l - 6000.0f) / 14000.0f;
    if (length < 100000) return 3.0f + (l - 20000.0f) / 80000.0f;
    return kMaxBodyScale;
}

void BodyManager::check_update_body(GameObject* root) {
    const int n = get_shoud_body_count(bodyLen);
    int have = static_cast<int>(bodyList.size()) - 1;
    // The loop counts attempts, not segments made, so it ends even when createBody returns without
    // making one.
    for (; have < n; ++have) createBody(root);
    // The path is sized here, where segments are made, for the tail at the largest body scale:
    // the scale grows later without a segment being made, and the steps that follow it must not
    // allocate.
    arrPath.reserve(pathIndex(n, kMaxBodyScale) + kPathSlack + 2);
    // The size test keeps the head in the list. A tail whose object is already gone cannot go
    // through destroyBody, which needs a live one, so its entry is dropped here and lastBody is
    // set by hand.
    while (have > n && bodyList.size() > 1) {
        GameObject* tail = bodyList.back().get();
        if (tail) {
            destroyBody(*tail);
        } else {
            bodyList.pop_back();
            lastBody = bodyList.back();
        }
        --have;
    }
}

void BodyManager::createBody(GameObject* root) {
    if (bodyPrefabList.empty()) {
        bodyPrefabList.emplace_back(defaultBodyPrefab);
        engine::Log::info("找不到bodyPrefab,添加默认的prefab");
    }
    const int i = static_cast<int>(bodyList.size());
    // Templates repeat along the body by list index. The first segment has index 1, so with three
    // templates the body runs 1, 2, 0, 1 and so on.
    GameObject* prefab = bodyPrefabList[static_cast<std::size_t>(i) % bodyPrefabList.size()].get();
    GameObject* front = bodyList.back().get();
    if (!prefab || !front) return;

    GameObject& segment = engine::instantiate(*prefab, front->transform().position(), glm::quat(1, 0, 0, 0));
    segment.transform().setLocalScale(iBodyScale);
    segment.transform().setUp(front->transform().up());
    auto* part = segment.getComponent<body>();
    if (!part) part = &segment.addComponent<body>();
    part->last = front;
    part->num = i;
    // EventMgr compares this root with its own to let a snake cross its own body, and finds the
    // killer's head through it.
    part->headObj = root;
    if (GameObject* bg = segment.find("bodybg"))
        if (auto* sprite = bg->getComponent<engine::SpriteRenderer>())
            sprite->sortingOrder = kFrontSortingOrder - i;
    bodyList.emplace_back(segment);
    lastBody = segment;

    if (gameObject().compareTag(tags::player)) {
        segment.dontDestroyOnLoad();
        FightManager::add_unload_body(segment);
    }
}

void BodyManager::destroyBody(GameObject& segment) {
    // The search starts behind the head, so element 0 stays and bodyList.back() remains valid
    // below.
    auto it = std::find_if(bodyList.begin() + 1, bodyList.end(),
                           [&](const engine::Ref<GameObject>& r) { return r.get() == &segment; });
    if (it != bodyList.end()) bodyList.erase(it);
    engine::destroy(segment);
    lastBody = bodyList.back();
}

void BodyManager::countTimeRepeat() {
    if (!head) return;
    const float a = scaleForLength(bodyLen);
    // Small changes wait until they add up: from scale 1, a length of 20 gives 1.005 and is
    // ignored, while 100 gives 1.025 and is applied. The stored scale also feeds the segment count
    // and the path spacing, so these change together with the size.
    if (std::abs(fLastBodyScale - a) <= 0.01f) return;
    fLastBodyScale = a;
    if (GameObject* root = gameObject().parent()) root->transform().setLocalScale(a * iHeadObjRate);
    iBodyScale = a * iBodyRate;
    for (std::size_t j = 1; j < bodyList.size(); ++j)
        if (GameObject* s = bodyList[j].get()) s->transform().setLocalScale(iBodyScale);
}

void BodyManager::manager_move_opt_body() {
    GameObject* own = head.get();
    if (!own || bodyList.empty()) return;
    // No sample is recorded while the player is held or the game is over, so the path keeps its
    // shape and the body rests on it.
    if (own->compareTag(tags::player) && FightManager::bPlayerStopMoveFlag) return;
    ::head* script = headScript.get();
    if (script && script->iGameOver) return;

    const engine::Transform& t = own->transform();
    const glm::vec2 p(t.position());
    const glm::vec2 u(t.up());
    const float dt = engine::Time::fixedDeltaTime();
    // Spacing is counted in samples, not in distance, so at double speed one sample a step would
    // pull the segments twice as far apart. A second sample one base step behind the head makes up
    // for it, and it goes in first because the newest pose must be at the front.
    if (script && script->speed > 1.5f * GameConfig::speed)
        arrPath.push_front({p - u * GameConfig::speed * dt, u});
    arrPath.push_front({p, u});

    // Segments beyond the first twenty take their heading from the path only now and then on long
    // bodies: they lie far behind the head, where a turn a step late is not seen.
    const std::size_t count = bodyList.size();
    int w = 0, r = 0;
    // Up to 219 elements w is 1 and r is 0, so all segments still turn. With 320 elements w is 3,
    // and in a given step a third of those behind the twentieth turn, which third being drawn
    // anew.
    if (count > 120) {
        w = static_cast<int>((count - 20) / 100);
        r = engine::Random::range(0, w);
    }

    const std::size_t samples = arrPath.size();
    std::size_t walked = 0;
    for (std::size_t j = 1; j < count; ++j) {
        const int ji = static_cast<int>(j);
        const std::size_t at = pathIndex(ji, fLastBodyScale);
        // The path of a new snake is still short. Indices rise with j, so once one segment lies
        // beyond the samples the rest do too, and they stay where they are.
        if (at >= samples) break;
        // Noted before the null test, so a segment that is gone still keeps its part of the path
        // from being trimmed below.
        walked = at;
        GameObject* segment = bodyList[j].get();
        if (!segment) continue;
        const NodeDesc& node = arrPath[at - 1];
        engine::Transform& st = segment->transform();
        if (w == 0 || ji <= 20 || (ji - 20) % w == r) st.setUp({node.vUpDir, 0});
        st.setPosition(node.vPos.x, node.vPos.y, 0);
    }
    while (arrPath.size() > walked + kPathSlack) arrPath.pop_back();
}

void BodyManager::forceMove() {
    if (!head) return;
    GameObject* root = gameObject().parent();
    const glm::vec3 at = root ? root->transform().position() : gameObject().transform().position();
    for (std::size_t j = 1; j < bodyList.size(); ++j)
        if (GameObject* s = bodyList[j].get()) {
            s->transform().setPosition(at);
            s->transform().snap();
        }
}

void BodyManager::scatter(GameObject& piece, float offset, float inset) const {
    glm::vec3 p = piece.transform().position();
    // Two draws are added on each axis, so a piece can move up to twice the offset and more often
    // lands near its old place. An offset of 0.2 reaches 0.4.
    for (int k = 0; k < 2; ++k) {
        p.x += engine::Random::range(-offset, offset);
        p.y += engine::Random::range(-offset, offset);
    }
    // The royale arena is measured as a circle around the origin, the others as a rectangle whose
    // edges are kept clear by the inset.
    if (FightManager::mode == GameConfig::pveRoyaleMode) {
        if (std::sqrt(p.x * p.x + p.y * p.y) >= GameConfig::fDefaultPoisonRadius) {
            if (p.x > 0) p.x -= inset;
            if (p.x < 0) p.x += inset;
            if (p.y > 0) p.y -= inset;
            if (p.y < 0) p.y += inset;
        }
    } else {
        p.x = std::clamp(p.x, GameConfig::minX + inset, GameConfig::maxX - inset);
        p.y = std::clamp(p.y, GameConfig::minY + inset, GameConfig::maxY - inset);
    }
    piece.transform().setPosition(p.x, p.y, 0);
}

void BodyManager::random_all_body() {
    bodyLen = 0;
    FoodSpawn* spawn = FoodSpawn::_instance.get().get();
    const bool snacks = spawn && !spawn->arrLingShiFood.empty();
    // Runs from the tail to the head. The segments become food, while the head goes with its root
    // at the very end.
    for (std::size_t j = bodyList.size(); j-- > 0;) {
        GameObject* piece = bodyList[j].get();
        if (j == 0) {
            if (GameObject* root = gameObject().parent()) engine::destroy(*root);
            break;
        }
        if (!piece) continue;
        // From here on headCollideBody treats the segment as something to eat, not as an obstacle.
        if (auto* part = piece->getComponent<body>()) part->isDie = true;
        // Only the remains of a dead snake answer a magnet, so live segments carry no pull.
        if (!piece->getComponent<PullFood>()) piece->addComponent<PullFood>();
        // Without a spawner or its sprites the segments keep their skin and size, but they are
        // food all the same.
        if (snacks) {
            piece->transform().setLocalScale(kSnackScale);
            if (auto* sphere = piece->getComponent<engine::SphereCollider>()) sphere->setRadius(kSnackRadius);
            if (GameObject* bg = piece->find("bodybg")) {
                if (auto* sprite = bg->getComponent<engine::SpriteRenderer>())
                    sprite->sprite = spawn->get_random_lingshi_sprite();
                bg->transform().setLocalScale(FoodSpawn::fDieBody2LingShiRate);
            }
        }
        scatter(*piece, 0.2f, 0.2f);
    }
}

// Changes looks and places alone: the length, the isDie marks and the root stay as they are, and
// the head is shrunk and scattered with the rest.
void BodyManager::random_all_body_for_player_die_effect() {
    FoodSpawn* spawn = FoodSpawn::_instance.get().get();
    for (std::size_t j = bodyList.size(); j-- > 0;) {
        GameObject* piece = bodyList[j].get();
        if (!piece) continue;
        piece->transform().setLocalScale(kSnackScale);
        if (GameObject* bg = piece->find("bodybg"))
            if (auto* sprite = bg->getComponent<engine::SpriteRenderer>(); sprite && spawn)
                sprite->sprite = spawn->get_random_lingshi_sprite();
        scatter(*piece, 0.1f, 0.1f);
    }
}
