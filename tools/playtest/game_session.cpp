#include "game_session.hpp"

#include "config/status_line.hpp"
#include "config/toast.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/text_mesh.hpp"

#include "netclient/event.hpp"

#include <condition_variable>
#include <filesystem>
#include <mutex>

namespace playtest {

namespace {

// The gate of a held step. Only the destructor of a static object opens it, so a held step comes
// free while the process exits, or never.
struct StepGate {
    std::mutex lock;
    std::condition_variable opened;
    bool open = false;
};
const auto gStepGate = std::make_shared<StepGate>();
struct StepGateOpener {
    ~StepGateOpener() {
        {
            std::lock_guard guard(gStepGate->lock);
            gStepGate->open = true;
        }
        gStepGate->opened.notify_all();
    }
} gStepGateOpener;

void holdClientStep() {
    static int owner = 0;
    Net::Event::registerIn("holdClientStep", &owner, "holdClientStep",
                           [gate = gStepGate](const Net::Event::Args&) {
                               std::unique_lock guard(gate->lock);
                               gate->opened.wait(guard, [&] { return gate->open; });
                           });
    Net::Event::fireIn("holdClientStep");
}

}  // namespace

std::optional<std::string> GameSession::answer(const std::string& line) {
    if (line != "holdclientstep") return driver_->answer(line);
    holdClientStep();
    return R"({"ok":true})";
}

std::unique_ptr<GameSession> GameSession::create(const app::Settings& settings, std::string* error) {
    std::unique_ptr<GameSession> s(new GameSession());
    app::App::Options options;
    options.headless = !settings.window;
    s->app_ = app::App::create(settings, app::Program::Playtest, options, error);
    if (!s->app_) return nullptr;

    engine::Screen& screen = s->app_->screen();
    Hooks hooks;
    // A window must hear from its display between frames, or it never takes its size.
    if (!screen.headless())
        hooks.beforeFrame = [&screen, rt = &s->app_->runtime()] { screen.pumpEvents(*rt); };
    hooks.shot = [&screen, rt = &s->app_->runtime()](const std::string& file) -> std::string {
        if (screen.headless()) {
            screen.draw(*rt);
            return screen.savePng(file) ? std::string() : "could not write " + file;
        }
        // A window's picture is read back while a frame is drawn, before it is shown. The frame
        // before it lets a window that has just turned take its new shape.
        std::error_code ec;
        std::filesystem::remove(file, ec);
        screen.draw(*rt);
        screen.savePng(file);
        screen.draw(*rt);
        return std::filesystem::exists(file, ec) ? std::string() : "could not write " + file;
    };
    hooks.worldTexts = [] { return engine::shownWorldTexts(); };
    hooks.worldToScreen = [](const glm::vec3& p) { return engine::screenPointOnMain(p); };
    hooks.textOf = [](const engine::GameObject& o) { return engine::worldTextOf(o); };
    hooks.notice = [](const std::string& text) { StatusLine::info(text); };
    hooks.toast = [](const std::string& text) {
        if (Toast* toast = Toast::instance->get()) toast->ShowMessage(text, 2);
    };
    Options driverOptions;
    driverOptions.realtime = settings.realtime;
    driverOptions.clock = settings.clock;
    s->driver_ = std::make_unique<Driver>(s->app_->runtime(), s->app_->ui(), std::move(hooks), driverOptions);
    return s;
}

GameSession::~GameSession() {
    if (driver_) driver_->quit();
    driver_.reset();
    app_.reset();
}

}  // namespace playtest
