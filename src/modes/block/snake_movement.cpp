/*
 * Drives the snake by a recorded trail: in play, an unpaused update moves the head, puts its
 * position at the front of arrPath and lays the other parts back along that path. layParts also
 * notes where the parts ended up in arrBakPosPath, which removeFirstBodypart turns into the new
 * trail when a head is spent. Followers are made with their collider off and their body asleep,
 * and get their places from the trail.
 */
#include "modes/block/snake_movement.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/scene.hpp"
#include "modes/block/block_clearance.hpp"
#include "modes/block/block_tags.hpp"
#include "modes/block/game_controller.hpp"

#include <algorithm>
#include <cmath>

namespace {

void setPartCollides(engine::GameObject& part, bool on) {
    if (auto* circle = part.getComponent<engine::CircleCollider2D>()) circle->setEnabled(on);
    if (auto* body = part.getComponent<engine::Rigidbody2D>()) {
        if (on)
            body->wakeUp();
        else
            body->sleep();
    }
}

glm::vec2 pointerInWorld() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Input::pointerPosition();
    return glm::vec2(camera->screenToWorldPoint(engine::Input::pointerPosition(), 0));
}

}  // namespace

engine::Ref<SnakeMovement> SnakeMovement::findIn(const engine::Scene& scene) {
    for (engine::GameObject* o : scene.findWithTag(block_tags::kSnakeManager))
        if (auto* snake = o->getComponent<SnakeMovement>()) return engine::Ref<SnakeMovement>(snake);
    return {};
}

float SnakeMovement::halfWidth() {
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec2 screen = engine::Input::screenSize();
    // Without a camera or a screen height there is no ratio to work from, so a fixed half width is
    // used. Otherwise an orthographicSize of 5 on a 1080 by 2160 screen gives 2.5.
    if (!camera || screen.y <= 0) return 2.8125f;
    return camera->orthographicSize * screen.x / screen.y;
}

engine::GameObject* SnakeMovement::head() const {
    for (const ObjRef& part : BodyParts)
        if (engine::GameObject* o = part.get()) return o;
    return nullptr;
}

// Does not fall below 1: speed 6 gives 2, and speed 3 or less gives 1.
float SnakeMovement::getSpeedRate() const { return std::max(speed / 3.0f, 1.0f); }

// Building and taking apart

void SnakeMovement::start() {
    snakeAudioSource = engine::Ref<engine::AudioSource>(getComponent<engine::AudioSource>());
    SpawnBodyParts();
}

// The invoke runs buildSnake but carries the name SpawnBodyParts, and update asks isInvoking for
// that name. The two strings have to stay alike, or a snake not yet built would count as lost.
void SnakeMovement::SpawnBodyParts() {
    arrPath.clear();
    firstPart = true;
    // The whole snake appears at once, a moment after it is asked for.
    invoke("SpawnBodyParts", 0.1f, &SnakeMovement::buildSnake);
}

void SnakeMovement::buildSnake() {
    for (int i = 0; i < initialAmount; ++i) AddBodyPart();
}

void SnakeMovement::AddBodyPart() {
    const engine::GameObject* prefab = BodyPrefab.get();
    if (!prefab) return;
    // A follower starts on top of the tail and is drawn apart later by layParts. A new head starts
    // at the origin and takes the count with it; its collider is left as the prefab has it.
    engine::GameObject* tail = BodyParts.empty() ? nullptr : BodyParts.back().get();
    const bool newHead = firstPart || !tail;
    engine::GameObject& part =
        newHead ? engine::instantiate(*prefab, glm::vec3(0), glm::quat(1, 0, 0, 0))
                : engine::instantiate(*prefab, tail->transform().position(), tail->transform().rotation());
    if (newHead) {
        if (engine::GameObject* count = PartsAmountTextMesh.get()) {
            count->setParent(&part);
            count->transform().setLocalPosition({0, kCountHeight, 0});
        }
        firstPart = false;
    } else {
        setPartCollides(part, false);
    }
    // Each part lies under the ones made before it, so whichever is the head is drawn on top.
    if (auto* sprite = part.getComponent<engine::SpriteRenderer>())
        sprite->sortingOrder = -(partsMade_++ % 100000);
    part.setParent(&gameObject());
    BodyParts.emplace_back(part);
    showCount();
}

