// The real game, headless, with the test driver wired to it: what the playtest program runs and
// what the game's own tests drive through real scenes and real input.
#pragma once

#include "app/app.hpp"
#include "driver.hpp"

#include <memory>
#include <optional>
#include <string>

namespace playtest {

class GameSession {
public:
    // Null, with one line in `error`, when the game cannot start.
    static std::unique_ptr<GameSession> create(const app::Settings& settings, std::string* error);
    ~GameSession();

    app::App& app() { return *app_; }
    Driver& driver() { return *driver_; }
    // One command, one JSON answer (none for a blank line). Beside the driver's commands, the
    // session knows `holdclientstep`: the client's next step waits until the process exits, as
    // one stuck on a network that never answers, for the quit tests.
    std::optional<std::string> answer(const std::string& line);

private:
    GameSession() = default;
    std::unique_ptr<app::App> app_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace playtest
