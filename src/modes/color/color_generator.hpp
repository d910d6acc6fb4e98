// The course of the colour game: groups of coloured blocks every 6.5 units up the view, colour
// lines between some of them that recolour the snake, and, in level play, the win group that ends
// the level. Every group and line is a child of the generator's object, lowest first. The groups
// are built from the designs of the four pools; the first five levels have fixed courses.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/color.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "modes/color/group_design.hpp"

#include <map>
#include <vector>

// One entry of a course: a group, a colour line or the win group.
struct ColorCourseEntry {
    enum class Kind { None, Group, Line, Win };
    Kind kind = Kind::None;
    const ColorGroupDesign* design = nullptr;
};

class ColorGenerator : public engine::Behaviour<ColorGenerator> {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    using Pool = std::vector<const ColorGroupDesign*>;

    static constexpr float kStep = 6.5f;
    static constexpr int kMaxChildren = 3;
    static constexpr int kLongestLevel = 135;

    static inline engine::ClassState<engine::Ref<ColorGenerator>> _instance{};

    // Set by the scene: the snake's moving head, the line, the win group and one block.
    ObjRef HeadSnake;
    ObjRef Line;
    ObjRef GuanQiaWinObs;
    ObjRef blockPrefab;
    Pool arrEasyPrefab, arrMidPrefab, arrHardPrefab, arrSuperPrefab;
    int count = 0;
    std::map<int, std::vector<ColorCourseEntry>> dictGuanQiaConfig;

    ColorGenerator();
    ColorGenerator(const ColorGenerator& other) = default;

    ColorCourseEntry getLevelObs(int iLevel) const;
    const ColorGroupDesign* getLevelRandomObs(int iLevel) const;
    static int getLevelRandLen(int iLevel);
    // The pools that endless play draws from at this point of the game; a single pool is handed
    // out as it is, combined ones as a new list.
    const Pool& getEndlessObstacleGroupList();
    float getMaxY(int iLevel) const;
    void destoryAllObstacle();
    static void SetReliveEndTime();
    void destroyReliveObstacle();

    // Which pools a generated level draws from, after the lowering for lost games in a row.
    static int loweredLevel(int iLevel, int failedInARow);
    // The colours a new line may give, and the one drawn.
    static engine::Color lineColour(const engine::Color& head, bool newcomer);

    // Builds a group of a design, with its blocks, as a child of `parent` at `at`.
    engine::GameObject& buildGroup(const ColorGroupDesign& design, glm::vec3 at);

    void awake() override;
    void onDestroy() override;
    void update() override;

private:
    void spawnStep();
    engine::GameObject* place(const ColorCourseEntry& entry, glm::vec3 at);
    bool anyLine() const;
    engine::Color headColour() const;

    Pool combined_;
};

// Colours the blocks of a group once, when it starts, against the colour the snake will have
// when it gets there.
class ObstacleGroup : public engine::Behaviour<ObstacleGroup> {
public:
    bool haveSnakeColor = false;
    bool forceColorFlag = false;
    bool testSpecialColorFlag = false;

    // The colours of the blocks for the reference colour R, drawn as the flags say.
    static std::vector<engine::Color> paint(int blocks, const engine::Color& r, bool have, bool force,
                                            bool special);
    void start() override;
};

// Runs a block or a piece of a group to and fro along the diagonal of its box, and turns it.
class ObstacleMove : public engine::Behaviour<ObstacleMove> {
public:
    float fMinX = 0, fMaxX = 0, fMinY = 0, fMaxY = 0;
    float fMoveSpeed = 0;
    float fAngleRate = 0;
    glm::vec2 vOrigPos{0};

    // One frame of the run from position p; the speed changes sign at the edge of the box.
    static glm::vec3 stepPosition(glm::vec3 p, glm::vec2 origin, float minX, float maxX, float minY,
                                  float maxY, float& speed, float dt);
    void StopMove() { fMoveSpeed = 0; }
    void start() override;
    void update() override;
};

// Marks the root of a colour line.
class ChangeColorLine : public engine::Behaviour<ChangeColorLine> {};

namespace color {
// The names the course and the snake agree on.
inline constexpr const char* kObstacleLayer = "Obstacle";
inline constexpr const char* kChangeColorLayer = "ChangeColor";
inline constexpr const char* kWinLayer = "GuanQiaWin";
inline constexpr const char* kLineTag = "Line";
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kSnakeHeadName = "SnakeHead";
inline constexpr const char* kColorLineName = "colorLine";
}  // namespace color
