#include "netclient/net_main.hpp"

#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"
#include "netclient/event.hpp"
#include "netclient/net_app.hpp"
#include "netclient/net_app_thread.hpp"

#include <system_error>

NetMain::NetMain() = default;
NetMain::NetMain(const NetMain& other)
    : Behaviour(other),
      debugLevel(other.debugLevel),
      isMultiThreads(other.isMultiThreads),
      debugIP(other.debugIP),
      releaseIP(other.releaseIP),
      useDebugEnv(other.useDebugEnv),
      port(other.port),
      clientType(other.clientType),
      persistentDataPath(other.persistentDataPath),
      syncPlayer(other.syncPlayer),
      threadUpdateHZ(other.threadUpdateHZ),
      SEND_BUFFER_MAX(other.SEND_BUFFER_MAX),
      RECV_BUFFER_MAX(other.RECV_BUFFER_MAX),
      useAliasEntityID(other.useAliasEntityID),
      isOnInitCallPropertysSetMethods(other.isOnInitCallPropertysSetMethods) {}
// A scene torn down without its components' onDestroy still takes the client down first: a client
// deleted with its thread stuck in a step would be freed under that thread.
NetMain::~NetMain() { releaseClient(); }

void NetMain::awake() { gameObject().dontDestroyOnLoad(); }

void NetMain::start() {
    engine::Log::info("NetMain::start()");
    installEvents();
    initNetApp();
}

void NetMain::initNetApp() {
    Net::Dbg::setDebugLevel(debugLevel);
    Net::NetArgs args;
    // A host name is looked up by the connection's worker, never here on the main thread.
    args.ip = useDebugEnv ? debugIP : releaseIP;
    args.port = port;
    if (!serverAddress->empty()) {
        args.ip = serverAddress;
        args.port = serverPort;
    }
    args.clientType = clientType;
    args.syncPlayer = syncPlayer;
    args.threadUpdateHZ = threadUpdateHZ;
    args.useAliasEntityID = useAliasEntityID;
    args.isOnInitCallPropertysSetMethods = isOnInitCallPropertysSetMethods;
    args.SEND_BUFFER_MAX = static_cast<std::uint32_t>(SEND_BUFFER_MAX);
    args.RECV_BUFFER_MAX = static_cast<std::uint32_t>(RECV_BUFFER_MAX);
    args.isMultiThreads = isMultiThreads;
    args.persistentDataPath =
        persistentDataPath == kPersistentDataMarker ? appDataFolder.get() : persistentDataPath;
    if (Net::NetApp::app.get()) return;
    if (isMultiThreads) {
        try {
            gameapp = std::make_unique<Net::NetAppThread>(args);
            return;
        } catch (const std::system_error& e) {
            // No thread for the client: it runs its steps here, on the main thread.
            Net::Dbg::ERROR_MSG(std::string("NetMain::initNetApp(): the client thread could not start: ") +
                                e.what());
            isMultiThreads = false;
            args.isMultiThreads = false;
        }
    }
    gameapp = std::make_unique<Net::NetApp>(args);
}

void NetMain::NetUpdate() {
    if (gameapp && !isMultiThreads) gameapp->process();
    Net::Event::processOutEvents();
}

void NetMain::fixedUpdate() { NetUpdate(); }

void NetMain::onDestroy() {
    engine::Log::info("NetMain::onDestroy()");
    releaseClient();
    engine::Log::info("NetMain::onDestroy(): end");
}

void NetMain::releaseClient() {
    if (!gameapp) return;
    gameapp->destroy();
    // A client thread that would not stop keeps its client until it ends.
    if (const auto* t = dynamic_cast<Net::NetAppThread*>(gameapp.get()); t && t->abandoned())
        Net::NetAppThread::orphan(
            std::unique_ptr<Net::NetAppThread>(static_cast<Net::NetAppThread*>(gameapp.release())));
    gameapp.reset();
}
