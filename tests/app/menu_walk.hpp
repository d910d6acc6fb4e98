// Walking the real game as a player who knows no screen in particular: it goes in by a menu
// button, plays a little with whatever the screen offers, and finds its way back to the menu by the
// buttons that lead out, the Escape key, or, in a match, by steering into the wall. The journey
// and the endurance tests share it, so that a mode or screen added to the menu is walked too.
#pragma once

#include "../tools/offline_game.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace testing_support {

// Buttons that close a panel or lead out of a screen, in the order a player would try them.
inline constexpr std::string_view kWaysOut[] = {
    "closeAdvert",       "closeRewardButton", "clickGiveUpButton", "jumpBackMain", "ReturnMain",
    "startCancelButton", "closeButton",       "CloseButton",       "close",        "Close",
};

inline bool leadsOut(std::string_view button) {
    if (std::find(std::begin(kWaysOut), std::end(kWaysOut), button) != std::end(kWaysOut)) return true;
    // Panels name their close buttons in several ways; any of them takes the player back.
    std::string lower(button);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find("close") != std::string::npos || lower.find("back") != std::string::npos ||
           lower.find("giveup") != std::string::npos || lower.find("return") != std::string::npos ||
           lower.find("cancel") != std::string::npos;
}

// The menu's way out of the game: a walk that means to go on never takes it.
inline bool leavesTheGame(std::string_view button) { return button == "Exit"; }

// Adverts and purchases would only take the walk somewhere else than the screen it came to see.
inline bool startsPlay(std::string_view button) {
    return !leadsOut(button) && button.find("Video") == std::string_view::npos &&
           button.find("video") == std::string_view::npos && button.find("Advert") == std::string_view::npos;
}

struct MenuWalk : OfflineGame {
    nlohmann::json state() { return run("state"); }
    bool offers(const nlohmann::json& s, std::string_view button) {
        return has(s["buttons"], std::string(button));
    }
    void key(const std::string& name) {
        run("key " + name + " down");
        run("key " + name + " up");
    }
    // Runs the game until the scene is not `scene`, for at most `seconds` of game time.
    bool waitToLeave(const std::string& scene, float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) {
            if (state()["scene"] != scene) return true;
            run("wait 0.1");
        }
        return state()["scene"] != scene;
    }

    // A little play with what the screen offers: the first button that is neither a way out nor an
    // advert, a drag across the middle, and in a landscape match a few turns of the arrow keys.
    void playALittle() {
        nlohmann::json s = state();
        if (s["width"].get<int>() > s["height"].get<int>()) {
            for (const char* k : {"Right", "Up", "Left"}) {
                run(std::string("key ") + k + " down");
                run("wait 0.3");
                run(std::string("key ") + k + " up");
            }
            return;
        }
        for (const auto& b : s["buttons"]) {
            const std::string name = b.get<std::string>();
            if (!startsPlay(name)) continue;
            run("tap " + name);
            run("wait 0.3");
            break;
        }
        if (offers(state(), "input")) {
            run("tap input");
            run("type Fernwood");
        }
        run("press 0.5 0.6");
        for (float x : {0.35f, 0.65f, 0.5f}) run("move " + std::to_string(x) + " 0.6");
        run("release");
        run("wait 0.5");
    }

    // The arrow key that heads from the player's snake to the nearest edge of a map round the origin.
    std::string towardsTheEdge() {
        const nlohmann::json players = run("objects Player")["objects"];
        if (players.empty()) return "Right";
        const float x = players[0]["position"][0].get<float>(), y = players[0]["position"][1].get<float>();
        if (std::abs(x) >= std::abs(y)) return x >= 0 ? "Right" : "Left";
        return y >= 0 ? "Up" : "Down";
    }

    // Back to the main menu by the ways a player has; false when `seconds` of game time are not enough.
    bool backToMenu(float seconds) {
        std::string steering;
        for (float t = 0; t < seconds; t += 0.25f) {
            const nlohmann::json s = state();
            if (s["scene"] == "main" && !offers(s, "closeAdvert")) break;
            const auto out = std::find_if(s["buttons"].begin(), s["buttons"].end(), [](const auto& b) {
                return leadsOut(b.template get<std::string>());
            });
            if (out != s["buttons"].end()) {
                run("tap " + out->template get<std::string>());
            } else if (s["scene"] == "fight") {
                // A match is left only by losing it: running to the nearest edge of the map.
                if (steering.empty()) {
                    steering = towardsTheEdge();
                    run("key " + steering + " down");
                    run("key Space down");
                }
            } else {
                key("Escape");
            }
            run("wait 0.25");
        }
        if (!steering.empty()) {
            run("key Space up");
            run("key " + steering + " up");
        }
        run("wait 0.3");
        return state()["scene"] == "main";
    }
};

}  // namespace testing_support
