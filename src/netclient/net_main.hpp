// The scene component that holds the game-server client for the whole run: it builds the client
// from its settings when it starts, pumps the out events once per physics step (after running the
// client's step itself when the client has no thread), and tears the client down when destroyed.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/object/component.hpp"
#include "netclient/dbg.hpp"
#include "netclient/net_args.hpp"

#include <memory>
#include <string>

namespace Net {
class NetApp;
}

class NetMain : public engine::Behaviour<NetMain> {
public:
    // Stands for the app's data folder in `persistentDataPath`.
    static constexpr const char* kPersistentDataMarker = "{persistentDataPath}";

    NetMain();
    NetMain(const NetMain& other);
    ~NetMain() override;

    std::unique_ptr<Net::NetApp> gameapp;
    Net::DEBUGLEVEL debugLevel = Net::DEBUGLEVEL::DEBUG;
    bool isMultiThreads = true;
    std::string debugIP = "192.168.1.20";
    std::string releaseIP = "game.brackenloop.net";
    bool useDebugEnv = false;
    std::int32_t port = 20013;
    Net::CLIENT_TYPE clientType = Net::CLIENT_TYPE_MINI;
    std::string persistentDataPath = kPersistentDataMarker;
    // What the marker stands for; the app sets it to its data folder.
    static inline engine::ClassState<std::string> appDataFolder{};
    // A server the app was told to use, over the address and port above; empty: those.
    static inline engine::ClassState<std::string> serverAddress{};
    static inline engine::ClassState<std::int32_t> serverPort{0};
    bool syncPlayer = true;
    std::int32_t threadUpdateHZ = 10;
    std::int32_t SEND_BUFFER_MAX = 1460;
    std::int32_t RECV_BUFFER_MAX = 1460;
    bool useAliasEntityID = true;
    bool isOnInitCallPropertysSetMethods = true;

    virtual void installEvents() {}
    virtual void initNetApp();
    virtual void NetUpdate();

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    // Tears the client down, or hands it to its thread when that thread would not stop.
    void releaseClient();
};

// The class placed in the scene.
class clientapp : public NetMain {};