void SnakeMovement::delAllBodyChild() {
    // The count is needed for the next snake, so it must leave the head before the parts go.
    if (engine::GameObject* count = PartsAmountTextMesh.get()) count->setParent(nullptr);
    while (!BodyParts.empty()) {
        if (engine::GameObject* part = BodyParts.front().get()) engine::destroy(*part);
        BodyParts.pop_front();
    }
}

void SnakeMovement::removeFirstBodypart() {
    // Changes the trail, not BodyParts: hitBlock drops the parts itself. The parts' last noted
    // positions become the trail, without the head's own: 5, 4.75 and 4.5 along y leave 4.75 and
    // 4.5. With no trail recorded yet there is nothing to replace.
    if (arrPath.empty()) return;
    std::deque<glm::vec3> rest(arrBakPosPath.begin(), arrBakPosPath.end());
    if (!rest.empty()) rest.pop_front();
    arrPath = std::move(rest);
}

void SnakeMovement::levelGameOver() {
    play(levelWinAC);
    if (engine::GameObject* h = head()) burstAt(h->transform().position());
    // The level goes up before the game is ended, because the result dialog works out the old
    // level as one less than the current one.
    if (GameController* gc = GC.get()) gc->addLevel();
    if (engine::GameObject* count = PartsAmountTextMesh.get()) count->setParent(nullptr);
    if (GameController* gc = GC.get()) gc->SetGameover();
}

// Each frame

void SnakeMovement::update() {
    using G = GameController;
    if (G::bPause) return;
    // The press is noted in every state, so that a finger that started the game can steer it.
    if (engine::Input::pointerPressedThisFrame()) mousePreviousPos = pointerInWorld();
    if (G::gameState == G::GameState::GAME) {
        G::BODYPART_COUNT = static_cast<int>(BodyParts.size());
        Move();
        GameController* gc = GC.get();
        if (BodyParts.size() == 1) {
            if (gc) gc->checkAddLenByVideo();
        } else if (BodyParts.empty() && !isInvoking("SpawnBodyParts")) {
            // A snake still being built has not been lost.
            play(dieAC);
            if (gc) gc->SetGameover();
        }
    }
    showCount();
}

void SnakeMovement::showCount() {
    if (engine::GameObject* count = PartsAmountTextMesh.get())
        if (auto* text = count->getComponent<engine::TextMesh>())
            text->text = std::to_string(BodyParts.size());
}

void SnakeMovement::Move() {
    engine::GameObject* h = head();
    if (!h) return;
    engine::Transform& t = h->transform();
    const auto* collider = h->getComponent<engine::CircleCollider2D>();

    float climb = speed * engine::Time::deltaTime();
    if (collider) climb = block_clearance::climb(*collider, climb);
    t.translate(t.up() * climb);

    // The head is set just inside the edge, not on it. With a half width of 2.5 it goes to 2.49,
    // where the steer below can drag it; at 2.5 steer would just pull it in and return.
    const float w = halfWidth();
    glm::vec3 p = t.position();
    if (p.x > w)
        t.setPosition({w - kWallInset, p.y, p.z});
    else if (p.x < -w)
        t.setPosition({-w + kWallInset, p.y, p.z});

    // On the frame of the press, update has only just set mousePreviousPos, so there is no drag to
    // measure yet.
    if (engine::Input::pointerHeld() && !engine::Input::pointerPressedThisFrame()) steer(*h);

    // Recorded after the climb, the edge check and the drag, so the trail holds where the head
    // ended the frame. layParts reads arrPath.front() and so needs at least this one point.
    arrPath.push_front(t.position());
    layParts();
    while (arrPath.size() > kMaxPathPoints) arrPath.pop_back();
}

