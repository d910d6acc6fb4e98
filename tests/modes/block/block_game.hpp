// The real game, offline, standing in the block scene's menu: the fixture of the block game's
// tests. It reaches the manager, the snake and the course directly, steers with the pointer, and
// hears what the game asks of the server.
#pragma once

#include "../portrait_game.hpp"

#include "config/currency_controller.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "modes/block/auto_destroy.hpp"
#include "modes/block/blocks_manager.hpp"
#include "modes/block/game_controller.hpp"
#include "modes/block/snake_movement.hpp"
#include "netclient/event.hpp"
#include "shell/services/admob_dlg.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

namespace blocktest {

struct BlockGame : testing_support::PortraitGame {
    void SetUp() override { startBlockGame(17); }

    void startBlockGame(std::uint64_t seed, bool keepData = false) {
        enter(seed, keepData, "jumpPveBlockMode", [] { return GameController::_instance->get() != nullptr; });
    }

    GameController& gm() { return *GameController::_instance->get(); }
    SnakeMovement& snake() { return *SnakeMovement::findIn(scene()).get(); }
    BlocksManager& blocks() { return *gm().BM.get(); }
    engine::Scene& scene() { return *engine::Runtime::current().activeScene(); }
    float headY() {
        engine::GameObject* h = snake().head();
        return h ? h->transform().position().y : 0;
    }
    // A player who looks a few units ahead and takes the lane whose next block is cheapest (or,
    // reckless, dearest), with an eye on food. One frame a call; the finger stays down.
    void steer(bool careful) {
        engine::GameObject* h = snake().head();
        if (!h) return;
        const glm::vec3 head = h->transform().position();
        const float lane = 2 * BlocksManager::columnStep();
        float best = 1e9f, target = head.x;
        for (int k = -2; k <= 2; ++k) {
            const float x = lane * static_cast<float>(k);
            float nearest = 1e9f, life = 0, food = 0;
            for (const char* tag : {"Box", "SimpleBox"})
                for (engine::GameObject* o : scene().findWithTag(tag)) {
                    const glm::vec3 p = o->transform().position();
                    const auto* block = o->getComponent<AutoDestroy>();
                    if (!block || block->life <= 0 || std::abs(p.x - x) > lane / 2) continue;
                    if (p.y + lane / 2 < head.y - 0.2f || p.y - head.y > 5 || p.y >= nearest) continue;
                    nearest = p.y;
                    life = static_cast<float>(block->life);
                }
            for (engine::GameObject* o : scene().findWithTag("Food")) {
                const glm::vec3 p = o->transform().position();
                if (std::abs(p.x - x) < lane / 2 && p.y > head.y &&
                    p.y - head.y < std::min(nearest - head.y, 4.0f))
                    food += 1;
            }
            float cost = (careful ? life : -life) - food * 2 + std::abs(x - head.x) * 0.1f;
            // A lane is out of reach while a block stands beside the head on the way to it.
            for (const char* tag : {"Box", "SimpleBox"})
                for (engine::GameObject* o : scene().findWithTag(tag)) {
                    const glm::vec3 p = o->transform().position();
                    const auto* block = o->getComponent<AutoDestroy>();
                    if (!block || block->life <= 0 || std::abs(p.y - head.y) > lane * 0.5f + 0.5f) continue;
                    const float lo = std::min(x, head.x) - lane / 2, hi = std::max(x, head.x) + lane / 2;
                    if (careful && p.x > lo && p.x < hi && std::abs(p.x - head.x) > 0.3f) cost += 1000;
                }
            if (careful && life >= static_cast<float>(snake().BodyParts.size())) cost += 1000;
            if (cost < best) {
                best = cost;
                target = x;
            }
        }
        if (!pointerDown_) {
            run("press 0.5 0.8");
            pointerDown_ = true;
            pointerX_ = 0.5f;
            return;
        }
        const float step = std::clamp(target - head.x, -0.35f, 0.35f) / 5.625f;
        if (pointerX_ + step < 0.02f || pointerX_ + step > 0.98f) {
            run("release");
            pointerDown_ = false;
            return;
        }
        pointerX_ += step;
        run(fmt::format("move {} 0.8", pointerX_));
    }
    void lift() {
        if (pointerDown_) run("release");
        pointerDown_ = false;
    }
    bool pointerDown_ = false;
    float pointerX_ = 0.5f;

    // Ends the game in play: the snake runs out of parts and the result comes up.
    void endGameNow() {
        gm().SetGameover();
        // Past the game over and the moment an interstitial may come up.
        wait(0.7f);
        skipInterstitial();
        // The advert's cover stays its full second.
        wait(0.6f);
    }
};

}  // namespace blocktest
