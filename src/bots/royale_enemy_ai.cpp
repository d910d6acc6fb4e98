/*
 * Turns what a Royale bot touches into queued events, and the one event picked per decision into a
 * direction, a boost or the use of an item. The root's sphere and the two child detectors only
 * classify and queue; update drives decide, which picks an event and, past the gate, hands it to
 * dealAEvent. The handlers write aiDir and the boost's end, which decide then pushes as input. An
 * aimed throw spans two steps: the event handler stores the input manager and the item, and a
 * short timer finishes the throw.
 */
#include "bots/royale_enemy_ai.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/snake/body.hpp"
#include "arena/snake/input_mgr.hpp"
#include "arena/tags.hpp"
#include "config/game_config.hpp"
#include "config/newbee_control.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "royale/items/bag.hpp"
#include "royale/items/bat.hpp"
#include "royale/items/bomb.hpp"
#include "royale/items/fire.hpp"

#include <string>

using engine::GameObject;

namespace {

using bots::normalisedOrZero;
using bots::planeOf;

// Heads are judged by the snake's own kind of player: how good the player is at Royale.
float royaleSkill() {
    // Without a NewbeeControl the lowest level counts. useItem compares the result with a draw
    // between 0 and 1, so a level of 0.3 swings the bat about three times in ten.
    NewbeeControl* n = NewbeeControl::_instance->get();
    return n ? n->getPlayerSkillLevel(GameConfig::pveRoyaleMode) : NewbeeControl::minSkillLevel;
}

// Sets dead on every path, also when the answer is false. An object without a body component gives
// false for both, so callers check for the component again before taking "not own" to mean another
// snake's segment.
bool isBodyOf(const GameObject& segmentObj, const GameObject& root, bool& dead) {
    const body* segment = segmentObj.getComponent<body>();
    dead = segment && segment->isDie;
    return segment && segment->headObj.get() == &root;
}

Bag* bagOf(const GameObject& root) {
    GameObject* h = root.find("head");
    return h ? h->getComponent<Bag>() : nullptr;
}

// The far detector sees only throwable items worth a throw: a bat is kept for a close head.
bool firstItemIsAimable(const Bag* bag) {
    // A missing bag counts as no item. needUseItemToTarget relies on this: it reads the bag's
    // count only after this test has passed.
    const GameObject* item = bag ? bag->getItem() : nullptr;
    return item && (item->compareTag(tags::fire) || item->compareTag(tags::telescope) ||
                    item->compareTag(tags::bomb));
}

// Draws for the wish to throw at a bot: about one head in eight.
constexpr int kThrowAtBotDraw = 13;
// Seconds between turning towards the target and letting go, which give the head time to come
// round.
constexpr float kAimedThrowDelay = 0.1f;
// The intercept aims this many seconds of boosting ahead of the target's head.
constexpr float kInterceptLead = 1.0f;
constexpr float kInterceptReachSeconds = 0.5f;

}  // namespace

// One table serves all Royale bots. Every rate here is 100, so passesGate depends on the match's
// hardness alone: an fHardRate of 0.6 lets through draws below 60. A set run flag does not boost
// by itself; the handler decides. RD_Item has it, yet walkToEat only walks.
const bots::EffectTable<int>& RoyaleEnemyAI::dicAIET2Effect() {
    // Tied to the bat's own run time, so the dodge follows along if that time is changed.
    constexpr float batFlight = static_cast<float>(Bat::iRunTime);
    //                         keep       dir   run    rate repeat
    static const bots::EffectTable<int> table{{
        {OutScene, {0.2f, true, false, 100, true}},       {LD_CollideStone, {0.2f, true, false, 100, true}},
        {LD_LiveBody, {0.2f, true, false, 100, true}},    {LD_Player, {0.2f, true, false, 100, false}},
        {LD_Enemy, {0.2f, true, false, 100, false}},      {LD_Detect, {0.2f, true, false, 100, false}},
        {BD_Player, {0.1f, true, false, 100, false}},     {BD_Enemy, {0.1f, true, false, 100, false}},
        {BD_BatCome, {batFlight, true, true, 100, true}}, {BD_Bomb, {1.0f, true, true, 100, false}},
        {BD_Fire, {1.0f, true, true, 100, true}},         {InPoison, {2.0f, true, true, 100, true}},
        {LD_Item, {0.5f, true, true, 100, true}},         {BD_Item, {1.0f, true, true, 100, true}},
        {LD_DieBody, {0.5f, true, true, 100, true}},      {BD_DieBody, {1.0f, true, true, 100, true}},
        {BD_LiveBody, {0.4f, true, false, 100, true}},    {MentionPosion, {0.5f, true, false, 100, true}},
        {RD_Item, {1.0f, true, true, 100, true}},         {LD_Grass, {1.0f, true, false, 100, false}},
        {RD_Player, {0.1f, true, true, 100, false}},      {RD_Enemy, {0.1f, true, true, 100, false}},
        {LD_Food, {0.1f, true, false, 100, false}},
    }};
    return table;
}

