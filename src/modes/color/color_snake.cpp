/*
 * Runs the snake frame by frame: update reads the drag, asks the head's collider what it overlaps,
 * lets touch act on each hit, and only then moves the head, extends the body and places the
 * camera. The body is a list of points with the newest first; after a colour change the old line
 * lives on as lastBody, and fCurSnakeLen measures both together. Size, length and, outside level
 * mode, speed are derived from the manager's SCORE, so calSnakeShape has to follow a change of
 * score. Eaten blocks get a ColorEatItem that animates them by itself, while arrEatItemCache keeps
 * them for the shot at a win and for removal in gameOver.
 */
#include "modes/color/color_snake.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "modes/color/color_generator.hpp"
#include "modes/color/color_main_game_manager.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace color {

namespace {

using CM = ColorMainGameManager;

CM* manager() { return CM::_instance->get(); }

// Leaves out z, so depth never adds to the measured length of the body.
float distance2d(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a), glm::vec2(b)); }

engine::SpriteRenderer* spriteOf(const engine::GameObject* o) {
    return o ? o->getComponent<engine::SpriteRenderer>() : nullptr;
}

// World units let move add a drag directly to the head's position. Without a main camera the raw
// screen x is returned.
float pointerWorldX() {
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec2 p = engine::Input::pointerPosition();
    return camera ? camera->screenToWorldPoint(p, 0).x : p.x;
}

engine::Color anyOfFour() {
    return Snake::ColorOfSnake[static_cast<std::size_t>(engine::Random::range(0, 4))];
}

}  // namespace

// Life of the snake

void Snake::awake() {
    _instance = engine::Ref<Snake>(this);
    snakeAudioSource = engine::Ref<engine::AudioSource>(getComponent<engine::AudioSource>());
}

void Snake::start() { initColor(); }

void Snake::onDestroy() {
    if (_instance->get() == this) _instance = engine::Ref<Snake>();
}

// The head must stay the first child, although newBody hangs the body lines under the same object.
engine::GameObject* Snake::head() const { return gameObject().child(0); }

// White stands in when no head sprite is found. touch compares this colour with the blocks, so it
// decides what can be eaten.
engine::Color Snake::headColour() const {
    const engine::GameObject* h = head();
    if (const engine::SpriteRenderer* s = spriteOf(h ? h->findDeep(kSnakeHeadName) : nullptr)) return s->tint;
    return engine::kWhite;
}

bool Snake::isNewbeeColor() { return CM::iColorModeLevel < 4; }

// Order matters here: the head goes back to the origin before ChangeColor lays the body out from
// its position, and the score is cleared before calSnakeShape, which then gives size 1 and length
// 2.5.
void Snake::initColor() {
    if (CM* gm = manager()) gm->updateSkin();
    if (engine::GameObject* h = head()) {
        h->transform().setLocalPosition(glm::vec3(0));
        h->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    }
    oldHeadPos = glm::vec3(0);
    // Newcomers always start yellow, so the first lessons look the same every time.
    const engine::Color c = isNewbeeColor() ? ColorOfSnake[YellowColorIndex] : anyOfFour();
    ChangeColor(c, true);
    CM::SCORE = 0;
    calSnakeShape();
}

// With bInit the snake gets a fresh body of full starting length. Without it the present line
// becomes lastBody and a new one starts at the head with a single point; fCurSnakeLen stays as it
// is, because the old line still counts towards it.
void Snake::ChangeColor(const engine::Color& c, bool bInit) {
    engine::GameObject* h = head();
    if (engine::SpriteRenderer* s = spriteOf(h ? h->findDeep(kSnakeHeadName) : nullptr)) s->tint = c;
    lastBody = body;
    lastBodyPos = bodyPos;
    // In play the old line has at most 3 seconds left; growBody removes it sooner once its points
    // are used up.
    if (engine::GameObject* old = body.get()) engine::destroy(*old, bInit ? 0 : kOldBodyLife);
    body = ObjRef(newBody(c));
    bodyPos.clear();
    const glm::vec3 at = h ? h->transform().position() : glm::vec3(0);
    if (bInit) {
        // Lays 50 points straight down from the head, 2.5 / 50 = 0.05 apart, the last one 2.45
        // below it. The head end comes first, the order growBody depends on.
        for (int b = 0; b > -iInitPointCount; --b)
            bodyPos.push_back(at + glm::vec3(0, fInitSnakeLen * static_cast<float>(b) / iInitPointCount, 0));
        lastBody = ObjRef();
        lastBodyPos.clear();
        fTargetSnakeLen = fInitSnakeLen;
        fCurSnakeLen = fInitSnakeLen;
    } else {
        bodyPos.push_back(at);
    }
    redraw(body, bodyPos);
}

