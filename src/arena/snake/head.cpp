/*
 * Drives a snake's head through each physics step: the wanted heading comes from InputMgr, the
 * head turns towards it, the speed is chosen, and the root moves to the place InputMgr calculates.
 * The speed stored in one step sets the player's turn rate in the next. Trigger contacts are
 * sorted by tag and passed to EventMgr, which holds their rules. Two flags gate all this: isDie
 * stops the contacts, iGameOver stops the movement. Joystick events reach only the player's head,
 * between enabling and disabling.
 */
#include "arena/snake/head.hpp"

#include "arena/food/food_spawn.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/snake/body_manager.hpp"
#include "arena/snake/event_mgr.hpp"
#include "arena/snake/input_mgr.hpp"
#include "arena/tags.hpp"
#include "config/game_config.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/joystick.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/runtime.hpp"

#include <algorithm>
#include <cmath>

using engine::GameObject;

head::head() : speed(GameConfig::speed), runStep(GameConfig::runBloodInterval) {}

GameObject& head::root() const {
    GameObject* parent = gameObject().parent();
    return parent ? *parent : gameObject();
}

InputMgr* head::inputMgr() const { return getComponent<InputMgr>(); }
EventMgr* head::eventMgr() const { return getComponent<EventMgr>(); }

bool head::isSnakeHead() const { return tags::isHead(tag()); }

void head::start() {
    bodyManager = getComponent<BodyManager>();
    speed = GameConfig::speed;
    if (!GameConfig::_instance.get()) engine::Log::info("singlton failed");

    // Bots are not added to the match here; only the local player and online snakes are.
    if (compareTag(tags::player) || compareTag(tags::otherPlayer)) {
        if (FightManager* match = FightManager::_instance.get().get()) match->addSnake(root());
        source = getComponent<engine::AudioSource>();
        if (source) source->setClip(enemyDieMusic);
    }
    if (compareTag(tags::player)) createProtectBg();

    // The template is shared by all heads, so one successful search serves every later snake, and
    // a failed one is tried again by the next.
    if (!pullFoodObj.get()) {
        engine::Runtime& rt = engine::Runtime::current();
        GameObject* found = rt.activeScene() ? rt.activeScene()->findTemplate("pullFoodObj") : nullptr;
        if (!found) found = rt.findObject("pullFoodObj");
        pullFoodObj = engine::Ref<GameObject>(found);
    }
    if (GameObject* magnet = pullFoodObj.get().get()) {
        GameObject& copy = engine::instantiate(*magnet, root().transform().position(), glm::quat(1, 0, 0, 0));
        // Hung under the root, the copy travels with the snake; the local position is zeroed after
        // the parent is set so that it sits at the root's origin.
        copy.setParent(&root());
        copy.transform().setLocalPosition({0, 0, 0});
    }
    // The constructor's interval is only provisional, since the mode is consulted here.
    runStep = FightManager::mode == GameConfig::pveRoyaleMode ? GameConfig::runBloodIntervalForRoyale
                                                              : GameConfig::runBloodInterval;
}

// After game over the keys are still read and the position still reported, but the snake neither
// turns nor moves.
void head::fixedUpdate() {
    InputMgr* input = inputMgr();
    if (!input) return;
    // Keys are read before the heading is fetched, so a press counts in this same step.
    if (compareTag(tags::player)) input->readKeys();
    const glm::vec2 dir = input->getNormalizedDirection();
    if (!iGameOver) {
        if (!bodyManager) bodyManager = getComponent<BodyManager>();
        // A remote snake too far from its reported place jumps there, with no turn or walk in this
        // step.
        if (input->needForceMove()) {
            forceMove();
            return;
        }
        steer(dir);
        // Running needs more than the default length, so shedding food stops there even while the
        // run button is held.
        if (input->isRun() && bodyManager && bodyManager->bodyLen > GameConfig::defaultBodyLen) {
            speed = GameConfig::runSpeed;
            check_run_left_food();
        } else {
            // Walking clears the clock: a run that ends before runStep seconds costs no length,
            // and the next starts from zero.
            runClock = 0;
            speed = GameConfig::speed;
        }
        Move();
    }
    input->setPlayerPosition();
}

// VectorAngle is positive for a clockwise target, while rotate counts counterclockwise as
// positive, hence the flipped sign. With up (0, 1) and dir (1, 0) the angle is 90 and the turn is
// negative, to the right. Dividing by the body scale makes a thick snake turn more slowly.
void head::steer(glm::vec2 dir) {
    const glm::vec3 up = transform().up();
    const float a = VectorAngle(up.x, up.y, dir.x, dir.y);
    const float s = a > 0 ? -1.0f : 1.0f;
    const float m = std::abs(a);
    const float sc = bodyManager ? bodyManager->fLastBodyScale : 1.0f;
    const float dt = engine::Time::fixedDeltaTime();
    // The turn rate follows the speed of the step before, so the first running step still turns
    // at the walking rate.
    const float k = speed / GameConfig::speed;
    float turn = 0;
    if (compareTag(tags::player)) {
        constexpr float r = GameConfig::fChangeDirectionRate;
        if (m > 27 * r * k / sc)
            turn = s * 540 * dt * r * k / sc;
        else if (m > 2)
            turn = s * m;
    } else {
        // Far from the heading the head turns at a fixed rate, near it the rest is done in one
        // step, and up to 5 degrees is left alone. At scale 1 and a step of 0.02 s, 90 degrees
        // shrinks by 10.8 a step to 25.2, which is then turned at once.
        if (m > 27 / sc)
            turn = s * 540 * dt / sc;
        else if (m > 5)
            turn = s * m;
    }
    if (turn != 0) transform().rotate({0, 0, 1}, turn);
}

