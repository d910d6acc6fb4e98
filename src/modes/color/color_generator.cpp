/*
 * Lays the course while the game is PLAYING: each update adds at most one entry, and `count`
 * decides both which entry comes next and how high it sits. A group is built from its design as
 * moving or still pieces that hold the blocks. Its colours are chosen only in
 * ObstacleGroup::start(), from the snake's colour or that of a line still waiting below. Lines get
 * their colour as soon as they are placed, so that groups added later can read it.
 * destoryAllObstacle() puts `count` back to 0 for a new course.
 */
#include "modes/color/color_generator.hpp"

#include "config/game_config.hpp"
#include "config/newbee_control.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "modes/color/color_main_game_manager.hpp"
#include "modes/color/color_snake.hpp"

#include <algorithm>
#include <cmath>

namespace {

using CM = ColorMainGameManager;
using Entry = ColorCourseEntry;

engine::SpriteRenderer* spriteOf(const engine::GameObject* o) {
    return o ? o->getComponent<engine::SpriteRenderer>() : nullptr;
}

// The colour of the player's head as the scene shows it; white while there is no player.
engine::Color playerColour(const engine::Scene& scene) {
    for (engine::GameObject* root : scene.findWithTag(color::kPlayerTag)) {
        engine::GameObject* head = root->child(0);
        if (!head) continue;
        if (const engine::SpriteRenderer* s = spriteOf(head->findDeep(color::kSnakeHeadName))) return s->tint;
    }
    return engine::kWhite;
}

engine::GameObject* firstActiveLine(const engine::Scene& scene) {
    for (engine::GameObject* o : scene.findWithTag(color::kLineTag))
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

// The four colours with an exact match of `c` taken out.
std::vector<engine::Color> fourWithout(const engine::Color& c) {
    // The comparison is exact, so a colour that equals none of the four leaves the list whole.
    std::vector<engine::Color> out;
    for (const engine::Color& k : color::Snake::ColorOfSnake)
        if (k != c) out.push_back(k);
    return out;
}

// The list must not be empty, as there would be nothing to index. The result refers into the list,
// so copy it if the list is about to go.
template <class T>
const T& drawn(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(from.size())))];
}

engine::Color anyOfFour() {
    return color::Snake::ColorOfSnake[static_cast<std::size_t>(engine::Random::range(0, 4))];
}

// The pointers refer to elements of `pool` itself, so that vector has to outlive them and must not
// be resized.
ColorGenerator::Pool pointers(const std::vector<ColorGroupDesign>& pool) {
    ColorGenerator::Pool out;
    for (const ColorGroupDesign& d : pool) out.push_back(&d);
    return out;
}

}  // namespace

// The generator

ColorGenerator::ColorGenerator()
    : arrEasyPrefab(pointers(color_designs::easy())),
      arrMidPrefab(pointers(color_designs::mid())),
      arrHardPrefab(pointers(color_designs::hard())),
      arrSuperPrefab(pointers(color_designs::superPool())) {
    // Pool positions count from 1.
    auto easy = [this](int k) { return Entry{Entry::Kind::Group, arrEasyPrefab.at(k - 1)}; };
    auto mid = [this](int k) { return Entry{Entry::Kind::Group, arrMidPrefab.at(k - 1)}; };
    const Entry line{Entry::Kind::Line, nullptr};
    // These positions depend on the order and size of the pools. Reordering a pool changes the
    // courses, and a pool shorter than a position used here makes at() throw in the constructor. A
    // line in the list takes up a full step of its own.
    dictGuanQiaConfig[1] = {easy(15), easy(17)};
    dictGuanQiaConfig[2] = {easy(19), easy(21), easy(24)};
    dictGuanQiaConfig[3] = {easy(16), line, mid(22), easy(31)};
    dictGuanQiaConfig[4] = {easy(36), line, easy(37), easy(27)};
    dictGuanQiaConfig[5] = {easy(32), mid(5), line, mid(32)};
}

void ColorGenerator::awake() { _instance = engine::Ref<ColorGenerator>(this); }

void ColorGenerator::onDestroy() {
    // Clears the shared reference only if it still points here, so a generator that has since
    // taken over stays registered.
    if (_instance->get() == this) _instance = engine::Ref<ColorGenerator>();
}

