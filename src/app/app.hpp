// The game as one object: settings, the data folder, sound, the runtime with its scenes, the
// interface and the screen, made in that order and closed in the reverse one. The game's main and
// the test driver both start the game through it, headless or in a window.
#pragma once

#include "app/settings.hpp"

#include <memory>
#include <string>

namespace engine {
class Audio;
class PhysicsWorld;
class PhysicsWorld2D;
class Runtime;
class Screen;
class Storage;
class UiSystem;
}  // namespace engine

namespace standins {
class HouseAdverts;
class LogAnalytics;
}  // namespace standins

namespace server {
class GameServer;
}

namespace app {

class App {
public:
    struct Options {
        bool headless = false;
        // Headless through the offscreen GL driver when it is there: much quicker to draw.
        bool accelerated = true;
    };

    // Null with one line in `error` when the game cannot start (data folder, display).
    static std::unique_ptr<App> create(const Settings& settings, Program program, const Options& options,
                                       std::string* error);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const Settings& settings() const { return settings_; }
    engine::Runtime& runtime() { return *runtime_; }
    engine::UiSystem& ui() { return *ui_; }
    engine::Screen& screen() { return *screen_; }
    engine::Storage& storage() { return *storage_; }
    standins::HouseAdverts& adverts() { return *adverts_; }
    standins::LogAnalytics& analytics() { return *analytics_; }

    // The windowed game until the player closes it.
    void run();

private:
    App(const Settings& settings, Program program);
    bool start(const Options& options, std::string* error);
    void startLocalServer();

    Settings settings_;
    Program program_;
    // Declared in the order they are made; each may use the ones above it while it closes.
    // The game server of `--server local`, which outlives the client that talks to it.
    std::unique_ptr<server::GameServer> localServer_;
    std::unique_ptr<engine::Storage> storage_;
    std::unique_ptr<engine::Audio> audio_;
    std::unique_ptr<engine::Runtime> runtime_;
    // The contacts of every scene; it goes before the runtime it works in.
    std::unique_ptr<engine::PhysicsWorld> physics_;
    // The flat contacts and queries of the portrait games.
    std::unique_ptr<engine::PhysicsWorld2D> physics2d_;
    std::unique_ptr<engine::Screen> screen_;
    std::unique_ptr<engine::UiSystem> ui_;
    // The stand-ins of the phone's advert and analytics SDKs, plugged into the shell's services.
    std::unique_ptr<standins::HouseAdverts> adverts_;
    std::unique_ptr<standins::LogAnalytics> analytics_;
};

// What a program's main returns once its game has closed. When the teardown had to leave a client
// thread behind, stuck in a step, the process ends here instead, with the same status and without
// the destructors of static objects, which that thread could still reach if it came free now.
// Everything the game keeps has been written by then, and the output is flushed first.
int endProcess(int status);

}  // namespace app