// Feeds the refusal lines in the log; a number without a case here shows up as unknown.
std::string_view RoyaleEnemyAI::typeName(int aiType) {
    switch (aiType) {
        case OutScene: return "OutScene";
        case LD_CollideStone: return "LD_CollideStone";
        case LD_LiveBody: return "LD_LiveBody";
        case LD_Player: return "LD_Player";
        case LD_Enemy: return "LD_Enemy";
        case LD_Detect: return "LD_Detect";
        case BatCome: return "BatCome";
        case BombCome: return "BombCome";
        case BD_Player: return "BD_Player";
        case BD_Enemy: return "BD_Enemy";
        case BD_BatCome: return "BD_BatCome";
        case BD_Bomb: return "BD_Bomb";
        case BD_Fire: return "BD_Fire";
        case InPoison: return "InPoison";
        case LD_Item: return "LD_Item";
        case BD_Item: return "BD_Item";
        case LD_DieBody: return "LD_DieBody";
        case BD_DieBody: return "BD_DieBody";
        case BD_LiveBody: return "BD_LiveBody";
        case MentionPosion: return "MentionPosion";
        case RD_Item: return "RD_Item";
        case LD_Grass: return "LD_Grass";
        case RD_Player: return "RD_Player";
        case RD_Enemy: return "RD_Enemy";
        case LD_Food: return "LD_Food";
        default: return "unknown";
    }
}

// The table is a function-local static, so the pointer handed to the base stays valid for the life
// of every bot.
RoyaleEnemyAI::RoyaleEnemyAI() : Behaviour(&dicAIET2Effect()) {}

void RoyaleEnemyAI::start() { startWandering(); }

void RoyaleEnemyAI::update() { decide(engine::Time::deltaTime()); }

// In other modes decide stops here, before sensing, dealing or pushing, so this brain does not
// steer the snake.
bool RoyaleEnemyAI::decides() const { return FightManager::mode == GameConfig::pveRoyaleMode; }

void RoyaleEnemyAI::onTriggerEnter(engine::Collider& other) { royaleAI(other.gameObject()); }

// The first matching tag settles the type, and objects with none of these tags are ignored.
// Nothing is steered here, only queued.
void RoyaleEnemyAI::royaleAI(GameObject& other) {
    if (other.compareTag(tags::rock)) return addAIEvent(LD_CollideStone, &other);
    if (other.compareTag(tags::detect)) return addAIEvent(LD_Detect, &other);
    if (other.compareTag(tags::player)) return addAIEvent(LD_Player, &other);
    if (other.compareTag(tags::enemy)) {
        // The spawner tags a bot's own head as an enemy too; without this test the bot would react
        // to itself.
        if (&other == gameObject().find("head")) return;
        return addAIEvent(LD_Enemy, &other);
    }
    if (other.compareTag(tags::body)) {
        bool dead = false;
        const bool own = isBodyOf(other, gameObject(), dead);
        // Death is tested before ownership, so a dead segment is food whoever it belonged to. Of
        // the living ones, only other snakes' segments are reported, since a bot's own body trails
        // within reach of its sphere.
        if (dead) return addAIEvent(LD_DieBody, &other);
        if (!own && other.getComponent<body>()) addAIEvent(LD_LiveBody, &other);
        return;
    }
    if (tags::isItem(other.tag())) return addAIEvent(LD_Item, &other);
    if (other.compareTag(tags::food)) return addAIEvent(LD_Food, &other);
    if (other.compareTag(tags::grassland)) return addAIEvent(LD_Grass, &other);
}

void RoyaleEnemyAI::dealAEvent(const AIEventInfo& e) {
    switch (e.aiType) {
        // These two, like InPoison, are raised without an object. They need handlers that steer
        // for the safe centre, because headFor gives up when there is no object.
        case OutScene:
        case MentionPosion: walkToSafeCenter(e); break;
        case InPoison: runToSafe(e); break;
        case LD_CollideStone:
        case LD_LiveBody:
        case BD_Fire:
        case BD_LiveBody: leaveTarget(e); break;
        case BD_BatCome:
        case BD_Bomb: escape(e); break;
        case RD_Item:
        case LD_Food: walkToEat(e); break;
        case LD_Grass: walkCircleGrass(e); break;
        case LD_Item:
        case BD_Item:
        case LD_DieBody:
        case BD_DieBody: runToEat(e); break;
        case LD_Player:
        case LD_Enemy:
        case LD_Detect: attackOrFlee(e); break;
        case RD_Player:
        case RD_Enemy:
            // A far head changes the course only through useItem; when no throw is wished for, the
            // bot keeps its direction.
            if (needUseItemToTarget(e)) useItem(e);
            break;
        default: break;
    }
}