void ColorGenerator::update() {
    if (CM::gameStatus != CM::GameStatus::PLAYING) return;
    spawnStep();
    // Clean-up: the lowest child once it is well below the view, one a frame.
    engine::GameObject& self = gameObject();
    const engine::Camera* camera = engine::Camera::main();
    if (self.childCount() > 0 && camera) {
        engine::GameObject* first = self.child(0);
        // With the camera at y 20 and a half-height of 5 the limit is 20 - 5 - 6.5 = 8.5. Entries
        // are added upwards, so child 0 is the lowest and the only one that needs checking.
        // Removing it makes room for spawnStep() to go on.
        const float bottom = camera->transform().position().y - camera->orthographicSize - kStep;
        if (first->transform().position().y < bottom) engine::destroy(*first);
    }
}

void ColorGenerator::spawnStep() {
    engine::GameObject& self = gameObject();
    // Three children still let another entry in, so the object can hold four, or five when an
    // extra line comes with the group.
    if (self.childCount() > kMaxChildren) return;
    const bool levels = CM::gameMode == CM::ColorMode::LEVEL;
    const int level = CM::iColorModeLevel;
    Entry entry;
    if (levels) {
        entry = getLevelObs(level);
    } else {
        const Pool& pool = getEndlessObstacleGroupList();
        if (!pool.empty()) entry = {Entry::Kind::Group, drawn(pool)};
    }
    // The entry was chosen with the old count as a zero-based index, and the height uses the new
    // one: entry 0 sits at 6.5, entry 1 at 13.
    ++count;
    engine::GameObject* placed = place(entry, {0, static_cast<float>(count) * kStep, 0});
    engine::GameObject* last = placed;
    if (placed) {
        const bool fixed = levels && dictGuanQiaConfig.contains(level);
        // In a level nothing may follow the win group, and the last group gets no line above it.
        // Endless play has no such end.
        const bool roomInLevel =
            !levels || (placed->layer() != color::kWinLayer && count < getLevelRandLen(level));
        // Extra lines come half a step above groups 2, 5, 8 and so on, and only while no other
        // line is active. After group 2 at 13 the line is at 13 + 3.25 = 16.25. A generated level
        // 6 has 6 groups, so only 2 and 5 qualify. Fixed courses list their lines themselves.
        if (!fixed && roomInLevel && count % 3 == 2 && !anyLine())
            last = place({Entry::Kind::Line, nullptr}, {0, kStep / 2 + static_cast<float>(count) * kStep, 0});
    }
    // The tag covers both cases, an extra line and a line that was the entry itself. The tint has
    // to be set here because ObstacleGroup::start() reads it for groups above the line.
    if (last && last->compareTag(color::kLineTag)) {
        const engine::Color c = lineColour(headColour(), levels && color::Snake::isNewbeeColor());
        for (engine::GameObject* child : last->children())
            if (engine::SpriteRenderer* s = spriteOf(child)) s->tint = c;
    }
}

// A missing template or design gives nullptr, which spawnStep() takes as a step with nothing in
// it.
engine::GameObject* ColorGenerator::place(const Entry& entry, glm::vec3 at) {
    switch (entry.kind) {
        case Entry::Kind::Group: return entry.design ? &buildGroup(*entry.design, at) : nullptr;
        case Entry::Kind::Line:
            if (const engine::GameObject* t = Line.get())
                return &engine::instantiate(*t, at, glm::quat(1, 0, 0, 0), &gameObject());
            return nullptr;
        case Entry::Kind::Win:
            if (const engine::GameObject* t = GuanQiaWinObs.get())
                return &engine::instantiate(*t, at, glm::quat(1, 0, 0, 0), &gameObject());
            return nullptr;
        case Entry::Kind::None: break;
    }
    return nullptr;
}

