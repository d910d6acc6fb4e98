/*
 * Turns trigger contacts into queued events, and picked events into a direction and a boost. The
 * trigger handlers only classify and enqueue; nothing steers until the decision run from update
 * picks an event and it reaches dealAEvent. The reactions there work on aiDir and the run
 * deadline, and pushBotInput writes such values to the snake's InputMgr. A type's number is both
 * its urgency in the queue and its key in the effect table.
 */
#include "bots/common_enemy_ai.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/snake/body.hpp"
#include "arena/snake/input_mgr.hpp"
#include "arena/tags.hpp"
#include "config/game_config.hpp"
#include "config/newbee_control.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

using engine::GameObject;

namespace bots {

// The direction is written on every call, while a false pushRun leaves an earlier run deadline
// standing. A root without a head, or a head without an InputMgr, gets no input.
void pushBotInput(GameObject& root, glm::vec2 dir, float runEndTime, bool pushRun) {
    GameObject* h = root.find("head");
    InputMgr* in = h ? h->getComponent<InputMgr>() : nullptr;
    if (!in) return;
    in->setDirection(dir);
    if (pushRun) in->fAIEnemyRunEndTime = runEndTime;
}

}  // namespace bots

namespace {

using bots::normalisedOrZero;
using bots::planeOf;

float playerSkill() {
    NewbeeControl* n = NewbeeControl::_instance->get();
    return n ? n->getPlayerSkillLevel(FightManager::mode) : NewbeeControl::minSkillLevel;
}

// Distance from the bot to the point ahead of a head within which a cut-off is worth a sprint.
constexpr float kInterceptReach = 0.8f;

}  // namespace

// The brain and its queue keep a pointer to this table, so it must outlive the call, hence the
// function static. LD_DieBody repeats: in front for its full 0.5 s, at ten decisions a second, it
// gets about five rolls at 25 %, and roughly three times in four at least one passes.
const bots::EffectTable<int>& CommonEnemyAI::dicAIET2Effect() {
    //                         keep  dir   run    rate repeat
    static const bots::EffectTable<int> table{{
        {LD_Rock, {0.4f, true, false, 100, false}},
        {LD_Player, {0.5f, true, false, 50, false}},
        {LD_PlayerLiveBody, {0.2f, true, false, 50, false}},
        {LD_LiveBody, {0.2f, true, false, 100, true}},
        {LD_Enemy, {0.2f, true, false, 100, false}},
        {LD_Detect, {0.5f, true, false, 100, false}},
        {RD_Rock, {0.5f, true, false, 100, false}},
        {LD_DieBody, {0.5f, true, true, 25, true}},
        {RD_DieBody, {1.5f, true, false, 100, false}},
        {LD_Food, {0.1f, true, false, 100, false}},
        {RD_Player, {1.0f, true, true, 50, true}},
    }};
    return table;
}

std::string_view CommonEnemyAI::typeName(int aiType) {
    switch (aiType) {
        case LD_Rock: return "LD_Rock";
        case LD_Player: return "LD_Player";
        case LD_PlayerLiveBody: return "LD_PlayerLiveBody";
        case LD_LiveBody: return "LD_LiveBody";
        case LD_Enemy: return "LD_Enemy";
        case LD_Detect: return "LD_Detect";
        case RD_Rock: return "RD_Rock";
        case LD_DieBody: return "LD_DieBody";
        case RD_DieBody: return "RD_DieBody";
        case LD_Food: return "LD_Food";
        case RD_Player: return "RD_Player";
        default: return "unknown";
    }
}

CommonEnemyAI::CommonEnemyAI() : Behaviour(&dicAIET2Effect()) {}

void CommonEnemyAI::start() { startWandering(); }

void CommonEnemyAI::update() { decide(engine::Time::deltaTime()); }

void CommonEnemyAI::onTriggerEnter(engine::Collider& other) { commonAI(other.gameObject()); }

void CommonEnemyAI::commonAI(GameObject& other) {
    if (other.compareTag(tags::rock)) return addAIEvent(LD_Rock, &other);
    if (other.compareTag(tags::detect)) return addAIEvent(LD_Detect, &other);
    if (other.compareTag(tags::player)) return addAIEvent(LD_Player, &other);
    if (other.compareTag(tags::enemy)) {
        if (&other == gameObject().find("head")) return;
        return addAIEvent(LD_Enemy, &other);
    }
    if (other.compareTag(tags::body)) {
        body* segment = other.getComponent<body>();
        if (!segment) return;
        // Tested before the owner, so a dead segment is food whichever snake it came from.
        if (segment->isDie) return addAIEvent(LD_DieBody, &other);
        GameObject* owner = segment->headObj.get();
        // headObj is compared with the bot's root to drop the bot's own segments. A live segment
        // without an owner still counts as LD_LiveBody.
        if (owner == &gameObject()) return;
        GameObject* ownerHead = owner ? owner->find("head") : nullptr;
        const bool players = ownerHead && ownerHead->compareTag(tags::player);
        return addAIEvent(players ? LD_PlayerLiveBody : LD_LiveBody, &other);
    }
    if (other.compareTag(tags::food)) return addAIEvent(LD_Food, &other);
}

