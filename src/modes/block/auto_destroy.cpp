/*
 * Sizes a block to the screen, draws its life from score, snake length and skill, and sorts its
 * bars into kept and dropped ones over several frames. After that the frame update watches two
 * ways out: distance below the head, and life reaching zero, which starts a short burst before the
 * object goes. The number and colour are repainted only when UpdateText and SetBoxColor are
 * called, so code that lowers life must call them too. Contact callbacks clear single blocks that
 * overlap others.
 */
#include "modes/block/auto_destroy.hpp"

#include "config/game_config.hpp"
#include "config/newbee_control.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "modes/block/block_tags.hpp"
#include "modes/block/game_controller.hpp"
#include "modes/block/snake_movement.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Blocks are made for a 9:16 screen and keep their share of the width on others.
constexpr float kDesignAspect = 0.5625f;

}  // namespace

// Green rises while red stays full down to half the bound, then red falls while green stays full.
// With a bound of 50, life 50 gives (255, 0), 25 gives (255, 255) and 7 gives (71, 255).
engine::Color AutoDestroy::colorFor(float life, int maxLifeForRed) {
    const float max = static_cast<float>(maxLifeForRed);
    // Each channel is a whole byte, its fraction cut off.
    auto bytes = [](float r, float g) {
        // The clamp matters for odd bounds: with 51 the half is 25, and life 25 works out at about
        // 260.
        auto cut = [](float v) { return std::floor(std::clamp(v, 0.0f, 255.0f)) / 255.0f; };
        return engine::Color{cut(r), cut(g), 0, 1};
    };
    if (life > max) return bytes(255, 0);
    const int halfRed = maxLifeForRed / 2;  // a whole number, the fraction cut off
    if (life >= static_cast<float>(halfRed)) return bytes(255, (1 - life / max) * 510);
    return bytes(life * 510 / max, 255);
}

// Score 41, 9 parts and skill 0.5 give 20 + 1 + 5 = 26. Fewer than five parts lower the bound
// instead.
int AutoDestroy::lifeBound(int score, int parts, float skill) {
    const int halfScore = score / 2;  // a whole number, the fraction cut off
    return static_cast<int>(
        std::trunc(static_cast<float>(halfScore) + static_cast<float>(parts - 5) * skill * 0.5f + 5.0f));
}

void AutoDestroy::start() {
    const glm::vec2 screen = engine::Input::screenSize();
    // A 1080 by 2400 screen has an aspect of 0.45, so the block shrinks to 0.8 of its size. The
    // height check avoids a division by zero.
    if (screen.y > 0)
        transform().setLocalScale(transform().localScale() * (screen.x / screen.y / kDesignAspect));

    SM = SnakeMovement::findIn(gameObject().scene());
    float skill = 0.1f;
    if (NewbeeControl* estimate = NewbeeControl::_instance->get())
        skill = estimate->getPlayerSkillLevel(GameConfig::pveBlockMode);
    skill = std::clamp(skill, 0.0f, 1.0f);
    const SnakeMovement* snake = SM.get();
    const int parts = snake ? snake->gameObject().childCount() : 0;
    int bound = lifeBound(GameController::SCORE, parts, skill);
    // The cap keeps some blocks within the colour ramp even when a high score has pushed the bound
    // far past it.
    if (engine::Random::range(0, kCappedLifeOdds) == 0) bound = std::min(bound, maxLifeForRed);
    life = engine::Random::range(1, bound);
    // A single block ignores score and skill: this draw replaces the one above.
    if (compareTag(block_tags::kSimpleBox)) life = engine::Random::range(kMinSimpleLife, kMaxSimpleLife);
    lifeForColor = static_cast<float>(life);
    thisTextMesh = engine::Ref<engine::TextMesh>(gameObject().getComponentInChildren<engine::TextMesh>());
    UpdateText();
    // Both lists get one slot per child before the routine starts, because it writes to them by
    // child index.
    ToDestroy.assign(static_cast<std::size_t>(gameObject().childCount()), {});
    ToUnparent.assign(static_cast<std::size_t>(gameObject().childCount()), {});
    startRoutine(EnableSomeBars());
    SetBoxColor();
    initialPos = transform().position();
    dontMove = false;
}