void SnakeMovement::steer(engine::GameObject& h) {
    engine::Transform& t = h.transform();
    const float w = halfWidth();
    glm::vec3 p = t.position();
    if (std::abs(p.x) >= w) {
        t.setPosition({p.x > 0 ? w - kWallInset : -w + kWallInset, p.y, p.z});
        return;
    }
    mouseCurrentPos = pointerInWorld();
    const float d = mousePreviousPos.x - mouseCurrentPos.x;
    const float s = d >= 0 ? 1.0f : -1.0f;
    // Works out to current minus previous: from 1.0 to 1.4, d is -0.4, s is -1 and move is 0.4.
    const float move = -s * std::abs(d);
    // The ray covers the whole move, so a fast drag cannot carry the head's centre across a bar. A
    // move that passes is still cut to what slide returns.
    if (move != 0 && !getRayHitPos(glm::vec2(p), {move, 0})) {
        const auto* collider = h.getComponent<engine::CircleCollider2D>();
        const float allowed = collider ? block_clearance::slide(*collider, move) : move;
        t.setPosition({p.x + allowed, p.y, p.z});
    }
    // A drag stopped by a bar is lost, not made up later.
    mousePreviousPos = mouseCurrentPos;
}

bool SnakeMovement::getRayHitPos(glm::vec2 from, glm::vec2 dir) const {
    // The length comes from x alone, so dir must be horizontal, as steer passes it. A zero length
    // returns early, since a zero vector cannot be normalized.
    const float length = std::abs(dir.x);
    if (length <= 0) return false;
    for (const engine::RaycastHit2D& hit : engine::Physics2D::raycastAll(from, glm::normalize(dir), length)) {
        const engine::Collider2D* c = hit.collider.get();
        // A bar the head already stands in does not hold it.
        if (!c || hit.distance <= 0) continue;
        if (c->gameObject().name().find(block_tags::kBarName) != std::string::npos) return true;
    }
    return false;
}

void SnakeMovement::layParts() {
    // Points exactly minDistance apart along the head's trail, as many as there are parts to lay.
    const std::size_t cap = std::min<std::size_t>(BodyParts.size(), kMaxLaidParts) + 1;
    std::vector<glm::vec3> points;
    points.reserve(cap);
    points.push_back(arrPath.front());
    glm::vec3 prev = arrPath.front();
    float carried = 0;
    for (std::size_t i = 1; i < arrPath.size(); ++i) {
        if (points.size() >= cap) break;
        const glm::vec3 q = arrPath[i];
        const float length = glm::length(q - prev);
        const float along = carried + length;
        if (along >= minDistance) {
            // carried is the distance walked since the last point. With minDistance 0.25, carried
            // 0.1 and a stretch of 0.45, along is 0.55 and k is 2: points fall 0.15 and 0.4 into
            // the stretch, and 0.05 is carried on. minDistance must be above zero for this
            // division.
            const int k = static_cast<int>(along / minDistance);
            for (int j = 1; j <= k; ++j)
                points.push_back(prev +
                                 (q - prev) * ((minDistance * static_cast<float>(j) - carried) / length));
            carried = along - static_cast<float>(k) * minDistance;
        } else {
            carried = along;
        }
        prev = q;
    }
    // Starts at 1, as Move has already placed the head. Parts beyond the points found keep their
    // positions, which happens while the trail is still short or the snake is very long.
    for (std::size_t i = 1; i < points.size() && i < BodyParts.size(); ++i)
        if (engine::GameObject* part = BodyParts[i].get()) part->transform().setPosition(points[i]);

    // The trail a spent head hands over keeps no more points than the trail itself.
    arrBakPosPath.clear();
    for (const ObjRef& part : BodyParts) {
        if (arrBakPosPath.size() > kMaxPathPoints) break;
        if (const engine::GameObject* o = part.get()) arrBakPosPath.push_back(o->transform().position());
    }
}

// Sounds

void SnakeMovement::play(const ClipRef& clip) {
    if (engine::AudioSource* source = snakeAudioSource.get())
        if (clip.get()) source->playOneShot(clip);
}

void SnakeMovement::burstAt(glm::vec3 at) {
    engine::ParticleSystem* burst = SnakeParticle.get();
    if (!burst) return;
    // One particle system serves hits, food and the level end, so it is stopped and moved before
    // it plays again.
    burst->stop(true);
    burst->transform().setPosition({at.x, at.y, 0});
    burst->play();
}

void SnakeMovement::playHitMusic() { play(eatObstacleAC); }

void SnakeMovement::playEatFood() { play(foodAC); }
