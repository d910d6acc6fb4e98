// The real game, offline, standing in the colour scene's menu: the fixture of the colour game's
// tests. It reaches the manager, the snake and the course directly, steers with the pointer like
// a player who looks a little ahead, and hears what the game asks of the server.
#pragma once

#include "../portrait_game.hpp"

#include "config/currency_controller.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "modes/color/color_generator.hpp"
#include "modes/color/color_main_game_manager.hpp"
#include "modes/color/color_skin_mgr.hpp"
#include "modes/color/color_snake.hpp"
#include "netclient/event.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

namespace colortest {

using CM = ColorMainGameManager;

struct ColorGame : testing_support::PortraitGame {
    void SetUp() override { startColorGame(11); }

    void startColorGame(std::uint64_t seed, bool keepData = false) {
        enter(seed, keepData, "jumpColorMode", [] { return CM::_instance->get() != nullptr; });
    }

    CM& gm() { return *CM::_instance->get(); }
    color::Snake& snake() { return *color::Snake::_instance->get(); }
    ColorGenerator& course() { return *ColorGenerator::_instance->get(); }
    ColorSkinMgr& skins() { return *ColorSkinMgr::_instance->get(); }
    engine::Scene& scene() { return *engine::Runtime::current().activeScene(); }
    engine::GameObject& head() { return *snake().head(); }
    glm::vec3 headAt() { return head().transform().position(); }
    bool playing() { return CM::gameStatus == CM::GameStatus::PLAYING; }

    // Past the two seconds from the end of a game to its result, any interstitial, and the
    // advert's cover, until the result can be taken.
    void toResult() {
        lift();
        wait(2.1f);
        for (int i = 0; i < 60; ++i) {
            skipInterstitial();
            const nlohmann::json buttons = run("state")["buttons"];
            if (has(buttons, "clickGetRewardBtn") || has(buttons, "closeRewardButton")) return;
            wait(0.1f);
        }
    }

    // A block of the course, as the player sees it: where, how wide, and whether it may be eaten.
    struct Seen {
        glm::vec2 at, half;
        bool edible;
    };
    std::vector<Seen> blocksAhead(float below, float above) {
        std::vector<Seen> out;
        const engine::Color mine = snake().headColour();
        const bool grace = color::Snake::fReliveEndTime >= engine::Time::time();
        for (engine::GameObject* group : course().gameObject().children())
            for (auto* box : group->getComponentsInChildren<engine::BoxCollider2D>()) {
                engine::GameObject& o = box->gameObject();
                if (o.layer() != color::kObstacleLayer) continue;
                const glm::vec3 p = o.transform().position();
                const float dy = p.y - headAt().y;
                if (dy < below || dy > above) continue;
                const auto* sprite = o.getComponent<engine::SpriteRenderer>();
                // A turned block is taken at its widest.
                const float r = glm::length(box->size()) / 2;
                out.push_back({glm::vec2(p), {r, r}, grace || (sprite && sprite->tint == mine)});
            }
        return out;
    }
    // The x a player would head for: out of the way of every block of another colour a few units
    // ahead, onto one of its own colour if that is the only way, and not far from where it is.
    float chooseX() {
        const glm::vec3 h = headAt();
        const std::vector<Seen> ahead = blocksAhead(-0.7f, 3.2f);
        float best = h.x, bestCost = 1e9f;
        for (float x = -2.8f; x <= 2.81f; x += 0.1f) {
            float cost = std::abs(x - h.x) * 0.3f;
            for (const Seen& b : ahead) {
                const float reach = b.half.x + 0.32f;
                if (std::abs(b.at.x - x) > reach) continue;
                const float dy = b.at.y - h.y;
                if (b.edible)
                    cost -= 0.5f;
                else
                    cost += 100 / (1 + std::max(0.0f, dy));
                // The way over there must be open too.
                if (!b.edible && dy < 1.2f && std::abs(b.at.x - h.x) < std::abs(x - h.x) + reach &&
                    (b.at.x - h.x) * (x - h.x) > 0)
                    cost += 40;
            }
            if (cost < bestCost) {
                bestCost = cost;
                best = x;
            }
        }
        return best;
    }
    // One frame of steering towards the chosen x; the finger stays down while it can.
    void steer() {
        if (!pointerDown_) {
            run("press 0.5 0.8");
            pointerDown_ = true;
            pointerX_ = 0.5f;
            return;
        }
        const float want = chooseX() - snake().targetLocalPosition.x;
        const float step = std::clamp(want, -0.3f, 0.3f) / CM::widthScreen;
        if (pointerX_ + step < 0.03f || pointerX_ + step > 0.97f) {
            lift();
            return;
        }
        pointerX_ += step;
        run(fmt::format("move {} 0.8", pointerX_));
    }
    void lift() {
        if (pointerDown_) run("release");
        pointerDown_ = false;
    }
    // Plays the game in play to its end, steering; gives up any relive. True if the level was won.
    bool playOut(float seconds = 120) {
        const int level = CM::iColorModeLevel;
        for (float t = 0; t < seconds && playing(); t += 1.0f / 60) {
            if (CM::bPause && tappable("clickGiveUpButton")) {
                lift();
                EXPECT_TRUE(must("tap clickGiveUpButton"));
                continue;
            }
            steer();
        }
        lift();
        return CM::iColorModeLevel > level;
    }
    void takeReward() {
        if (tappable("clickGetRewardBtn")) {
            ASSERT_TRUE(must("tap clickGetRewardBtn"));
        } else {
            ASSERT_TRUE(must("tap closeRewardButton"));
        }
        wait(0.2f);
    }
    // Closes whatever comes after the result: the free-skin offer, given up.
    void declineOffers() {
        if (tappable("clickGiveUpFreeSkinButton")) {
            ASSERT_TRUE(must("tap clickGiveUpFreeSkinButton"));
        }
        wait(0.3f);
    }

    // A block on the head for the next frame: of the snake's own colour, or of another.
    engine::GameObject& blockOnHead(bool mine, glm::vec2 offset = {0, 0}) {
        const glm::vec3 h = headAt();
        engine::GameObject& g =
            course().buildGroup(mine ? ownBlock() : otherBlock(), {h.x + offset.x, h.y + offset.y, 0});
        return *g.child(0)->child(0);
    }
    static ColorGroupDesign single(bool mine) {
        ColorGroupDesign d;
        d.name = mine ? "one of yours" : "one of another colour";
        d.forceColorFlag = true;
        d.haveSnakeColor = mine;
        d.testSpecialColorFlag = !mine;
        ColorPiece piece;
        piece.blocks.push_back({{0, 0}, {0.6f, 0.6f}});
        d.pieces.push_back(piece);
        return d;
    }
    static const ColorGroupDesign& ownBlock() {
        static const ColorGroupDesign d = single(true);
        return d;
    }
    static const ColorGroupDesign& otherBlock() {
        static const ColorGroupDesign d = single(false);
        return d;
    }

    engine::Color otherColour() {
        for (const engine::Color& c : color::Snake::ColorOfSnake)
            if (c != snake().headColour()) return c;
        return engine::kWhite;
    }

    bool pointerDown_ = false;
    float pointerX_ = 0.5f;
};

}  // namespace colortest