engine::GameObject& ColorGenerator::buildGroup(const ColorGroupDesign& design, glm::vec3 at) {
    engine::GameObject& group = engine::createObject(design.name, &gameObject());
    group.transform().setPosition(at);
    ObstacleGroup& paint = group.addComponent<ObstacleGroup>();
    // The flags must be in place before ObstacleGroup::start() runs, since it reads them once and
    // doesn't look again.
    paint.haveSnakeColor = design.haveSnakeColor;
    paint.forceColorFlag = design.forceColorFlag;
    paint.testSpecialColorFlag = design.testSpecialColorFlag;
    const engine::GameObject* block = blockPrefab.get();
    for (const ColorPiece& part : design.pieces) {
        engine::GameObject& piece = engine::createObject("piece", &group);
        piece.transform().setLocalPosition({part.at, 0});
        piece.transform().setLocalRotation(glm::angleAxis(glm::radians(part.angle), glm::vec3(0, 0, 1)));
        // The mover sits on the piece, not on its blocks, so all blocks of a piece travel and turn
        // together.
        if (part.moves()) {
            ObstacleMove& move = piece.addComponent<ObstacleMove>();
            move.fMinX = part.fMinX;
            move.fMaxX = part.fMaxX;
            move.fMinY = part.fMinY;
            move.fMaxY = part.fMaxY;
            move.fMoveSpeed = part.fMoveSpeed;
            move.fAngleRate = part.fAngleRate;
        }
        // Without a block template the pieces stay empty, and there is nothing for the group to
        // paint.
        if (!block) continue;
        for (const ColorBlock& b : part.blocks) {
            engine::GameObject& o = engine::instantiate(*block, &piece);
            o.transform().setLocalPosition({b.at, 0});
            o.transform().setLocalRotation(glm::quat(1, 0, 0, 0));
            // Sprite and collider get the same size, so that what is seen matches what is hit.
            if (auto* s = o.getComponent<engine::SpriteRenderer>()) s->size = b.size;
            if (auto* box = o.getComponent<engine::BoxCollider2D>()) box->setSize(b.size);
        }
    }
    return group;
}

bool ColorGenerator::anyLine() const { return firstActiveLine(gameObject().scene()) != nullptr; }

engine::Color ColorGenerator::headColour() const {
    if (const engine::GameObject* head = HeadSnake.get())
        if (const engine::SpriteRenderer* s = spriteOf(head->findDeep(color::kSnakeHeadName))) return s->tint;
    return playerColour(gameObject().scene());
}

// Courses

ColorCourseEntry ColorGenerator::getLevelObs(int iLevel) const {
    // Level 1 has two entries: counts 0 and 1 give its groups, 2 gives the win group, and later
    // counts give a None entry, which places nothing.
    if (auto fixed = dictGuanQiaConfig.find(iLevel); fixed != dictGuanQiaConfig.end()) {
        const int n = static_cast<int>(fixed->second.size());
        if (count < n) return fixed->second[static_cast<std::size_t>(count)];
        if (count == n) return {Entry::Kind::Win, nullptr};
        return {};
    }
    const int n = getLevelRandLen(iLevel);
    if (count < n) return {Entry::Kind::Group, getLevelRandomObs(iLevel)};
    if (count == n) return {Entry::Kind::Win, nullptr};
    return {};
}

// Integer division adds one group every four levels: level 6 gives 8 / 4 + 4 = 6, level 10 gives
// 7. From level 135 on the length stays at 137 / 4 + 4 = 38.
int ColorGenerator::getLevelRandLen(int iLevel) { return (std::min(iLevel, kLongestLevel) + 2) / 4 + 4; }

int ColorGenerator::loweredLevel(int iLevel, int failedInARow) {
    if (failedInARow <= 0) return iLevel;
    const double base = iLevel < 20 ? 2 : 3;
    // The drop grows as a power of the losses: level 12 after three losses becomes 12 - 8 = 4,
    // level 25 after two becomes 25 - 9 = 16. The cap at 1e9 keeps the later cast within the range
    // of int, however long the losing run.
    const double drop = std::min(std::pow(base, failedInARow), 1e9);
    return std::max(1, static_cast<int>(static_cast<double>(iLevel) - std::floor(drop)));
}

const ColorGroupDesign* ColorGenerator::getLevelRandomObs(int iLevel) const {
    const int l = loweredLevel(iLevel, CM::iLevelContinueFailedCnt);
    // The pools add up instead of replacing each other, and the draw is over designs, not pools.
    // Level 25 after two losses counts as 16 and so draws from easy, mid and hard. Only the choice
    // of pools is lowered; the length still follows the real level.
    Pool candidates = arrEasyPrefab;
    if (l >= 6) candidates.insert(candidates.end(), arrMidPrefab.begin(), arrMidPrefab.end());
    if (l >= 11) candidates.insert(candidates.end(), arrHardPrefab.begin(), arrHardPrefab.end());
    if (l >= 21) candidates.insert(candidates.end(), arrSuperPrefab.begin(), arrSuperPrefab.end());
    return candidates.empty() ? nullptr : drawn(candidates);
}