float head::VectorAngle(float fromX, float fromY, float toX, float toY) {
    const float p = std::sqrt((fromX * fromX + fromY * fromY) * (toX * toX + toY * toY));
    // A zero vector has no direction; returning 0 makes steer keep the present heading.
    if (p < 1e-15f) return 0;
    // Rounding can push the cosine just past 1 or -1, where acos gives NaN.
    const float c = std::clamp((fromX * toX + fromY * toY) / p, -1.0f, 1.0f);
    const float angle = std::acos(c) * 57.29578f;
    // Exactly opposite vectors have a zero cross product and return +180, so steer turns
    // clockwise.
    return fromX * toY - fromY * toX > 0 ? -angle : angle;
}

void head::forceMove() {
    InputMgr* input = inputMgr();
    if (!input) return;
    root().transform().setPosition(input->vOtherTargetPosition.x, input->vOtherTargetPosition.y, 0);
    root().transform().snap();
    if (bodyManager) bodyManager->forceMove();
}

void head::check_run_left_food() {
    runClock += engine::Time::fixedDeltaTime();
    if (runClock < runStep) return;
    // The clock restarts before the checks below, so a drop that can't be made waits a whole
    // interval more.
    runClock = 0;
    FoodSpawn* spawn = FoodSpawn::_instance.get().get();
    if (!bodyManager || !spawn) return;
    // The food is created at the last segment before the body is shortened.
    spawn->create_food_pos(bodyManager->lastBody.get(), bodySpriteIndex);
    bodyManager->sub_body_len(&root(), 1);
}

void head::Move() {
    // The stop flag holds back the local player alone; other snakes keep moving.
    if (compareTag(tags::player) && FightManager::bPlayerStopMoveFlag) return;
    if (InputMgr* input = inputMgr()) root().transform().setPosition(input->calCurrentPosition(speed));
}

// A used item has been retagged by InputMgr::confirmUseItem, which brings it to the hit rule
// instead of the pick-up rule. The Royale rock is skipped because leaving it is what counts, in
// onTriggerExit.
void head::onTriggerEnter(engine::Collider& other) {
    const GameObject& o = other.gameObject();
    if (o.compareTag(tags::royaleRock) || isDie || !isSnakeHead()) return;
    EventMgr* rules = eventMgr();
    if (!rules) return;
    const std::string& t = o.tag();
    if (t == tags::food)
        rules->headCollideFood(other);
    else if (t == tags::rock)
        rules->headCollideRock(other);
    else if (tags::isHead(t))
        rules->headCollideHead(other);
    else if (t == tags::usedItem)
        rules->headCollideUsedItem(other);
    else if (tags::isItem(t))
        rules->headCollideItem(other);
    else if (t == tags::body)
        rules->headCollideBody(other);
}

// The Royale rock works the other way round: a head may be inside it, and going out is treated
// like hitting a rock.
void head::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag(tags::royaleRock) || isDie || !isSnakeHead()) return;
    if (EventMgr* rules = eventMgr()) rules->headCollideRock(other);
}

// The tag is read at this moment, so the player's tag must be set before the head is enabled.
void head::onEnable() {
    if (!compareTag(tags::player)) return;
    engine::JoystickEvents& js = engine::Joystick::events();
    js.move.add(*this, [this](const engine::JoystickEvent& e) { OnJoystickMove(e); });
    js.moveEnd.add(*this, [this](const engine::JoystickEvent& e) { OnJoystickMoveEnd(e); });
    js.moveStart.add(*this, [this](const engine::JoystickEvent& e) { OnJoystickMoveStart(e); });
}

// No tag check here, so handlers are removed even if the tag has changed since they were added.
void head::unsubscribeJoystick() {
    engine::JoystickEvents& js = engine::Joystick::events();
    js.move.removeAll(*this);
    js.moveEnd.removeAll(*this);
    js.moveStart.removeAll(*this);
}

void head::onDisable() { unsubscribeJoystick(); }
void head::onDestroy() { unsubscribeJoystick(); }

void head::OnJoystickMove(const engine::JoystickEvent& e) {
    if (!compareTag(tags::player) || e.joystickName != "joystick") return;
    // Normalizing a zero axis would divide by zero and put NaN in the heading.
    if (e.axis.x == 0 && e.axis.y == 0) return;
    if (InputMgr* input = inputMgr()) input->setDirection(glm::normalize(e.axis));
}

// A released joystick leaves the last heading in force.
void head::OnJoystickMoveStart(const engine::JoystickEvent&) {}
void head::OnJoystickMoveEnd(const engine::JoystickEvent&) {}
