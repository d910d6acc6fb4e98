// The game-server client: one per process, reached as NetApp::app. It owns the connection, runs
// the log-in road from the loginapp to the baseapp, imports and caches the protocol's tables, and
// keeps the entities the player can see. Its process step (the connection's received messages,
// the in events, the keep-alive and the player's position) runs on the client's own thread, or on
// the main thread when there is none. The game talks to it only through named events, and reads
// entities through findEntity() and player().
#pragma once

#include "engine/core/class_state.hpp"
#include "netclient/net_args.hpp"
#include "netclient/value.hpp"

#include <glm/glm.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Net {

class Entity;
class MemoryStream;
class NetworkInterface;
class PersistentInfos;
struct ClientHandlerTable;

struct ServerErr {
    std::string name;
    std::string descr;
    std::uint16_t id = 0;
};

class NetApp {
public:
    using Clock = std::chrono::steady_clock;

    explicit NetApp(NetArgs args);
    virtual ~NetApp();
    NetApp(const NetApp&) = delete;
    NetApp& operator=(const NetApp&) = delete;

    static inline engine::ClassState<NetApp*> app{nullptr};

    // Class-wide import state; the tables themselves live in Message and EntityDef.
    static inline engine::ClassState<bool> loadingLocalMessages_{false};
    static inline engine::ClassState<bool> loginappMessageImported_{false};
    static inline engine::ClassState<bool> baseappMessageImported_{false};
    static inline engine::ClassState<bool> entitydefImported_{false};
    static inline engine::ClassState<bool> isImportServerErrorsDescr_{false};
    static inline engine::ClassState<std::map<std::uint16_t, ServerErr>> serverErrs{};

    // What a client starts with as its account name and password until a log-in gives its own;
    // never sent as they are. The app sets them from its settings.
    static inline engine::ClassState<std::string> defaultUsername{"player"};
    static inline engine::ClassState<std::string> defaultPassword{"860274"};

    virtual bool initialize(NetArgs args);
    virtual void destroy();
    virtual void reset();
    virtual void process();

    void initNetwork();
    void installEvents();
    static void resetMessages();

    NetworkInterface* networkInterface() const { return _networkInterface.get(); }
    const NetArgs& getInitArgs() const { return _args; }
    const std::vector<std::uint8_t>& serverdatas() const { return _serverdatas; }
    void entityServerPos(const glm::vec3& p) { _entityServerPos = p; }

    // Any thread may ask; the entity stays alive while the caller holds it.
    std::shared_ptr<Entity> player() const;
    std::shared_ptr<Entity> findEntity(std::int32_t id) const;
    std::string serverErr(std::uint16_t id) const;
    static bool validEmail(const std::string& text);

    void sendTick();
    void clearEntities(bool isall);

    // The log-in road and the account requests, as in events run them.
    void login(const std::string& name, const std::string& pass, const Value::Bytes& datas);
    void createAccount(const std::string& name, const std::string& pass, const Value::Bytes& datas);
    void resetPassword(const std::string& name);
    void bindAccountEmail(const std::string& email);
    void newPassword(const std::string& oldPassword, const std::string& newPassword);
    void reLoginBaseapp();
    void _closeNetwork(std::int64_t interfaceSerial);

    // Server message handlers, named after their messages.
    void Client_onHelloCB(MemoryStream& stream);
    void Client_onVersionNotMatch(MemoryStream& stream);
    void Client_onScriptVersionNotMatch(MemoryStream& stream);
    void Client_onKicked(std::uint16_t failedcode);
    void Client_onLoginFailed(MemoryStream& stream);
    void Client_onLoginSuccessfully(MemoryStream& stream);
    void Client_onLoginBaseappFailed(std::uint16_t failedcode);
    void Client_onReLoginBaseappFailed(std::uint16_t failedcode);
    void Client_onReLoginBaseappSuccessfully(MemoryStream& stream);
    void Client_onCreateAccountResult(MemoryStream& stream);
    void Client_onReqAccountResetPasswordCB(std::uint16_t failcode);
    void Client_onReqAccountBindEmailCB(std::uint16_t failcode);
    void Client_onReqAccountNewPasswordCB(std::uint16_t failcode);
    void Client_onAppActiveTickCB();

    void Client_onImportClientMessages(MemoryStream& stream);
    void Client_onImportServerErrorsDescr(MemoryStream& stream);
    void Client_onImportClientEntityDef(MemoryStream& stream);

    void Client_onCreatedProxies(std::uint64_t rndUUID, std::int32_t eid, const std::string& entityType);
    void Client_onEntityDestroyed(std::int32_t eid);
    void Client_onEntityEnterWorld(MemoryStream& stream);
    void Client_onEntityLeaveWorld(std::int32_t eid);
    void Client_onEntityLeaveWorldOptimized(MemoryStream& stream);
    void Client_onEntityEnterSpace(MemoryStream& stream);
    void Client_onEntityLeaveSpace(std::int32_t eid);
    void Client_onControlEntity(std::int32_t eid, std::int8_t isControlled);
    void Client_initSpaceData(MemoryStream& stream);
    void Client_setSpaceData(std::uint32_t spaceID, const std::string& key, const std::string& value);
    void Client_delSpaceData(std::uint32_t spaceID, const std::string& key);
    void Client_onStreamDataStarted(std::int16_t id, std::uint32_t datasize, const std::string& descr);
    void Client_onStreamDataRecv(MemoryStream& stream);
    void Client_onStreamDataCompleted(std::int16_t id);

