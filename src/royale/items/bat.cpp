/*
 * Flies a used bat and manages the circle that shows its reach. useItem picks the target once,
 * places the bat and draws the line; fixedUpdate then steers, speeds up and moves it until its
 * time is over, and explode bursts it and has the object destroyed a moment later. bUsed and
 * bExploded_ guard these steps, so an unused bat lies still and a burst one moves no more. The
 * circle is a child of the user's root, found again by its name.
 */
#include "royale/items/bat.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/view/used_item.hpp"
#include "engine/core/color.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "royale/items/bat_reach_circle.hpp"
#include "royale/items/item_look.hpp"

using engine::GameObject;
using namespace royale_items;

namespace {
constexpr float kRemoveDelay = 0.1f;
constexpr const char* kCircleName = "checkBatAttackCircle";
constexpr float kLineWidth = 0.02f;
constexpr float kLineTail = 0.3f;
constexpr float kLineLeadWithoutTarget = 0.6f;
constexpr engine::Color kLineStart = engine::rgb(0xffe14a);
constexpr engine::Color kLineEnd = engine::rgb(0xff3b2f);
}  // namespace

void BatReachCircle::fit() {
    GameObject* parent = gameObject().parent();
    const float s = parent ? parent->transform().lossyScale().x : 1.0f;
    transform().setLocalScale(s > 0 ? fWorldScale / s : fWorldScale);
}

void Bat::start() {
    // When useItem has run before start, setting the resting look here would undo the flying one.
    if (bUsed) return;
    show(stopSprite, true);
    show(moveSprite, false);
    show(movePS, false);
}

void Bat::useItem(glm::vec2 curPos, glm::vec2 curDir) {
    bUsed = true;
    fUsedTime = engine::Time::time();
    // The thrower is left out only through the UsedItem marker, because null is passed here; the
    // marker must name it before this call.
    oTargetHeadAll = findNearPlayer(curPos, nullptr);
    transform().setPosition({curPos, 0});
    gameObject().setActive(true);
    show(stopSprite, false);
    show(moveSprite, true);
    show(movePS, true);
    vLastDir = curDir;
    // Comes last because the line is drawn at once from the position, vLastDir and target set
    // above.
    makeLine();
}

bool Bat::canUseItem(glm::vec2 curPos, GameObject* oExcludeHeadAll) const {
    return findNearPlayer(curPos, oExcludeHeadAll) != nullptr;
}

// Of two snakes within reach, the one earlier in allSortSnakeList is taken, even if the other is
// nearer. A snake at exactly fAttackDistance is out of reach.
GameObject* Bat::findNearPlayer(glm::vec2 curPos, GameObject* oExcludeHeadAll) const {
    FightManager* fm = FightManager::_instance->get();
    if (!fm) return nullptr;
    if (!oExcludeHeadAll)
        if (const UsedItem* marker = getComponent<UsedItem>()) oExcludeHeadAll = marker->getFromHeadAll();
    for (const auto& ref : fm->allSortSnakeList) {
        GameObject* root = ref.get();
        if (!root || root == oExcludeHeadAll) continue;
        if (glm::distance(planeOf(*root), curPos) < fAttackDistance) return root;
    }
    return nullptr;
}

void Bat::fixedUpdate() {
    if (!bUsed || bExploded_) return;
    const float dt = engine::Time::fixedDeltaTime();
    // A bat used at 12 s bursts on the first fixed step at or after 17 s. In this method time
    // alone ends the flight; reaching the target does not.
    if (engine::Time::time() >= fUsedTime + static_cast<float>(iRunTime)) {
        removeLine();
        explode();
        return;
    }
    // Once the target is gone the bat looks for no other and flies straight on along vLastDir.
    if (GameObject* target = oTargetHeadAll.get()) {
        const glm::vec2 to = normalisedOrZero(planeOf(*target) - planeOf(gameObject()));
        // Right on top of its target the way is undefined; the bat keeps its last one.
        if (to != glm::vec2(0)) vLastDir = to;
    }
    // Climbs from rest to full speed in about a second: with steps of 0.02 s, each adds a fiftieth
    // of fAttackSpeed. The limit is tested before adding, so the speed can end less than one such
    // step above it.
    if (fCurAttackSpeed < fAttackSpeed) fCurAttackSpeed += fAttackSpeed * dt;
    const glm::vec3 at = transform().position();
    const glm::vec2 step = vLastDir * fCurAttackSpeed * dt;
    transform().setPosition({at.x + step.x, at.y + step.y, 0});
    transform().setUp({vLastDir, 0});
    updateLine();
}

void Bat::explode() {
    // explode is public and may be called again before the object is gone; the flag keeps the
    // effect, the sound and the removal to one time.
    if (bExploded_) return;
    bExploded_ = true;
    removeLine();
    show(moveSprite, false);
    show(movePS, false);
    // The object lives on for kRemoveDelay, and must touch nothing in that time.
    if (auto* c = getComponent<engine::Collider>()) c->setEnabled(false);
    spawnEffect(littleExplodePS, gameObject());
    if (FightManager* fm = FightManager::_instance->get()) fm->playExplodeMusic(&gameObject());
    engine::destroy(gameObject(), kRemoveDelay);
}

void Bat::makeLine() {
    if (line) return;
    auto& l = gameObject().addComponent<engine::LineRenderer>();
    l.setPositionCount(2);
    l.additive = true;
    l.startColor = kLineStart;
    l.endColor = kLineEnd;
    l.startWidth = kLineWidth;
    l.endWidth = kLineWidth;
    line = engine::Ref<engine::LineRenderer>(l);
    updateLine();
}

void Bat::updateLine() {
    engine::LineRenderer* l = line.get();
    if (!l) return;
    const glm::vec2 at = planeOf(gameObject());
    l->setPosition(0, {at - kLineTail * vLastDir, 0});
    if (GameObject* target = oTargetHeadAll.get()) {
        glm::vec3 p = target->transform().position();
        p.z -= 1;
        l->setPosition(1, p);
    } else {
        // With a vLastDir of length 1 the line is then 0.9 long: 0.3 behind the bat and 0.6 ahead.
        l->setPosition(1, {at + kLineLeadWithoutTarget * vLastDir, 0});
    }
}

// May run twice, as at the end of the flight, where fixedUpdate calls it and then explode does.
// The reset reference makes the second call do nothing.
void Bat::removeLine() {
    if (engine::LineRenderer* l = line.get()) engine::destroy(*l);
    line.reset();
}

void Bat::addCheckBatAttackCircle(GameObject* oHeadAll) {
    GameObject* templ = checkBatAttackCircle.get();
    if (!templ || !oHeadAll) return;
    // A root gets one circle, made at first need; later calls find the hidden one and show it
    // again.
    GameObject* circle = oHeadAll->find(kCircleName);
    if (!circle) {
        circle = &engine::instantiate(*templ, oHeadAll->transform().position(), glm::quat(1, 0, 0, 0));
        circle->setName(kCircleName);
        circle->setParent(oHeadAll);
        // A circle with a BatReachCircle corrects itself as the root grows. Without one the scale
        // is set once, and the circle grows with the snake.
        if (auto* fit = circle->getComponent<BatReachCircle>())
            fit->fWorldScale = kAttackCircleScale;
        else
            circle->transform().setLocalScale(kAttackCircleScale);
    }
    circle->setActive(true);
}

// Static, so the circle can be hidden when the bat that showed it is already gone.
void Bat::delCheckBatAttackCircle(GameObject* oHeadAll) {
    if (!oHeadAll) return;
    if (GameObject* circle = oHeadAll->find(kCircleName)) circle->setActive(false);
}