// Returns null without a prefab; the snake then has no visible line, and redraw and adjustSize
// skip it.
engine::GameObject* Snake::newBody(const engine::Color& c) {
    const engine::GameObject* prefab = bodyPrefab.get();
    if (!prefab) return nullptr;
    engine::GameObject& line = engine::instantiate(*prefab, &gameObject());
    line.transform().setLocalPosition(glm::vec3(0));
    paintBody(line, c);
    for (engine::LineRenderer* r : line.getComponentsInChildren<engine::LineRenderer>(true))
        r->widthMultiplier = fSnakeSize;
    return &line;
}

void Snake::paintBody(engine::GameObject& line, const engine::Color& c) {
    // The body's own line takes the colour; lines under it, its rim, a darker shade of it.
    const engine::Color rim{c.r * kRimShade, c.g * kRimShade, c.b * kRimShade, c.a};
    for (engine::LineRenderer* r : line.getComponentsInChildren<engine::LineRenderer>(true)) {
        const engine::Color& k = &r->gameObject() == &line ? c : rim;
        r->startColor = k;
        r->endColor = k;
    }
}

// The body's line and its rim get the same points, so they cannot drift apart.
void Snake::redraw(const ObjRef& line, const std::vector<glm::vec3>& points) const {
    if (engine::GameObject* o = line.get())
        for (engine::LineRenderer* r : o->getComponentsInChildren<engine::LineRenderer>(true))
            r->setPositions(points);
}

// Shape and speed

float Snake::calSnakeSize(int iScore) {
    if (iScore < 1) return 1;
    // Grows fast at first and then levels off: a score of 9 gives about 1.70, 25 about 1.99, and
    // from 26 on the cap of 2 holds.
    return std::min(1 + 0.3053f * std::log(static_cast<float>(iScore + 1)), 2.0f);
}

float Snake::targetLengthFor(int iScore) {
    // A score of 4 gives 2.5 + 4 * 0.75 = 5.5; from 24 on the length stays at 20.
    return std::clamp(fInitSnakeLen + fEatAddLen * static_cast<float>(iScore), fInitSnakeLen, fMaxLen);
}

// Sets only the length to aim for. The body gets there in growBody, which leaves the tail standing
// until the head has climbed far enough.
void Snake::calSnakeShape() {
    adjustSize(calSnakeSize(CM::SCORE));
    fTargetSnakeLen = targetLengthFor(CM::SCORE);
}

// Thickens the current body and the head; an old line in lastBody keeps the width it had.
void Snake::adjustSize(float fSize) {
    fSnakeSize = fSize;
    if (engine::GameObject* o = body.get())
        for (engine::LineRenderer* r : o->getComponentsInChildren<engine::LineRenderer>(true))
            r->widthMultiplier = fSize;
    if (engine::GameObject* o = snakeHeadObj.get()) o->transform().setLocalScale(fSize);
}

// Stays at 2 up to 15, then rises by 1/60 a step: 75 gives 3, and from 135 on it is 4.
float Snake::speedFor(int n) {
    if (n <= 15) return fInitSpeed;
    return std::min(fInitSpeed + static_cast<float>(n - 15) / 60.0f, 4.0f);
}

// In level mode the speed depends on the level alone and so holds while the score rises; otherwise
// the score drives it.
void Snake::calCurSpeed() {
    fCurSpeed = speedFor(CM::gameMode == CM::ColorMode::LEVEL ? CM::iColorModeLevel.get() : CM::SCORE.get());
}

// The end of a game

void Snake::gameOver() {
    // Zero marks the target as unset, so that move starts again from where the head then stands.
    targetLocalPosition = glm::vec3(0);
    fCurSpeed = fInitSpeed;
    if (engine::GameObject* o = body.get()) engine::destroy(*o);
    // Cleared before initColor, or ChangeColor would take the destroyed line over as the old body.
    body = ObjRef();
    // The old colour's tail goes with the game, not seconds into the menu.
    if (engine::GameObject* o = lastBody.get()) engine::destroy(*o);
    lastBody = ObjRef();
    // beginPull took these blocks away from their parents, so they have to be removed one by one.
    for (const ObjRef& item : arrEatItemCache)
        if (engine::GameObject* o = item.get()) engine::destroy(*o);
    arrEatItemCache.clear();
    initColor();
}