void CommonEnemyAI::dealAEvent(const AIEventInfo& e) {
    switch (e.aiType) {
        case LD_Rock: walkToCenter(e); break;
        // This roll comes after the response-rate gate. At a skill of 0.3 about 30 % of the events
        // that get here lead to an attack or, failing that, a turn away; the rest leave the course
        // as it is.
        case LD_Player:
            if (playerSkill() >= engine::Random::range(0.0f, 1.0f) && !runAttack(e)) leaveTarget(e);
            break;
        case LD_PlayerLiveBody:
            // The roll runs the other way here: at a skill of 0.3 the bot turns away about 70 % of
            // the time, and a higher skill makes it do so less often.
            if (playerSkill() <= engine::Random::range(0.0f, 1.0f)) leaveTarget(e);
            break;
        case LD_LiveBody: leaveTarget(e); break;
        case LD_Enemy:
        case LD_Detect:
            if (!runAttack(e)) leaveTarget(e);
            break;
        case RD_Rock: turnBack(e); break;
        case LD_DieBody: runToEat(e); break;
        case RD_DieBody:
        case LD_Food:
        case RD_Player: walkToEat(e); break;
        default: break;
    }
}

bool CommonEnemyAI::walkToCenter(const AIEventInfo& e) {
    if (!isEffectDir(e.aiType)) {
        engine::Log::info(std::string("aiType can not change direction : ") +
                          std::string(typeName(e.aiType)));
        return false;
    }
    // The centre is the origin of the plane, so from (3, 4) the bot heads along (-0.6, -0.8).
    aiDir = normalisedOrZero(-planeOf(gameObject()));
    return true;
}

bool CommonEnemyAI::leaveTarget(const AIEventInfo& e) {
    return mayReact(e, false, "aiType can not change direction : ") && headFor(e, Heading::Away, false);
}

bool CommonEnemyAI::turnBack(const AIEventInfo& e) {
    if (!isEffectDir(e.aiType)) {
        engine::Log::info(std::string("aiType can not change direction: ") + std::string(typeName(e.aiType)));
        return false;
    }
    // Reverses the present course, wherever the rock lies. RD_Rock must stay a once-only type, or
    // a rock waiting in front would flip the bot back and forth at each decision.
    aiDir = -aiDir;
    return true;
}

bool CommonEnemyAI::walkToEat(const AIEventInfo& e) {
    return mayReact(e, false, "aiType can not change direction: ") && headFor(e, Heading::Toward, false);
}

bool CommonEnemyAI::runToEat(const AIEventInfo& e) {
    return mayReact(e, true, "aiType can not change direction and runitem: ") &&
           headFor(e, Heading::Toward, true);
}

// A false result leaves the course untouched, which lets dealAEvent fall back to leaveTarget.
bool CommonEnemyAI::runAttack(const AIEventInfo& e) {
    GameObject* o = e.oHappenObj.get();
    GameObject* targetHead = o ? o->find("head") : nullptr;
    if (!targetHead) return false;
    // Never sprint across a close foreign body to reach a head.
    if (queue().contains(LD_LiveBody)) return false;
    const glm::vec3 up = targetHead->transform().up();
    // Aims ahead of the target by half of runSpeed along its head's up axis. A cut point 0.3 right
    // of the bot and 0.4 above it is 0.5 away, within reach, and gives the direction (0.6, 0.8).
    const glm::vec2 cut = planeOf(*o) + glm::vec2(up.x, up.y) * (GameConfig::runSpeed * 0.5f);
    const glm::vec2 self = planeOf(gameObject());
    if (glm::distance(cut, self) > kInterceptReach) return false;
    aiDir = normalisedOrZero(cut - self);
    extendRun(e);
    return true;
}

void CommonEnemyAIRemoteDetect::onTriggerEnter(engine::Collider& other) { sense(other.gameObject()); }

void CommonEnemyAIRemoteDetect::sense(GameObject& other) {
    GameObject* parent = gameObject().parent();
    // The brain is looked up on the direct parent, so the detector must sit right under the bot's
    // root.
    CommonEnemyAI* brain = parent ? parent->getComponent<CommonEnemyAI>() : nullptr;
    if (!brain) return;
    if (other.compareTag(tags::player)) return brain->addAIEvent(CommonEnemyAI::RD_Player, &other);
    if (other.compareTag(tags::body)) {
        body* segment = other.getComponent<body>();
        // Live segments raise no event from this detector; the root's own trigger handles them.
        if (segment && segment->isDie) brain->addAIEvent(CommonEnemyAI::RD_DieBody, &other);
        return;
    }
    if (other.compareTag(tags::rock)) brain->addAIEvent(CommonEnemyAI::RD_Rock, &other);
}
