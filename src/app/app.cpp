#include "app/app.hpp"

#include "app/floor_links.hpp"

#include "arena/scene_mgr.hpp"
#include "config/game_config.hpp"
#include "config/player_prefs.hpp"
#include "config/utils.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/physics_world_2d.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/storage/storage.hpp"
#include "engine/ui/ui_system.hpp"
#include "netclient/net_app.hpp"
#include "netclient/net_app_thread.hpp"
#include "netclient/net_main.hpp"
#include "online/json_network.hpp"
#include "online/login.hpp"
#include "scenes/scenes.hpp"
#include "shell/services/admob_dlg.hpp"
#include "shell/services/google_firebase.hpp"
#include "standins/house_adverts.hpp"
#include "standins/log_analytics.hpp"
#include "standins/server/game_server.hpp"
#include "standins/server/log.hpp"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace app {

namespace {
// The deployment's secrets and identities, over the game's defaults, once class-wide state is fresh.
void applyServiceSettings(const Settings& s) {
    if (s.accountPassword) GameConfig::defaultPasswd = *s.accountPassword;
    if (s.packageId) CUtils::androidPackageID = *s.packageId;
    if (s.prefsSalt) CPlayerPrefs::salt = *s.prefsSalt;
    if (s.prefsCipherSalt) CPlayerPrefs::cipherSalt = *s.prefsCipherSalt;
    Net::NetApp::defaultUsername = s.clientAccount;
    Net::NetApp::defaultPassword = s.clientPassword;
    NetMain::appDataFolder = s.dataDir.string();
    Login::bNoServer = s.server == ServerMode::None;
    JsonNetwork::URL = s.rankHost;
    JsonNetwork::port = s.rankPort;
    if (s.server == ServerMode::Remote) {
        NetMain::serverAddress = s.serverHost;
        NetMain::serverPort = s.serverPort;
    } else {
        // The private server, or none: the client never reaches past this machine.
        NetMain::serverAddress = "127.0.0.1";
        NetMain::serverPort = 20013;
    }
}
}  // namespace

App::App(const Settings& settings, Program program) : settings_(settings), program_(program) {}

std::unique_ptr<App> App::create(const Settings& settings, Program program, const Options& options,
                                 std::string* error) {
    std::unique_ptr<App> app(new App(settings, program));
    if (!app->start(options, error)) return nullptr;
    return app;
}

bool App::start(const Options& options, std::string* error) {
    // Class-wide state starts afresh, so a second game in one process is a new game.
    engine::ClassStateRegistry::resetAll();
    linkFloors();
    engine::Random::seed(settings_.seed ? *settings_.seed : std::random_device{}());
    engine::Input::reset();
    // No language in the settings means the system's, whatever an earlier game in this process chose.
    engine::Device::setLanguage(settings_.language);
    applyServiceSettings(settings_);
    engine::Device::setOpensLinks(program_ == Program::Game);

    if (settings_.dataDir.empty()) {
        *error = "no data folder: give one with --data-dir";
        return false;
    }
    storage_ = engine::Storage::open(settings_.dataDir);
    if (!storage_) {
        *error = "cannot use the data folder " + settings_.dataDir.string() + " (see the line above)";
        return false;
    }
    if (settings_.server == ServerMode::Local) startLocalServer();
    audio_ = std::make_unique<engine::Audio>(program_ == Program::Game);

    engine::ScreenOptions screenOptions;
    screenOptions.headless = options.headless;
    screenOptions.accelerated = options.accelerated;
    screenOptions.orientation = scenes::orientationOf(scenes::kFirstScene);
    std::string screenError;
    screen_ = engine::Screen::create(screenOptions, &screenError);
    if (!screen_) {
        *error = screenError;
        return false;
    }

    runtime_ = std::make_unique<engine::Runtime>();
    physics_ = std::make_unique<engine::PhysicsWorld>(*runtime_);
    physics2d_ = std::make_unique<engine::PhysicsWorld2D>(*runtime_);
    storage_->attach(*runtime_);
    ui_ = std::make_unique<engine::UiSystem>(*runtime_);
    ui_->setMeasurer(&screen_->painter());
    screen_->setOverlay([ui = ui_.get()](engine::Painter& p) { ui->draw(p); });
    engine::Input::setScreenSize(screen_->logicalSize());

    adverts_ = std::make_unique<standins::HouseAdverts>(*runtime_, *ui_,
                                                        settings_.adverts == AdvertMode::None
                                                            ? standins::HouseAdverts::Stock::None
                                                            : standins::HouseAdverts::Stock::House);
    AdmobDlg::plugIn(adverts_.get(), settings_.advertKey, settings_.interstitialUnit, settings_.rewardedUnit);
    analytics_ = std::make_unique<standins::LogAnalytics>();
    GoogleFirebase::plugIn(analytics_.get());

    // The mode manager turns the screen before a load, and back when a start is refused.
    SceneMgr::setOrientation = [screen = screen_.get()](engine::Orientation o) {
        screen->setOrientation(o);
        engine::Input::setScreenSize(screen->logicalSize());
    };
    runtime_->onSceneLoaded = [screen = screen_.get()](engine::Scene& scene) {
        screen->setOrientation(scenes::orientationOf(scene.name()));
        engine::Input::setScreenSize(screen->logicalSize());
    };
    scenes::registerAll(*runtime_);
    runtime_->loadSceneNow(scenes::kFirstScene);
    return true;
}

// The game's own server, on this machine only, on the usual port or any free one. Its protocol
// tables are served in-process in a moment, so the client keeps no cache of them for it: a cache
// named after a port that changes from run to run would only pile up.
void App::startLocalServer() {
    server::ServerOptions options;
    options.anyPortIfTaken = true;
    options.advertKey = settings_.advertKey;
    std::error_code ec;
    std::filesystem::create_directories(settings_.dataDir / "server", ec);
    options.database = (settings_.dataDir / "server" / "brackenloop-server.db").string();
    server::setLogSink([](std::string_view line) { engine::Log::info("server: " + std::string(line)); });
    std::string error;
    localServer_ = server::GameServer::start(options, &error);
    if (!localServer_) {
        engine::Log::error("the local game server did not start: " + error);
        return;
    }
    NetMain::serverPort = localServer_->port();
    NetMain::appDataFolder = std::string();
}

App::~App() {
    // The screen and the interface go first, then every object of the game, and last the data
    // folder, which writes what the game left in it.
    screen_.reset();
    ui_.reset();
    // The stand-ins go before the objects that call them.
    AdmobDlg::plugIn(nullptr, {}, {}, {});
    GoogleFirebase::plugIn(nullptr);
    adverts_.reset();
    analytics_.reset();
    physics2d_.reset();
    physics_.reset();
    runtime_.reset();
    audio_.reset();
    if (storage_) storage_->writeAll();
    storage_.reset();
    // The language was this game's choice; what runs next in the process asks the system again.
    engine::Device::setLanguage("");
}

void App::run() { screen_->run(*runtime_); }

int endProcess(int status) {
    if (Net::NetAppThread::leftBehind() == 0) return status;
    engine::Log::warning("a client thread was left behind; the game ends without waiting for it");
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace app