// Ends the game at once, without the relive check that touch makes.
void Snake::forceGameOver() {
    playDeadEffect();
    if (CM* gm = manager()) gm->SetGameover();
}

// Whitens the head and the main line of both bodies; the rims keep their shade.
void Snake::playDeadEffect() {
    engine::GameObject* h = head();
    if (engine::SpriteRenderer* s = spriteOf(h ? h->findDeep(kSnakeHeadName) : nullptr))
        s->tint = engine::kWhite;
    for (const ObjRef* line : {&body, &lastBody})
        if (engine::GameObject* o = line->get())
            if (auto* r = o->getComponent<engine::LineRenderer>())
                r->startColor = r->endColor = engine::kWhite;
    playAt(bigExplodePS, engine::kWhite);
    playAt(DieParticle, engine::kWhite);
}

void Snake::playEatItemEffect() {
    if (!snakeHeadObj.get() || !EatEndParticle.get()) return;
    playAt(EatEndParticle, headColour());
}

void Snake::playAt(const ParticleRef& particle, const engine::Color& c) const {
    engine::ParticleSystem* p = particle.get();
    const engine::GameObject* at = snakeHeadObj.get();
    if (!p) return;
    // One particle system serves every burst, so it is stopped, moved and coloured before it plays
    // again.
    p->stop();
    if (at) p->transform().setPosition(at->transform().position());
    p->startColor = c;
    p->startColorMax = c;
    p->play();
}

void Snake::play(const ClipRef& clip) const {
    if (engine::AudioSource* source = snakeAudioSource.get())
        if (clip) source->playOneShot(clip);
}

void Snake::vibrate() {
    if (CM::iDisableVibrate > 0) return;
    engine::Device::vibrate();
}

// True from the moment beginPull has run. touch uses it to pass over blocks that are already
// eaten.
bool Snake::isPullItem(const engine::GameObject* item) {
    if (!item) return false;
    const ColorEatItem* eat = item->getComponent<ColorEatItem>();
    return eat && eat->bPull;
}

// The frame

void Snake::update() {
    // Read before the early return for a pause, so a finger lifted meanwhile still ends the drag.
    if (engine::Input::pointerPressedThisFrame()) lastXmouse = pointerWorldX();
    if (engine::Input::pointerReleasedThisFrame()) lastXmouse = kNoDrag;

    const float now = engine::Time::time();
    const bool playing = CM::gameStatus == CM::GameStatus::PLAYING;
    // The circle shows the protection left after a relive: with 2 of the 5 seconds to go its scale
    // is 0.4. Leaving play sets the end time to 0, so no protection carries over into the next
    // game.
    if (engine::GameObject* circle = fReliveCircle.get()) {
        if (now <= fReliveEndTime && playing) {
            circle->setActive(true);
            circle->transform().setLocalScale(
                std::clamp((fReliveEndTime - now) / static_cast<float>(fReliveInterval), 0.0f, 1.0f));
        } else {
            fReliveEndTime = 0;
            circle->setActive(false);
        }
    }
    if (!playing || CM::bPause) return;

    engine::GameObject* h = head();
    if (!h) return;
    int touched = 0;
    // Fills touchHead with at most 100 colliders; only the first `touched` entries belong to this
    // frame.
    if (const auto* collider = h->getComponent<engine::Collider2D>())
        touched = collider->overlap(touchHead.data(), kTouchCapacity, ContactFilter);
    calCurSpeed();
    for (int i = 0; i < touched; ++i) {
        engine::Collider2D* other = touchHead[static_cast<std::size_t>(i)].get();
        // Once this frame has ended the game, what else the head touches changes nothing.
        if (other && touch(*other)) return;
    }

    if (engine::Input::keyPressed("Space")) ChangeColor(anyOfFour(), false);

    // The head moves first, since growBody records its new position, and the camera comes last so
    // that it does not trail a frame behind.
    move(*h, engine::Time::deltaTime());
    growBody(*h);
    if (engine::Camera* camera = engine::Camera::main()) {
        const glm::vec3 c = camera->transform().position();
        camera->transform().setPosition({c.x, h->transform().position().y + 1, c.z});
    }
}