void RoyaleEnemyAI::attackOrFlee(const AIEventInfo& e) {
    // The intercept is tried only when the bot wished to use an item and could not, for example
    // with an empty bag. No wish, an item dealt with or an intercept out of reach all end in
    // turning away.
    if (needUseItemToTarget(e) && !useItem(e) && runAttack(e)) return;
    // When a throw was started the bot still turns away: the throw leaves along wherever the head
    // faces when it goes.
    leaveTarget(e);
}

bool RoyaleEnemyAI::leaveTarget(const AIEventInfo& e) {
    // A refused event stops at mayReact, so neither aiDir nor the boost is touched. The other
    // handlers built on headFor work the same way.
    return mayReact(e, false, "aiType can not change direction : ") && headFor(e, Heading::Away, false);
}

bool RoyaleEnemyAI::escape(const AIEventInfo& e) {
    // Passing true asks for the run flag as well and extends the boost: a bomb seen at 20.0 with a
    // keep of 1.0 holds it until at least 21.0.
    return mayReact(e, true, "aiType can not change direction and runitem: ") &&
           headFor(e, Heading::Away, true);
}

bool RoyaleEnemyAI::walkToEat(const AIEventInfo& e) {
    return mayReact(e, false, "aiType can not change direction: ") && headFor(e, Heading::Toward, false);
}

bool RoyaleEnemyAI::walkCircleGrass(const AIEventInfo& e) {
    return mayReact(e, false, "aiType can not change direction : ") && headFor(e, Heading::Toward, false);
}

bool RoyaleEnemyAI::runToEat(const AIEventInfo& e) {
    // Close items and dead bodies are worth a boost; far items and plain food go through
    // walkToEat, which leaves the boost's end alone.
    return mayReact(e, true, "aiType can not change direction and runitem: ") &&
           headFor(e, Heading::Toward, true);
}

bool RoyaleEnemyAI::runAttack(const AIEventInfo& e) {
    GameObject* o = e.oHappenObj.get();
    GameObject* targetHead = o ? o->find("head") : nullptr;
    // Without a head there is no facing to lead by, and attackOrFlee falls back to turning away.
    if (!targetHead) return false;
    const glm::vec3 up = targetHead->transform().up();
    // Aims where the target will be, not where it is. With a runSpeed of 10, a target at (0, 0)
    // facing (0, 1) gives the point (0, 10); a bot at (3, 6) is 5 away, half a second of boosting,
    // which just passes, and heads along (-0.6, 0.8).
    const glm::vec2 ahead = planeOf(*o) + glm::vec2(up.x, up.y) * (GameConfig::runSpeed * kInterceptLead);
    const glm::vec2 self = planeOf(gameObject());
    if (glm::distance(ahead, self) / GameConfig::runSpeed > kInterceptReachSeconds) return false;
    aiDir = normalisedOrZero(ahead - self);
    extendRun(e);
    return true;
}

// Decides only the wish. For the near senses an empty bag is not looked at here: useItem then
// fails, and that failure opens the way to the intercept.
bool RoyaleEnemyAI::needUseItemToTarget(const AIEventInfo& e) {
    GameObject* o = e.oHappenObj.get();
    if (!o) return false;
    const Bag* bag = bagOf(gameObject());
    switch (e.aiType) {
        case LD_Player: return true;
        case LD_Enemy: return engine::Random::range(0, 100) < kThrowAtBotDraw;
        case LD_Detect: {
            // The detect event's object is not the head itself, so the head under it is looked up
            // to tell a player from a bot.
            GameObject* h = o->find("head");
            if (h && h->compareTag(tags::player)) return true;
            return engine::Random::range(0, 100) < kThrowAtBotDraw;
        }
        case RD_Player:
            // The fuller the bag, the likelier the throw: with three items the draw must fall
            // below 12 for a player, and below 3 for a bot in the next case.
            return firstItemIsAimable(bag) && engine::Random::range(0, 100) < 4 * bag->getItemCnt();
        case RD_Enemy: return firstItemIsAimable(bag) && engine::Random::range(0, 100) < bag->getItemCnt();
        default: return false;
    }
}