engine::Routine AutoDestroy::EnableSomeBars() {
    const std::vector<engine::GameObject*> children = gameObject().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::GameObject* child = children[i];
        // Other children leave both their slots empty, and the loops at the end skip those.
        if (!child->compareTag(block_tags::kBar)) continue;
        // A bar on the wall would stop nothing, so none is kept there.
        const bool onWall = std::abs(child->transform().position().x) >= SnakeMovement::halfWidth() - 0.05f;
        if (engine::Random::range(0, kKeptBarOdds) == 1 && !onWall)
            ToUnparent[i] = engine::Ref<engine::GameObject>(child);
        else
            ToDestroy[i] = engine::Ref<engine::GameObject>(child);
        co_await engine::WaitSeconds{0.01f};
    }
    // Children are detached or destroyed only after the sorting is done. A kept bar must leave the
    // block, or it would be destroyed along with it.
    for (auto& bar : ToUnparent)
        if (engine::GameObject* o = bar.get()) o->setParent(nullptr);
    for (auto& bar : ToDestroy)
        if (engine::GameObject* o = bar.get()) engine::destroy(*o);
}

void AutoDestroy::update() {
    // Holds the block where it stood at start, undoing whatever moved it since.
    if (dontMove) transform().setPosition(initialPos);
    const SnakeMovement* snake = SM.get();
    if (const engine::GameObject* head = snake ? snake->head() : nullptr) {
        // With the head at 14, a block at 3 is 11 below and goes. Returning here keeps a burst
        // from starting on it.
        if (transform().position().y - head->transform().position().y < kBelowHeadLimit) {
            engine::destroy(gameObject());
            return;
        }
    }
    lifeForColor = static_cast<float>(life);
    // The object lives on for kBurstSeconds with life still at zero, so the flag makes the burst
    // start once.
    if (life <= 0 && !bursting_) {
        bursting_ = true;
        if (auto* sprite = getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
        if (engine::TextMesh* text = thisTextMesh.get()) text->setEnabled(false);
        // Without its collider the block stops obstructing at once, while particles and sound play
        // out.
        if (auto* box = getComponent<engine::Collider2D>()) box->setEnabled(false);
        if (auto* burst = gameObject().getComponentInChildren<engine::ParticleSystem>()) {
            if (auto* sprite = getComponent<engine::SpriteRenderer>()) burst->startColorMax = sprite->tint;
            if (!burst->isPlaying()) burst->play();
        }
        if (auto* pop = getComponent<engine::AudioSource>()) pop->play();
        engine::destroy(gameObject(), kBurstSeconds);
    }
}

void AutoDestroy::UpdateText() {
    if (engine::TextMesh* text = thisTextMesh.get()) text->text = std::to_string(life);
}

void AutoDestroy::SetBoxColor() {
    // At zero the last tint is kept, and the burst takes its colour from it.
    if (lifeForColor <= 0) return;
    if (auto* sprite = getComponent<engine::SpriteRenderer>())
        sprite->tint = colorFor(lifeForColor, maxLifeForRed);
}

void AutoDestroy::removeOverlap(engine::GameObject& other) {
    // A single block laid over a row block goes, and two single blocks that overlap both go.
    if (!other.compareTag(block_tags::kSimpleBox)) return;
    if (compareTag(block_tags::kBox) || compareTag(block_tags::kSimpleBox)) engine::destroy(other);
}

void AutoDestroy::onTriggerEnter2D(engine::Collider2D& other) { removeOverlap(other.gameObject()); }

void AutoDestroy::onTriggerStay2D(engine::Collider2D& other) { removeOverlap(other.gameObject()); }

// In solid contact only a row block removes a single one; two single blocks are left alone here.
void AutoDestroy::onCollisionStay2D(const engine::Collision2D& c) {
    engine::GameObject* other = c.gameObject.get();
    if (other && other->compareTag(block_tags::kSimpleBox) && compareTag(block_tags::kBox))
        engine::destroy(*other);
}