// True stops update before the head moves, because the game has ended or the relive offer is up;
// false lets the frame go on.
bool Snake::touch(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    CM* gm = manager();
    if (o.layer() == kObstacleLayer) {
        // A block already on its way into the head was eaten: it neither counts again nor kills,
        // whatever has changed since.
        if (isPullItem(&o)) return false;
        const engine::SpriteRenderer* sprite = spriteOf(&o);
        // Colours must match exactly in every channel, and a block without a sprite counts as a
        // foreign one.
        const bool same = sprite && sprite->tint == headColour();
        // Until the relive protection runs out, a block of another colour falls through to the
        // code below and is eaten like a matching one.
        if (!same && fReliveEndTime < engine::Time::time()) {
            play(dieAC);
            if (gm && gm->checkCanRelive()) {
                // While a relive is on offer the snake keeps its colours, as the death effect
                // belongs only to a final end.
                gm->checkAddLenByVideo();
            } else {
                playDeadEffect();
                if (gm) gm->SetGameover();
            }
            return true;
        }
        play(eatObstacleAC);
        ColorEatItem* eat = o.getComponent<ColorEatItem>();
        if (!eat) eat = &o.addComponent<ColorEatItem>();
        // Sets bPull, which keeps the same block from scoring again while it still overlaps the
        // head in the next frames.
        eat->beginPull(head());
        arrEatItemCache.emplace_back(o);
        CM::SCORE = CM::SCORE + 1;
        calSnakeShape();
        if (gm) gm->playScoreAnimation();
        return false;
    }
    if (o.layer() == kChangeColorLayer) {
        play(collideLineAC);
        const engine::SpriteRenderer* band = spriteOf(o.findDeep(kColorLineName));
        // A line without a readable band leaves the snake its present colour.
        const engine::Color c = band ? band->tint : headColour();
        playAt(CollideLineParticle, c);
        vibrate();
        ChangeColor(c, false);
        calSnakeShape();
        // Out of play at once, so that a new line may come.
        o.setActive(false);
        engine::destroy(o);
        return false;
    }
    if (o.layer() == kWinLayer) {
        play(levelWinAC);
        playAt(SnakeParticle, engine::kWhite);
        vibrate();
        // Centred across the screen and 3 units above the head; each child system is restarted so
        // that the fireworks can play again at a later win.
        if (engine::GameObject* fireworks = YanHuaObj.get()) {
            const engine::GameObject* at = snakeHeadObj.get();
            const float y = (at ? at->transform().position().y : head()->transform().position().y) + 3;
            fireworks->transform().setPosition({0, y, 0});
            for (engine::GameObject* child : fireworks->children())
                if (auto* p = child->getComponent<engine::ParticleSystem>()) {
                    p->stop();
                    p->play();
                }
        }
        // The number eaten sets the size of the shot blocks: the more there are, the smaller each
        // becomes.
        const int eaten = static_cast<int>(arrEatItemCache.size());
        for (const ObjRef& item : arrEatItemCache)
            if (engine::GameObject* b = item.get())
                if (auto* eat = b->getComponent<ColorEatItem>()) eat->beginShot(head(), eaten);
        if (gm) {
            gm->addLevel();
            gm->SetGameover();
        }
        return true;
    }
    return false;
}

float Snake::headAngle(glm::vec3 from, glm::vec3 to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (!std::isfinite(dx) || !std::isfinite(dy) || (dx == 0 && dy == 0)) return 0;
    if (dy == 0) return dx > 0 ? -90.0f : 90.0f;
    // The minus sign turns the head clockwise for a step to the right: (1, 1) gives -45 degrees
    // and (-1, 1) gives 45. The cases above keep the division away from dy = 0.
    const float a = std::atan(dx / dy) * (-180.0f / std::numbers::pi_v<float>);
    return std::isfinite(a) ? a : 0;
}