    void Client_onUpdateBasePos(float x, float y, float z);
    void Client_onUpdateBasePosXZ(float x, float z);
    void Client_onUpdateBaseDir(MemoryStream& stream);
    void Client_onUpdateData(MemoryStream& stream);
    void Client_onSetEntityPosAndDir(MemoryStream& stream);
    // The volatile position updates: which fields a variant carries is its template argument.
    template <unsigned Fields>
    void Client_onUpdateData_variant(MemoryStream& stream);

    void Client_onUpdatePropertys(MemoryStream& stream);
    void Client_onUpdatePropertysOptimized(MemoryStream& stream);
    void Client_onRemoteMethodCall(MemoryStream& stream);
    void Client_onRemoteMethodCallOptimized(MemoryStream& stream);

    // The table steps, also run by the cache's replay.
    void onImportClientMessages(MemoryStream& stream);
    void onImportServerErrorsDescr(MemoryStream& stream);
    void onImportClientEntityDef(MemoryStream& stream);
    void onImportClientMessagesCompleted();
    void onImportEntityDefCompleted();
    void createDataTypeFromStreams(MemoryStream& stream, bool canprint);
    void createDataTypeFromStream(MemoryStream& stream, bool canprint);
    bool importMessagesFromMemoryStream(const std::vector<std::uint8_t>& loginapp_clientMessages,
                                        const std::vector<std::uint8_t>& baseapp_clientMessages,
                                        const std::vector<std::uint8_t>& entitydefMessages,
                                        const std::vector<std::uint8_t>& serverErrorsDescr);

    std::int32_t getAoiEntityIDFromStream(MemoryStream& stream);
    void clearSpace(bool isall);
    void addSpaceGeometryMapping(std::uint32_t spaceID, const std::string& respath);
    std::string getSpaceData(const std::string& key) const;
    void _updateVolatileData(std::int32_t entityID, float x, float y, float z, float yaw, float pitch,
                             float roll, std::int32_t isOnGround);
    void updatePlayerToServer();

    // The current connection, for the entities' mailboxes.
    std::weak_ptr<NetworkInterface> currentInterface() const { return _networkInterface; }
    // Sends a message of the table without arguments; false when the table lacks it.
    bool sendEmpty(const std::string& messageName);

    // Log-in and account state. Written on the client's thread; the game reads the few it needs
    // (entity_id, entity_type) after the log-in has finished.
    std::string username;
    std::string password;
    std::string baseappIP;
    std::uint16_t baseappPort = 0;
    std::string currserver;
    std::string currstate;
    std::vector<std::uint8_t> _serverdatas;
    std::vector<std::uint8_t> _clientdatas;
    std::vector<std::uint8_t> _encryptedKey;
    std::string serverVersion;
    std::string serverScriptVersion;
    std::string clientVersion = "0.9.0";
    std::string clientScriptVersion = "0.1.0";
    std::string serverProtocolMD5;
    std::string serverEntitydefMD5;
    std::uint64_t entity_uuid = 0;
    std::atomic<std::int32_t> entity_id{0};
    std::string entity_type;
    std::uint32_t spaceID = 0;
    std::string spaceResPath;
    bool isLoadedGeometry = false;
    Clock::time_point _lastTickTime;
    Clock::time_point _lastTickCBTime;
    Clock::time_point _lastUpdateToServerTime;
    glm::vec3 _entityServerPos{0};
    std::vector<std::shared_ptr<Entity>> _controlledEntities;
    std::vector<std::int32_t> _entityIDAliasIDList;
    std::map<std::string, std::string> _spacedatas;
    std::map<std::int32_t, std::unique_ptr<MemoryStream>> _bufferedCreateEntityMessage;

    PersistentInfos* persistentInfos() const { return _persistentInfos.get(); }

protected:
    // For a client whose thread would not stop: it is no longer the client, hears no more events,
    // and is never torn down, since that thread may still be using it.
    void abandon();

    NetArgs _args;
    std::shared_ptr<NetworkInterface> _networkInterface;
    std::unique_ptr<PersistentInfos> _persistentInfos;

private:
    // Log-in road steps.
    void login_loginapp(bool noconnect);
    void onConnectTo_loginapp_callback(const std::string& ip, int port, bool success);
    void onLogin_loginapp();
    void login_baseapp(bool noconnect);
    void onConnectTo_baseapp_callback(const std::string& ip, int port, bool success);
    void onLogin_baseapp();
    void createAccount_loginapp(bool noconnect);
    void resetpassword_loginapp(bool noconnect);
    void onOpenLoginapp(const std::string& state, const char* route, bool success, const std::string& ip,
                        int port);
    void relogin_baseapp_callback(const std::string& ip, int port, bool success);
    void hello(const char* messageName);
    // Moves to a fresh connection; the old one is closed once the running step is over, since a
    // handler of its own may be what asked for the move.
    void replaceInterface();

    // Entities.
    std::shared_ptr<Entity> createEntity(const std::string& className, std::int32_t eid, bool& stop);
    void destroyEntity(const std::shared_ptr<Entity>& entity);
    void removeControlled(const std::shared_ptr<Entity>& entity);
    void onUpdatePropertys_(std::int32_t eid, MemoryStream& stream);
    void onRemoteMethodCall_(std::int32_t eid, MemoryStream& stream);
    void applyBuffered(std::int32_t eid);
    void sendUpdate(Entity& e, bool controlled);

    mutable std::mutex entitiesLock_;
    std::map<std::int32_t, std::shared_ptr<Entity>> entities_;
    std::vector<std::shared_ptr<NetworkInterface>> _retired;
    bool destroyed_ = false;

public:
    // A copy of the entity table, in id order, for code that walks it.
    std::map<std::int32_t, std::shared_ptr<Entity>> entities() const;
};

}  // namespace Net
