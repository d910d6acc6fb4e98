// One contact to report after a step, and the reporting itself. Events are gathered first and
// reported afterwards, in an order that depends only on the colliders' creation order, so that
// handlers may destroy, move, switch off or create objects while others are still to be told.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/shapes.hpp"
#include "engine/scene/runtime.hpp"

#include <cstdint>
#include <tuple>
#include <vector>

namespace engine {

enum class ContactPhase : std::uint8_t { Exit, Enter, Stay };
enum class ContactKind : std::uint8_t { Trigger, Collision };

struct ContactEvent {
    ContactPhase phase;
    ContactKind kind;
    // `a` is the older collider of the two.
    Handle a, b;
    std::uint64_t orderA, orderB;
    Manifold2 manifold;  // 2D collisions that begin or go on: as seen from a
    bool operator<(const ContactEvent& o) const {
        return std::tie(phase, orderA, orderB, kind) < std::tie(o.phase, o.orderA, o.orderB, o.kind);
    }
};

// Whether a collider takes part in contacts and queries at all right now.
template <class C>
bool takesContacts(const C& c) {
    const GameObject& o = c.gameObject();
    if (!c.enabled() || c.destroying() || o.destroying() || o.isTemplate()) return false;
    return o.parent() ? o.activeInHierarchy() : o.activeSelf();
}

// The contact hooks that the components of an object have between them.
inline std::uint32_t contactHooks(const GameObject& o) {
    std::uint32_t h = 0;
    for (const auto& c : o.components())
        if (!c->destroying()) h |= c->hooks();
    return h;
}

// Tells the components of the receiver's object that have `hook`: call(component, other). Before
// every call the receiver must still take contacts and the other collider must still exist; a
// component destroyed or switched off by an earlier call is passed over.
template <class C, class Call>
void deliverContact(Handle receiver, Handle other, std::uint32_t hook, const char* what,
                    std::vector<Handle>& scratch, Call&& call) {
    auto* r = static_cast<C*>(HandleTable::get(receiver));
    if (!r || !takesContacts(*r)) return;
    scratch.clear();
    for (const auto& c : r->gameObject().components())
        if (c->hooks() & hook) scratch.push_back(c->handle());
    for (Handle h : scratch) {
        r = static_cast<C*>(HandleTable::get(receiver));
        auto* o = static_cast<C*>(HandleTable::get(other));
        if (!r || !o || !takesContacts(*r)) return;
        auto* comp = static_cast<Component*>(HandleTable::get(h));
        if (!comp || comp->destroying() || !comp->enabled()) continue;
        auto run = [&] { call(*comp, *o); };
        // One pointer fits std::function's own storage, so no call allocates.
        Runtime::guarded(what, *comp, [fn = &run] { (*fn)(); });
    }
}

}  // namespace engine
