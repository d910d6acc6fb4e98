/*
 * Computes the finish line's two ends: unrotated at x 2, they are 1.4 and 2.6.
 */
#include "modes/merge/finish_goal.hpp"

#include "engine/object/transform.hpp"

std::pair<glm::vec2, glm::vec2> FinishGoal::line() const {
    const glm::vec2 at(transform().position());
    const glm::vec2 across(transform().right());
    return {at - across * halfWidth, at + across * halfWidth};
}
