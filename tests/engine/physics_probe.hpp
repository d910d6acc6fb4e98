// Components and a fixture shared by the contact tests: listeners that write down every contact
// they are told of, and a runtime with both worlds.
#pragma once

#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/physics_world_2d.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace physics_test {

using namespace engine;

// One report: which phase, told to whom, about whom (by creation order).
struct Heard {
    std::string what;  // "enter", "stay", "exit", with "2D" or "C2D" for 2D triggers and collisions
    std::uint64_t self, other;
    bool operator==(const Heard&) const = default;
    bool operator<(const Heard& o) const {
        return std::tie(what, self, other) < std::tie(o.what, o.self, o.other);
    }
    friend void PrintTo(const Heard& h, std::ostream* os) {
        *os << h.what << ' ' << h.self << "<-" << h.other;
    }
};

inline std::vector<Heard>* heard = nullptr;

struct Listener3D : Behaviour<Listener3D> {
    std::function<void(Collider&)> onEnter;  // runs after the report is written down
    void note(const char* what, Collider& other) {
        if (heard) heard->push_back({what, getComponent<Collider>()->order(), other.order()});
    }
    void onTriggerEnter(Collider& o) override {
        note("enter", o);
        if (onEnter) onEnter(o);
    }
    void onTriggerStay(Collider& o) override { note("stay", o); }
    void onTriggerExit(Collider& o) override { note("exit", o); }
};

struct Listener2D : Behaviour<Listener2D> {
    std::vector<Collision2D> collisions;  // every collision report, as given
    void note(const char* what, Collider2D& other) {
        if (heard) heard->push_back({what, getComponent<Collider2D>()->order(), other.order()});
    }
    void onTriggerEnter2D(Collider2D& o) override { note("enter2D", o); }
    void onTriggerStay2D(Collider2D& o) override { note("stay2D", o); }
    void onTriggerExit2D(Collider2D& o) override { note("exit2D", o); }
    void noteCollision(const char* what, const Collision2D& c) {
        collisions.push_back(c);
        note(what, *c.collider);
    }
    void onCollisionEnter2D(const Collision2D& c) override { noteCollision("enterC2D", c); }
    void onCollisionStay2D(const Collision2D& c) override { noteCollision("stayC2D", c); }
    void onCollisionExit2D(const Collision2D& c) override { noteCollision("exitC2D", c); }
};

struct PhysicsFixture : ::testing::Test {
    std::vector<Heard> log;
    Runtime rt;
    PhysicsWorld world{rt};
    PhysicsWorld2D world2D{rt};

    PhysicsFixture() {
        heard = &log;
        rt.registerScene("test", [](Scene&) {});
        rt.loadSceneNow("test");
    }
    ~PhysicsFixture() override { heard = nullptr; }

    // One physics step with its contacts, and the frame around it (so destruction happens).
    void step() {
        for (int i = 0; i < 3; ++i) rt.frame();
    }
    std::vector<Heard> takeLog() { return std::exchange(log, {}); }
};

}  // namespace physics_test