glm::vec3 Snake::slerp(glm::vec3 a, glm::vec3 b, float t) {
    const float la = glm::length(a), lb = glm::length(b);
    // A vector of almost no length has no direction to turn, so a straight blend is used; the head
    // starts at the origin, where this applies.
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const glm::vec3 da = a / la, db = b / lb;
    const float cosine = std::clamp(glm::dot(da, db), -1.0f, 1.0f);
    // The part of b's direction at right angles to a's. Together the two span the plane of the
    // turn, in which a is rotated by the fraction t of the angle.
    glm::vec3 across = db - da * cosine;
    const float acrossLen = glm::length(across);
    glm::vec3 dir;
    if (acrossLen < 1e-6f) {
        // Parallel or opposite directions leave no plane to turn in, so a's direction stays and
        // only the length changes.
        dir = da;
    } else {
        across /= acrossLen;
        const float theta = std::acos(cosine) * t;
        dir = da * std::cos(theta) + across * std::sin(theta);
    }
    // Halfway from (1, 0, 0) to (0, 2, 0) the direction is at 45 degrees and the length 1.5, about
    // (1.06, 1.06, 0).
    return dir * (la + (lb - la) * t);
}

// Works on a target that climbs at the current speed and shifts with the drag; the head itself
// only eases towards it, which smooths jerky fingers.
void Snake::move(engine::GameObject& h, float dt) {
    if (targetLocalPosition == glm::vec3(0)) targetLocalPosition = h.transform().localPosition();
    targetLocalPosition.y += fCurSpeed * dt;
    if (lastXmouse != kNoDrag) {
        const float x = pointerWorldX();
        // Only the movement since the last frame counts, so the player can touch down anywhere
        // without the head jumping there.
        targetLocalPosition.x += x - lastXmouse;
        lastXmouse = x;
        const float edge = widthScreen / 2 - 0.1f;
        // With a width of 6 the target stays between -2.9 and 2.9.
        targetLocalPosition.x = std::clamp(targetLocalPosition.x, -edge, edge);
    }
    // At 60 frames a second the head covers a sixth of the gap per frame. The cap at 1 keeps a
    // frame of 0.1 seconds or longer from overshooting.
    h.transform().setLocalPosition(
        slerp(h.transform().localPosition(), targetLocalPosition, std::min(10 * dt, 1.0f)));
    // Measured to the target and not to the eased position, so the head turns as soon as the drag
    // begins.
    const float angle = headAngle(oldHeadPos, targetLocalPosition);
    h.transform().setLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
    oldHeadPos = h.transform().localPosition();
}

// Adds the head's position in front and drops points from the far end until the length fits the
// target again. After a block eaten below the cap the target is 0.75 longer, so the tail rests
// until the head has covered that distance.
void Snake::growBody(engine::GameObject& h) {
    if (bodyPos.empty()) return;
    bodyPos.insert(bodyPos.begin(), h.transform().position());
    if (bodyPos.size() >= 2) fCurSnakeLen += distance2d(bodyPos[0], bodyPos[1]);
    if (fCurSnakeLen > fTargetSnakeLen) {
        bool done = false;
        // The old colour's tail goes first.
        if (!lastBodyPos.empty() && lastBody.get()) {
            while (!done && !lastBodyPos.empty()) {
                // Whole points are dropped, so the length ends at the target or slightly below it.
                if (lastBodyPos.size() >= 2) {
                    fCurSnakeLen -= distance2d(lastBodyPos[lastBodyPos.size() - 2], lastBodyPos.back());
                    lastBodyPos.pop_back();
                    done = fCurSnakeLen <= fTargetSnakeLen;
                } else {
                    // The last old point has no neighbour left in its own line, so the gap to the
                    // new line's oldest point is taken off instead.
                    fCurSnakeLen -= distance2d(lastBodyPos.back(), bodyPos.back());
                    lastBodyPos.clear();
                    done = fCurSnakeLen <= fTargetSnakeLen;
                    break;
                }
            }
            if (lastBodyPos.empty()) {
                // Removes the used-up line ahead of the timer set in ChangeColor.
                if (engine::GameObject* o = lastBody.get()) engine::destroy(*o);
                lastBody = ObjRef();
            } else {
                redraw(lastBody, lastBodyPos);
            }
        }
        // Runs only when trimming the old line was not enough. At least one point stays, because
        // an empty list would make growBody return at its first check from then on.
        while (!done && bodyPos.size() >= 2 && fCurSnakeLen > fTargetSnakeLen) {
            fCurSnakeLen -= distance2d(bodyPos[bodyPos.size() - 2], bodyPos.back());
            bodyPos.pop_back();
        }
    }
    redraw(body, bodyPos);
}

// Eaten blocks