const ColorGenerator::Pool& ColorGenerator::getEndlessObstacleGroupList() {
    const NewbeeControl* skill = NewbeeControl::_instance->get();
    const float s =
        skill ? skill->getPlayerSkillLevel(GameConfig::pveColorMode) : NewbeeControl::minSkillLevel;
    // Compared as double on purpose of the limits' precision: 0.6f widens to slightly more than
    // 0.6 and so falls into the next band, while 0.25 and 1.0 are exact in both types.
    const double sd = s;
    enum Pools { Easy, Mid, EasyMid, All } pools = All;
    // `count` is still the index of the entry about to be placed. At a skill of 0.2, entries 0 to
    // 2 are easy, 3 to 9 mid, and from 10 on all pools are open. A skill above 1.0 matches no band
    // and keeps All from the start.
    if (sd <= 0.25)
        pools = count < 3 ? Easy : count <= 9 ? Mid : All;
    else if (sd <= 0.6)
        pools = count <= 5 ? EasyMid : All;
    else if (sd <= 1.0)
        pools = count <= 3 ? EasyMid : All;
    if (pools == Easy) return arrEasyPrefab;
    if (pools == Mid) return arrMidPrefab;
    // The list is rebuilt in a member so that a reference to it can be returned. The next call
    // that combines pools overwrites it, so callers shouldn't hold on to it.
    combined_ = arrEasyPrefab;
    combined_.insert(combined_.end(), arrMidPrefab.begin(), arrMidPrefab.end());
    if (pools == All) {
        combined_.insert(combined_.end(), arrHardPrefab.begin(), arrHardPrefab.end());
        combined_.insert(combined_.end(), arrSuperPrefab.begin(), arrSuperPrefab.end());
    }
    return combined_;
}

float ColorGenerator::getMaxY(int iLevel) const {
    auto fixed = dictGuanQiaConfig.find(iLevel);
    const int n =
        fixed != dictGuanQiaConfig.end() ? static_cast<int>(fixed->second.size()) : getLevelRandLen(iLevel);
    // For level 1, with two entries, this is 3.25 + 13 - 1 = 15.25, while the win group sits at
    // 19.5. The level bar is therefore full a little before the win group is reached.
    return kStep / 2 + static_cast<float>(n) * kStep - 1;
}

void ColorGenerator::destoryAllObstacle() {
    // Without this the next course would carry on from the old index and height instead of
    // starting with entry 0 at 6.5.
    count = 0;
    for (engine::GameObject* child : gameObject().children()) engine::destroy(*child);
}

void ColorGenerator::SetReliveEndTime() {
    color::Snake::fReliveEndTime = engine::Time::time() + static_cast<float>(color::Snake::fReliveInterval);
}

void ColorGenerator::destroyReliveObstacle() {
    const engine::GameObject* head = HeadSnake.get();
    if (!head) return;
    // Clears everything up to one step above the head: with the head at 20, whatever sits at 26.5
    // or lower. `count` is left alone, so the course goes on from where it was.
    const float reach = head->transform().position().y + kStep;
    for (engine::GameObject* child : gameObject().children())
        if (child->transform().position().y <= reach) engine::destroy(*child);
}

engine::Color ColorGenerator::lineColour(const engine::Color& head, bool newcomer) {
    const std::vector<engine::Color> candidates = fourWithout(head);
    const engine::Color c = drawn(candidates);
    const engine::Color red = color::Snake::ColorOfSnake[color::Snake::RedColorIndex];
    // A newcomer gets red unless the head is red already. In that case red isn't among the
    // candidates and the drawn colour stands, so the line still changes the snake's colour.
    if (newcomer && std::find(candidates.begin(), candidates.end(), red) != candidates.end()) return red;
    return c;
}

// Group colouring

