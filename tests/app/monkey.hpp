// A player with no idea and endless patience: it taps whatever button is offered, drags, holds
// keys, types rubbish (broken UTF-8, very long lines) and closes adverts before their time, all
// from one seed. It stops at the first error line, and at a screen it cannot leave: one whose
// buttons stay the same through many actions, or one with no button at all where Escape does
// nothing and nothing moves.
#pragma once

#include "menu_walk.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

struct MonkeyResult {
    double gameSeconds = 0;
    long actions = 0;
    int scenes = 0;     // changes of scene
    int quits = 0;      // Escape on the menu leaves the game, which starts again on the same data
    std::string fault;  // empty when none was found
    std::string lastActions;
};

class Monkey {
public:
    // Actions that leave the screen and its buttons as they were, at most; with a way out among
    // the buttons a random tapper takes it long before this.
    static constexpr int kStuckActions = 1500;
    // Game time a screen without buttons may stand still, Escape and all.
    static constexpr double kStillSeconds = 60;

    // `restart` starts the game again on its data folder once the monkey has left it.
    Monkey(MenuWalk& game, std::uint64_t seed, std::function<void()> restart)
        : g_(game), random_(seed), restart_(std::move(restart)) {}

    MonkeyResult play(double gameSeconds) {
        MonkeyResult r;
        nlohmann::json s = g_.state();
        std::string screen = signature(s);
        std::string scene = s["scene"];
        std::string still = stillness(s);
        int same = 0;
        double stillSince = s["time"].get<double>();
        double before = 0, last = stillSince;  // game time of earlier games, and the last reading
        while (true) {
            act(s);
            ++r.actions;
            if (g_.game->driver().finished()) {
                before += last;
                ++r.quits;
                log_.push_back("(the game starts again)");
                restart_();
                stillSince = 0;
            }
            s = g_.state();
            const double now = s["time"].get<double>();
            last = now;
            r.gameSeconds = before + now;
            if (!s["errors"].empty()) {
                r.fault = "an error line: " + s["errors"].dump();
                break;
            }
            if (s["scene"] != scene) {
                scene = s["scene"];
                ++r.scenes;
            }
            const std::string sig = signature(s);
            same = sig == screen ? same + 1 : 0;
            screen = sig;
            if (same >= kStuckActions) {
                r.fault = "stuck on " + sig;
                break;
            }
            const std::string st = stillness(s);
            if (!s["buttons"].empty() || st != still) stillSince = now;
            still = st;
            if (now - stillSince > kStillSeconds) {
                r.fault = "nothing to press and nothing moves on " + sig;
                break;
            }
            if (r.gameSeconds >= gameSeconds) break;
        }
        for (const std::string& a : log_) r.lastActions += a + "\n";
        return r;
    }

private:
    // The screen as the player tells it apart: its scene and the buttons it offers.
    static std::string signature(const nlohmann::json& s) {
        return s["scene"].get<std::string>() + " " + s["buttons"].dump();
    }
    static std::string stillness(const nlohmann::json& s) { return s["texts"].dump(); }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    double between(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }

    void send(const std::string& command) {
        log_.push_back(command.size() > 120 ? command.substr(0, 120) + "..." : command);
        if (log_.size() > 40) log_.pop_front();
        g_.run(command);
    }

    std::string point() { return fmt::format("{:.3f} {:.3f}", between(0, 1), between(0, 1)); }

    // Text no field should choke on: broken and overlong UTF-8, stray continuation bytes, control
    // characters, right-to-left and wide script, emoji, and lines thousands of characters long.
    std::string rubbish() {
        static const char* const kPieces[] = {
            "\xFF",
            "\xC0\xAF",
            "\xED\xA0\x80",
            "\x80\x80",
            "\xE4\xBD",
            "\xF4\x90\x80\x80",
            "\x1B[2J",
            "\t",
            "%s%n",
            "<b>",
            "&amp;",
            "'; --",
            "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7",
            "\xE4\xBD\xA0\xE5\xA5\xBD",
            "\xF0\x9F\x90\x8D",
            "\xE2\x80\xAE",
            " ",
            "a",
            "Z",
            "9",
        };
        const int pieces = pick(4) == 0 ? 2000 + pick(4000) : 1 + pick(12);
        std::string text;
        for (int i = 0; i < pieces; ++i) text += kPieces[pick(static_cast<int>(std::size(kPieces)))];
        return text;
    }

    void act(const nlohmann::json& s) {
        const auto& buttons = s["buttons"];
        // An advert is closed as soon as it can be, most of the time.
        if (g_.has(buttons, "closeAdvert") && pick(4) != 0) return send("tap closeAdvert");
        const int roll = pick(100);
        if (roll < 45 && !buttons.empty()) {
            send(
                "tap " +
                buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))].get<std::string>());
        } else if (roll < 60) {
            send("press " + point());
            for (int i = pick(6); i >= 0; --i) send("move " + point());
            send("release");
        } else if (roll < 72) {
            static const char* const kKeys[] = {"Left",  "Right",  "Up",       "Down",
                                                "Space", "Return", "Backspace"};
            const std::string k = kKeys[pick(static_cast<int>(std::size(kKeys)))];
            send("key " + k + " down");
            send(fmt::format("wait {:.2f}", between(0, 1.5)));
            send("key " + k + " up");
        } else if (roll < 78) {
            send("key Escape down");
            send("key Escape up");
        } else if (roll < 86) {
            if (g_.has(buttons, "input")) send("tap input");
            send("type " + rubbish());
        } else {
            send(fmt::format("wait {:.2f}", between(0.05, 3)));
        }
        send("wait 0.05");
    }

    MenuWalk& g_;
    std::mt19937_64 random_;
    std::function<void()> restart_;
    std::deque<std::string> log_;
};

}  // namespace testing_support
