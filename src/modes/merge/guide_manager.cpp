/*
 * Picks the tutorial arrow to show from the progress kept in Utils, and each frame moves the two
 * arrows that belong to planes. UpdateAfter starts a routine that waits out a delay and any panel
 * IsDialogShowed reports, then hands showOnly the arrow of the first action not yet done.
 */
#include "modes/merge/guide_manager.hpp"

#include "modes/merge/home_controller.hpp"
#include "modes/merge/quintale_utils.hpp"

#include "engine/object/transform.hpp"
#include "modes/merge/parking_manager.hpp"
#include "modes/merge/parking_place.hpp"
#include "modes/merge/plane1.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/gtc/quaternion.hpp>

using Quintale::Utils;

void GuideManager::update() { followPlanes(); }

void GuideManager::followPlanes() {
    HomeController* home = HomeController::instance->get();
    ParkingManager* grid = home ? home->parkingManager.get() : nullptr;
    if (!grid) return;
    std::vector<Plane1*> planes;
    // Places without a plane and planes already merging are no target for an arrow.
    for (const auto& p : grid->places)
        if (Plane1* plane = p ? p->GetPlane() : nullptr; plane && !plane->merging) planes.push_back(plane);
    if (engine::GameObject* back = returnGuide.get(); back && back->activeSelf()) {
        for (Plane1* plane : planes)
            if (plane->flying) {
                // Only the first flying plane in grid order is marked.
                back->transform().setPosition(plane->transform().position() + glm::vec3(0, 0.75f, 0));
                break;
            }
    }
    engine::GameObject* pair = mergeGuide.get();
    if (!pair || !pair->activeSelf()) return;
    // The first pair of equal level standing on the ground wins: with levels 1, 2, 1 it is the
    // first and third plane. With no such pair the arrow stays where it was.
    for (std::size_t i = 0; i < planes.size(); ++i)
        for (std::size_t j = i + 1; j < planes.size(); ++j)
            if (planes[i]->level == planes[j]->level && !planes[i]->flying && !planes[j]->flying) {
                const glm::vec3 a = planes[i]->transform().position(), b = planes[j]->transform().position();
                pair->transform().setPosition((a + b) * 0.5f);
                // The arrow is drawn pointing down; turn it to point from the one to the other.
                const glm::vec3 d = b - a;
                // If b lies straight below a, atan2 gives -90 and the sum is 0, no turn; if b lies
                // to the right, the sum is 90.
                const float degrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float> + 90.0f;
                pair->transform().setRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
                return;
            }
}

void GuideManager::UpdateAfter(float time) {
    if (!Utils::IsGuideDone()) startRoutine(IEUpdateGuide(time));
}

// Null matches no arrow, so passing it hides all four.
void GuideManager::showOnly(engine::GameObject* arrow) {
    for (const auto& g : {buyGuide, mergeGuide, startGuide, returnGuide})
        if (engine::GameObject* o = g.get()) o->setActive(o == arrow);
}

void GuideManager::HideGuides() { showOnly(nullptr); }

engine::Routine GuideManager::IEUpdateGuide(float time) {
    co_await engine::WaitSeconds{time};
    for (;;) {
        HomeController* home = HomeController::instance->get();
        if (!home || !home->IsDialogShowed()) break;
        co_await engine::WaitSeconds{kPanelWait};
    }
    // One purchase still shows the buy arrow, because a merge takes two planes.
    if (Utils::GetBuyedPlane() < 2)
        showOnly(buyGuide.get());
    else if (!Utils::IsMergedPlane())
        showOnly(mergeGuide.get());
    else if (!Utils::IsRunnedPlane())
        showOnly(startGuide.get());
    else if (!Utils::IsReturnedPlane())
        showOnly(returnGuide.get());
    else
        showOnly(nullptr);
}