// True means the item question is settled, not that something was thrown; attackOrFlee skips the
// intercept on true.
bool RoyaleEnemyAI::useItem(const AIEventInfo& e) {
    GameObject* h = gameObject().find("head");
    GameObject* o = e.oHappenObj.get();
    Bag* bag = h ? h->getComponent<Bag>() : nullptr;
    GameObject* item = bag ? bag->getItem() : nullptr;
    InputMgr* in = h ? h->getComponent<InputMgr>() : nullptr;
    // Everything needed is checked before any state changes, so a false leaves aiDir and a pending
    // throw as they were.
    if (!h || !o || !item || !in) return false;
    if (!mayReact(e, false, "aiType can not change direction: ")) return false;
    // Bombs and fire leave along the head's facing, so the bot turns first and throws when the
    // timer fires. Both references are stored because the timer's method takes no arguments.
    if (item->compareTag(tags::bomb) || item->compareTag(tags::fire)) {
        aiDir = normalisedOrZero(planeOf(*o) - planeOf(gameObject()));
        lastInputMgr = engine::Ref<InputMgr>(in);
        oLastItem = engine::Ref<GameObject>(item);
        // The cast picks the overload without arguments, as the name alone would be ambiguous.
        invoke("useItem", kAimedThrowDelay, static_cast<void (RoyaleEnemyAI::*)()>(&RoyaleEnemyAI::useItem));
        return true;
    }
    if (item->compareTag(tags::bat)) {
        // A bat is swung only at a player met by the root's own sphere, and then by skill. Held
        // back or not, the answer is true, so the bot turns away instead of trying the intercept.
        if (e.aiType == LD_Player && engine::Random::range(0.0f, 1.0f) <= royaleSkill()) in->confirmUseItem();
        return true;
    }
    in->confirmUseItem();
    return true;
}

void RoyaleEnemyAI::useItem() {
    InputMgr* in = lastInputMgr.get();
    // Head or item may be gone after the delay. The stored item serves only as this check;
    // confirmUseItem is not told which one was aimed.
    if (in && oLastItem.get()) in->confirmUseItem();
}

// Null, or an object that is no bat, fire or bomb, counts as not the player's.
// needDealEventForPlayer then lets the event through without its extra skill draw.
bool RoyaleEnemyAI::isFromPlayerUserItem(GameObject* item) {
    if (!item) return false;
    if (const Bat* b = item->getComponent<Bat>()) return b->bFromPlayer;
    if (const Fire* f = item->getComponent<Fire>()) return f->bFromPlayer;
    if (const Bomb* b = item->getComponent<Bomb>()) return b->bFromPlayer;
    return false;
}

// --- Senses of the two children ---

void BigCircleDetect::onTriggerEnter(engine::Collider& other) { sense(other.gameObject()); }

void BigCircleDetect::sense(GameObject& other) {
    GameObject* parent = gameObject().parent();
    // The brain is sought on the direct parent only; a detector placed deeper, or under a root
    // without a Royale brain, senses nothing.
    RoyaleEnemyAI* brain = parent ? parent->getComponent<RoyaleEnemyAI>() : nullptr;
    if (!brain) return;
    using AI = RoyaleEnemyAI;
    if (other.compareTag(tags::player)) return brain->addAIEvent(AI::BD_Player, &other);
    if (other.compareTag(tags::enemy)) return brain->addAIEvent(AI::BD_Enemy, &other);
    if (other.compareTag(tags::usedItem)) {
        // A bat matters only to the bot it is flying at; one meant for another snake raises no
        // event. Bombs and fire are reported whoever they were aimed at, since they threaten
        // whatever is near.
        if (const Bat* bat = other.getComponent<Bat>(); bat && bat->oTargetHeadAll.get() == parent)
            return brain->addAIEvent(AI::BD_BatCome, &other);
        if (other.getComponent<Bomb>()) return brain->addAIEvent(AI::BD_Bomb, &other);
        if (other.getComponent<Fire>()) return brain->addAIEvent(AI::BD_Fire, &other);
        return;
    }
    if (other.compareTag(tags::body)) {
        bool dead = false;
        const bool own = isBodyOf(other, *parent, dead);
        // The same order as in royaleAI: dead segments are food whoever owned them, living ones
        // count only if they are another snake's.
        if (dead) return brain->addAIEvent(AI::BD_DieBody, &other);
        if (!own && other.getComponent<body>()) brain->addAIEvent(AI::BD_LiveBody, &other);
        return;
    }
    if (tags::isItem(other.tag())) brain->addAIEvent(AI::BD_Item, &other);
}

void EnemyAIRemoteDetect::onTriggerEnter(engine::Collider& other) { sense(other.gameObject()); }

void EnemyAIRemoteDetect::sense(GameObject& other) {
    GameObject* parent = gameObject().parent();
    RoyaleEnemyAI* brain = parent ? parent->getComponent<RoyaleEnemyAI>() : nullptr;
    if (!brain) return;
    using AI = RoyaleEnemyAI;
    // Items come first and are walked to. Bodies are left to the nearer senses, so this detector
    // adds only reasons to fetch or throw.
    if (tags::isItem(other.tag())) return brain->addAIEvent(AI::RD_Item, &other);
    if (other.compareTag(tags::player)) return brain->addAIEvent(AI::RD_Player, &other);
    if (other.compareTag(tags::enemy)) brain->addAIEvent(AI::RD_Enemy, &other);
}
