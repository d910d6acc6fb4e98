/*
 * Flies a plane's double round the road by tween and pays one reward a lap. FlyARound sets
 * `getStart`; update, or failing that CompleteMoving, clears it and calls FinishRound.
 * CompleteMoving then starts the next lap, so the loop goes on until Return kills the tween.
 */
#include "modes/merge/fly_plane.hpp"

#include "config/sound.hpp"
#include "engine/anim/tween.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "modes/merge/finish_goal.hpp"
#include "modes/merge/guide_manager.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/plane1.hpp"
#include "modes/merge/quintale_utils.hpp"

using Quintale::Utils;

// Without this the first update would test a way that begins at the origin and might cross the
// line.
void FlyPlane::start() { last_ = glm::vec2(transform().position()); }

void FlyPlane::update() {
    const glm::vec2 now(transform().position());
    if (getStart && crossesGoal(last_, now)) {
        // Cleared before paying, so a second crossing in the same lap pays nothing.
        getStart = false;
        if (Plane1* p = plane.get()) p->FinishRound();
    }
    last_ = now;
}

bool FlyPlane::crossesGoal(glm::vec2 from, glm::vec2 to) {
    const FinishGoal* goal = FinishGoal::instance->get();
    if (!goal || from == to) return false;
    const auto [a, b] = goal->line();
    // Two segments cross when each one's ends lie on opposite sides of the other.
    const auto side = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
        const glm::vec2 u = q - p, v = r - p;
        return u.x * v.y - u.y * v.x;
    };
    // With the line from (-1, 0) to (1, 0) and a step from (0, -1) to (0, 1), these come to -2, 2,
    // 2 and -2: both pairs differ in sign, so the step crosses.
    const float d1 = side(a, b, from), d2 = side(a, b, to);
    const float d3 = side(from, to, a), d4 = side(from, to, b);
    return ((d1 > 0) != (d2 > 0)) && d1 != 0 && ((d3 > 0) != (d4 > 0));
}

void FlyPlane::FlyARound() {
    Plane1* p = plane.get();
    if (!p) return;
    getStart = true;
    ++lapsStarted;
    // Read anew for each lap, so a change of the doubling takes hold when the next lap begins.
    const float f = Utils::IsSpeedX2() ? 2.0f : 1.0f;
    engine::tween::moveAlong(gameObject(), kRoadName, p->speed * f)
        .face(engine::Facing::Up)
        .ease(engine::Ease::Linear)
        .onComplete([this] { CompleteMoving(); });
}

void FlyPlane::CompleteMoving() {
    // A lap whose crossing fell between two looks still pays, once.
    if (getStart) {
        getStart = false;
        if (Plane1* p = plane.get()) p->FinishRound();
    }
    FlyARound();
}

void FlyPlane::Return() {
    Plane1* p = plane.get();
    returning = true;
    Sound::Play(Sound::Others::Return, 1);
    // The lap's tween has to go before the flight home starts, or both would move the same object.
    engine::tween::kill(gameObject());
    const glm::vec3 home = p ? p->transform().position() : transform().position();
    engine::tween::moveAtSpeed(gameObject(), home, kReturnSpeed)
        .face(engine::Facing::Up)
        .ease(engine::Ease::Linear)
        .onComplete([this] { CompleteReturn(); });
}

void FlyPlane::CompleteReturn() {
    returning = false;
    Plane1* p = plane.get();
    // `p` was fetched beforehand, and no member of this component is used past this line.
    engine::destroy(gameObject());
    if (!p) return;
    p->OnCompleteReturn();
    if (!Utils::IsGuideDone()) {
        Utils::SetReturnedPlane(true);
        if (HomeController* home = HomeController::instance->get())
            if (GuideManager* guide = home->guideManager.get()) guide->HideGuides();
    }
}
