// A numbered block of the course: its life is the number of parts it costs, shown on it and in its
// colour from green through yellow to red. A block whose life runs out bursts and goes; one that
// falls far below the head goes too. Each block keeps about one of its bars in six, as a free bar
// that outlives it.
#pragma once

#include "engine/core/color.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/routine.hpp"
#include "engine/render/text_mesh.hpp"

#include <glm/glm.hpp>

#include <vector>

class SnakeMovement;

class AutoDestroy : public engine::Behaviour<AutoDestroy> {
public:
    static constexpr float kBelowHeadLimit = -10;
    static constexpr float kBurstSeconds = 0.7f;
    static constexpr int kKeptBarOdds = 6;
    static constexpr int kCappedLifeOdds = 5;
    static constexpr int kMinSimpleLife = 5, kMaxSimpleLife = 50;

    engine::Ref<SnakeMovement> SM;
    int life = 1;
    float lifeForColor = 1;
    engine::Ref<engine::TextMesh> thisTextMesh;
    std::vector<engine::Ref<engine::GameObject>> ToDestroy, ToUnparent;
    int maxLifeForRed = 50;
    glm::vec3 initialPos{0};
    bool dontMove = false;

    void UpdateText();
    void SetBoxColor();
    // The colour of a life against the red bound: green, through yellow, to red.
    static engine::Color colorFor(float life, int maxLifeForRed);
    // The most a row block may carry now: the bound on its draw, before the chance of capping.
    static int lifeBound(int score, int parts, float skill);

    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;
    void onCollisionStay2D(const engine::Collision2D& c) override;

private:
    engine::Routine EnableSomeBars();
    void removeOverlap(engine::GameObject& other);
    bool bursting_ = false;
};
