#include "modes/block/block_clearance.hpp"

#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "modes/block/auto_destroy.hpp"
#include "modes/block/block_tags.hpp"

#include <algorithm>
#include <cmath>

namespace block_clearance {
namespace {

// The blocks with life left whose boxes lie in the swept rectangle, each handed to `visit` with
// its extent along the move (`along`) and across it (`across`).
template <class Visit>
void blocksIn(const engine::CircleCollider2D& head, glm::vec2 centre, glm::vec2 size, Visit&& visit) {
    for (const auto& ref : engine::Physics2D::overlapBox(centre, size, 0)) {
        const engine::Collider2D* c = ref.get();
        if (!c || c->isTrigger() || c->shape() != engine::Collider2D::Shape::Box) continue;
        const engine::GameObject& o = c->gameObject();
        if (!o.compareTag(block_tags::kBox) && !o.compareTag(block_tags::kSimpleBox)) continue;
        const AutoDestroy* block = o.getComponent<AutoDestroy>();
        if (!block || block->life <= 0) continue;
        if (engine::Physics2D::isIgnoringCollision(head, *c)) continue;
        const engine::Aabb b = c->bounds();
        visit(b.min, b.max);
    }
}

// Along one axis: the move that brings a circle at `pos` (its offset from the box across the
// move being `gap`) up to the near face of the box [lo, hi] when moving towards +, with its reach.
float allowedTowardsPlus(float pos, float r, float gap, float lo, float hi, float move) {
    if (gap > r) return move;       // passes beside it
    if (hi < pos - r) return move;  // behind
    const float touch = lo - std::sqrt(r * r - gap * gap);
    if (touch + kReach <= pos) return 0;  // already against it
    return std::min(move, touch + kReach - pos);
}

float gapTo(float v, float lo, float hi) { return std::max({lo - v, 0.0f, v - hi}); }

}  // namespace

float climb(const engine::CircleCollider2D& head, float dy) {
    if (dy <= 0) return dy;
    const engine::Circle c = head.worldCircle();
    float allowed = dy;
    const glm::vec2 centre{c.center.x, c.center.y + dy / 2};
    blocksIn(head, centre, {2 * c.radius, dy + 2 * c.radius}, [&](glm::vec3 lo, glm::vec3 hi) {
        allowed =
            allowedTowardsPlus(c.center.y, c.radius, gapTo(c.center.x, lo.x, hi.x), lo.y, hi.y, allowed);
    });
    return allowed;
}

float slide(const engine::CircleCollider2D& head, float dx) {
    if (dx == 0) return 0;
    const engine::Circle c = head.worldCircle();
    const float s = dx > 0 ? 1.0f : -1.0f;
    float allowed = std::abs(dx);
    const glm::vec2 centre{c.center.x + dx / 2, c.center.y};
    blocksIn(head, centre, {std::abs(dx) + 2 * c.radius, 2 * c.radius}, [&](glm::vec3 lo, glm::vec3 hi) {
        // Mirrored so that the move always goes towards +.
        const float nearFace = s > 0 ? lo.x : -hi.x;
        const float farFace = s > 0 ? hi.x : -lo.x;
        allowed = allowedTowardsPlus(s * c.center.x, c.radius, gapTo(c.center.y, lo.y, hi.y), nearFace,
                                     farFace, allowed);
    });
    return s * allowed;
}

}  // namespace block_clearance