float ColorEatItem::shotScale(int iAllNum) {
    if (iAllNum <= 10) return 1;
    if (iAllNum >= 80) return 0.5f;
    // Falls evenly from 1 at 10 blocks to 0.5 at 80: 45 blocks give 0.75.
    return 1 - 0.5f * static_cast<float>(iAllNum - 10) / 70.0f;
}

void ColorEatItem::beginPull(engine::GameObject* head) {
    if (!head) return;
    // Detached so that the block follows the head and no longer its old parent. Distance and scale
    // are recorded afterwards, as the values update shrinks from.
    gameObject().setParent(nullptr);
    bPull = true;
    snakeHead = engine::Ref<engine::GameObject>(head);
    fBeginTime = engine::Time::time();
    fOrigDis = glm::distance(head->transform().position(), transform().position());
    vOrigScale = transform().localScale();
    fCurScale = 1;
}

void ColorEatItem::beginShot(engine::GameObject* head, int iAllNum) {
    const float k = shotScale(iAllNum);
    if (!head) return;
    // The pull left the block hidden, so it has to be switched on again.
    gameObject().setActive(true);
    gameObject().setParent(nullptr);
    const glm::vec3 at = head->transform().position();
    transform().setPosition(at);
    bShot = true;
    snakeHead = engine::Ref<engine::GameObject>(head);
    fBeginTime = engine::Time::time();
    // With 45 blocks eaten each one ends at 0.75 * 0.5 = 0.375 of its former scale. fCurScale is
    // not reset, so a block grows from the size the pull left it.
    vOrigScale *= k * 0.5f;
    const float w = ColorMainGameManager::widthScreen;
    // For a width of 6 the block lands between -2 and 2 across and 2.4 to 6 above the head.
    vShotTargetPos = {engine::Random::range(-w / 3, w / 3), at.y + engine::Random::range(w / 2.5f, w), 0};
    // Stops any movement of the block and its direct children and makes them slightly transparent.
    auto settle = [](engine::GameObject& o) {
        if (auto* move = o.getComponent<ObstacleMove>()) move->StopMove();
        if (auto* s = o.getComponent<engine::SpriteRenderer>()) s->tint.a = fAlpha;
    };
    settle(gameObject());
    for (engine::GameObject* child : gameObject().children()) settle(*child);
}

void ColorEatItem::hide() { gameObject().setActive(false); }

void ColorEatItem::update() {
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    // Checked before the pull, which would otherwise hide the block again on its way out.
    if (bShot) {
        if (fBeginTime <= 0) return;
        if (now < fBeginTime + fShotTime) {
            // Each frame covers the fraction 3 * dt of what remains, so the block bursts out fast
            // and slows down as it arrives.
            fCurScale += (1 - fCurScale) * std::clamp((6 / fShotTime) * dt, 0.0f, 1.0f);
            transform().setLocalScale(vOrigScale * fCurScale);
            const glm::vec3 p = transform().position();
            transform().setPosition(p + (vShotTargetPos - p) * std::clamp((6 / fShotTime) * dt, 0.0f, 1.0f));
        } else {
            // Zero means at rest: the block stays visible where it came to a stop until gameOver
            // destroys it.
            fBeginTime = 0;
        }
        return;
    }
    const engine::GameObject* head = snakeHead.get();
    if (fBeginTime <= 0 || !head) return;
    const glm::vec3 h = head->transform().position();
    const glm::vec3 p = transform().position();
    const float d = glm::distance(h, p);
    // The pull ends after 0.3 seconds or within 0.15 of the head, whichever comes first. The
    // distance test also keeps the division by d below away from zero.
    if (now < fBeginTime + fPullTime && d > fHideDis) {
        fCurScale += (0 - fCurScale) * std::clamp((2 / fPullTime) * dt, 0.0f, 1.0f);
        transform().setLocalScale(vOrigScale * fCurScale);
        // Placed from the head's present position, so the block homes in on a moving head; its
        // distance shrinks in step with its scale.
        transform().setPosition(h + (p - h) / d * fCurScale * fOrigDis);
    } else {
        // Cleared so that the eating effect plays once. The block is hidden and not destroyed,
        // because beginShot may need it at a win.
        fBeginTime = 0;
        hide();
        if (Snake* snake = Snake::_instance->get()) snake->playEatItemEffect();
    }
}

}  // namespace color