std::vector<engine::Color> ObstacleGroup::paint(int blocks, const engine::Color& r, bool have, bool force,
                                                bool special) {
    // Every block starts as `r`, which is already the answer when both `force` and `have` are set.
    // A negative block count is treated as none.
    std::vector<engine::Color> out(static_cast<std::size_t>(std::max(0, blocks)), r);
    if (out.empty() || (force && have)) return out;
    if (!force) {
        for (engine::Color& c : out) c = anyOfFour();
        // Free draws may miss `r` altogether. One random block is then overwritten, so the group
        // has at least one block in the snake's colour. Without `have`, `r` may still turn up by
        // chance.
        if (have && std::find(out.begin(), out.end(), r) == out.end())
            out[static_cast<std::size_t>(engine::Random::range(0, blocks))] = r;
        return out;
    }
    // Forced without `have` means that no block gets `r`. With `special` they all share one other
    // colour; otherwise each draws its own.
    const std::vector<engine::Color> others = fourWithout(r);
    if (special) {
        const engine::Color one = drawn(others);
        for (engine::Color& c : out) c = one;
    } else {
        for (engine::Color& c : out) c = drawn(others);
    }
    return out;
}

void ObstacleGroup::start() {
    const engine::Scene& scene = gameObject().scene();
    engine::Color r = playerColour(scene);
    // A line below the group will have recoloured the snake by the time it gets here.
    if (const engine::GameObject* line = firstActiveLine(scene);
        line && line->transform().position().y <= transform().position().y)
        if (const engine::SpriteRenderer* s = spriteOf(line->findDeep(color::kColorLineName))) r = s->tint;
    // Blocks are found through their enabled colliders, so a sprite without one keeps its tint and
    // doesn't use up a colour. Colours are matched to sprites by index, which works because
    // paint() returns one for each.
    std::vector<engine::SpriteRenderer*> sprites;
    for (engine::Collider2D* c : gameObject().getComponentsInChildren<engine::Collider2D>())
        if (c->enabled())
            if (engine::SpriteRenderer* s = spriteOf(&c->gameObject())) sprites.push_back(s);
    const std::vector<engine::Color> colours =
        paint(static_cast<int>(sprites.size()), r, haveSnakeColor, forceColorFlag, testSpecialColorFlag);
    for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i]->tint = colours[i];
}

// Block movement

glm::vec3 ObstacleMove::stepPosition(glm::vec3 p, glm::vec2 origin, float minX, float maxX, float minY,
                                     float maxY, float& speed, float dt) {
    constexpr float kTolerance = 0.01f;
    // The run follows the diagonal from the minimum to the maximum corner. A box of 3 by 4 gives
    // the direction (0.6, 0.8), so speed 5 over 0.1 s moves by (0.3, 0.4). A box without size
    // gives no direction and no movement, and avoids dividing by zero.
    const glm::vec2 box{maxX - minX, maxY - minY};
    const float len = glm::length(box);
    const glm::vec2 dir = len > 0 ? box / len : glm::vec2(0);
    const glm::vec2 step = dir * speed * dt;
    // The limits are tested on the position before this frame's step. With the origin at 0 and
    // maxX 2, a block at 2.05 is put back to 2 and its speed reversed. The tolerance keeps a block
    // resting on the edge from turning again through rounding. The other axis still takes its step
    // in the old direction, as `step` was worked out before the sign changed.
    if (p.x < origin.x + minX - kTolerance) {
        speed = -speed;
        return {origin.x + minX, p.y + step.y, 0};
    }
    if (p.x > origin.x + maxX + kTolerance) {
        speed = -speed;
        return {origin.x + maxX, p.y + step.y, 0};
    }
    if (p.y < origin.y + minY - kTolerance) {
        speed = -speed;
        return {p.x + step.x, origin.y + minY, 0};
    }
    if (p.y > origin.y + maxY + kTolerance) {
        speed = -speed;
        return {p.x + step.x, origin.y + maxY, 0};
    }
    return {p.x + step.x, p.y + step.y, p.z};
}

void ObstacleMove::start() {
    // The box is relative to this world position, so the piece must be in its final place before
    // start() runs.
    const glm::vec3 p = transform().position();
    vOrigPos = {p.x, p.y};
}

void ObstacleMove::update() {
    const float dt = engine::Time::deltaTime();
    if (fAngleRate != 0) transform().rotate({0, 0, 1}, fAngleRate * dt);
    // fMoveSpeed is passed by reference, so a reversal lasts into the next frame. StopMove() sets
    // it to 0, which ends the run but not the turning.
    if (fMoveSpeed != 0)
        transform().setPosition(
            stepPosition(transform().position(), vOrigPos, fMinX, fMaxX, fMinY, fMaxY, fMoveSpeed, dt));
}
