// Entities and spaces: proxies, entering and leaving the world, control, space data, aliases,
// and the property updates and server calls that reach the entities' scripts.
#include "netclient/dbg.hpp"
#include "netclient/entity.hpp"
#include "netclient/entity_def.hpp"
#include "netclient/event.hpp"
#include "netclient/memory_stream.hpp"
#include "netclient/net_app.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Net {

std::shared_ptr<Entity> NetApp::createEntity(const std::string& className, std::int32_t eid, bool& stop) {
    stop = true;
    auto found = EntityDef::moduledefs->find(className);
    if (found == EntityDef::moduledefs->end()) return nullptr;
    stop = false;
    const std::shared_ptr<ScriptModule>& module = found->second;
    if (!module->script) return nullptr;
    std::shared_ptr<Entity> e = module->script->create(eid);
    e->className = className;
    e->bindModule(module);
    return e;
}

void NetApp::removeControlled(const std::shared_ptr<Entity>& entity) {
    auto it = std::find(_controlledEntities.begin(), _controlledEntities.end(), entity);
    if (it == _controlledEntities.end()) return;
    _controlledEntities.erase(it);
    Event::fireOut("onLoseControlledEntity", {entity});
}

// Every way an entity goes also takes its in-event registrations with it.
void NetApp::destroyEntity(const std::shared_ptr<Entity>& entity) {
    {
        std::lock_guard guard(entitiesLock_);
        entities_.erase(entity->id);
    }
    entity->onDestroy();
    Event::deregisterIn(entity.get());
}

void NetApp::clearEntities(bool isall) {
    _controlledEntities.clear();
    std::map<std::int32_t, std::shared_ptr<Entity>> all;
    {
        std::lock_guard guard(entitiesLock_);
        all.swap(entities_);
    }
    std::shared_ptr<Entity> keep;
    for (auto& [id, e] : all) {
        if (!isall && id == entity_id.load()) {
            keep = e;
            continue;
        }
        if (e->inWorld.load()) e->leaveWorld();
        e->onDestroy();
        Event::deregisterIn(e.get());
    }
    if (keep) {
        std::lock_guard guard(entitiesLock_);
        entities_[keep->id] = keep;
    }
}

void NetApp::applyBuffered(std::int32_t eid) {
    auto it = _bufferedCreateEntityMessage.find(eid);
    if (it == _bufferedCreateEntityMessage.end()) return;
    std::unique_ptr<MemoryStream> s = std::move(it->second);
    _bufferedCreateEntityMessage.erase(it);
    try {
        Client_onUpdatePropertys(*s);
    } catch (...) {
        MemoryStream::reclaimObject(std::move(s));
        throw;
    }
    MemoryStream::reclaimObject(std::move(s));
}

void NetApp::Client_onCreatedProxies(std::uint64_t rndUUID, std::int32_t eid, const std::string& entityType) {
    Dbg::DEBUG_MSG(fmt::format("Net::Client_onCreatedProxies: eid({}), entityType({})!", eid, entityType));
    if (findEntity(eid)) Client_onEntityDestroyed(eid);
    entity_uuid = rndUUID;
    entity_id = eid;
    entity_type = entityType;
    bool stop = false;
    std::shared_ptr<Entity> e = createEntity(entityType, eid, stop);
    if (stop) {
        Dbg::ERROR_MSG(fmt::format("Net::Client_onCreatedProxies: not found module({})!", entityType));
        return;
    }
    if (!e) return;
    e->baseMailbox = std::make_unique<Mailbox>(eid, entityType, Mailbox::MAILBOX_TYPE_BASE);
    {
        std::lock_guard guard(entitiesLock_);
        entities_[eid] = e;
    }
    applyBuffered(eid);
    e->__init__();
    e->inited.store(true);
    if (_args.isOnInitCallPropertysSetMethods) e->callPropertysSetMethods();
}

std::int32_t NetApp::getAoiEntityIDFromStream(MemoryStream& stream) {
    if (!_args.useAliasEntityID) return stream.readInt32();
    if (_entityIDAliasIDList.size() > 255) return stream.readInt32();
    const std::uint8_t alias = stream.readUint8();
    if (alias >= _entityIDAliasIDList.size()) {
        Dbg::ERROR_MSG(
            fmt::format("Net::getAoiEntityIDFromStream: alias({}) is past the end of the list({})!", alias,
                        _entityIDAliasIDList.size()));
        return 0;
    }
    return _entityIDAliasIDList[alias];
}

void NetApp::Client_onEntityEnterWorld(MemoryStream& stream) {
    const std::int32_t eid = stream.readInt32();
    if (entity_id.load() > 0 && eid != entity_id.load()) _entityIDAliasIDList.push_back(eid);
    std::uint16_t uentityType = 0;
    if (EntityDef::idmoduledefs->size() > 255)
        uentityType = stream.readUint16();
    else
        uentityType = stream.readUint8();
    std::int8_t isOnGround = 1;
    if (stream.length() > 0) isOnGround = stream.readInt8();

    auto moduleIt = EntityDef::idmoduledefs->find(uentityType);
    std::shared_ptr<Entity> entity = findEntity(eid);
    if (!entity) {
        if (!_bufferedCreateEntityMessage.contains(eid)) {
            Dbg::ERROR_MSG(fmt::format("Net::Client_onEntityEnterWorld: entity({}) not found!", eid));
            return;
        }
        if (moduleIt == EntityDef::idmoduledefs->end()) {
            Dbg::ERROR_MSG(fmt::format("Net::Client_onEntityEnterWorld: not found module({})!", uentityType));
            return;
        }
        bool stop = false;
        entity = createEntity(moduleIt->second->name, eid, stop);
        if (!entity) {
            Dbg::ERROR_MSG(
                fmt::format("Net::Client_onEntityEnterWorld: not found module({})!", moduleIt->second->name));
            return;
        }
        entity->cellMailbox = std::make_unique<Mailbox>(eid, entity->className, Mailbox::MAILBOX_TYPE_CELL);
        {
            std::lock_guard guard(entitiesLock_);
            entities_[eid] = entity;
        }
        applyBuffered(eid);
        entity->setOnGround(isOnGround > 0);
        entity->set_direction(entity->getDefinedProperty("direction").value_or(Value()));
        entity->set_position(entity->getDefinedProperty("position").value_or(Value()));
        entity->__init__();
        entity->inited.store(true);
        entity->inWorld.store(true);
        entity->enterWorld();
    } else {
        if (entity->inWorld.load()) return;
        _entityIDAliasIDList.clear();
        clearEntities(false);
        entity->cellMailbox = std::make_unique<Mailbox>(eid, entity->className, Mailbox::MAILBOX_TYPE_CELL);
        entity->set_direction(entity->getDefinedProperty("direction").value_or(Value()));
        entity->set_position(entity->getDefinedProperty("position").value_or(Value()));
        _entityServerPos = entity->position();
        entity->setOnGround(isOnGround > 0);
        entity->inWorld.store(true);
        entity->enterWorld();
    }
    if (_args.isOnInitCallPropertysSetMethods) entity->callPropertysSetMethods();
}

void NetApp::Client_onEntityLeaveWorldOptimized(MemoryStream& stream) {
    Client_onEntityLeaveWorld(getAoiEntityIDFromStream(stream));
}

void NetApp::Client_onEntityLeaveWorld(std::int32_t eid) {
    std::shared_ptr<Entity> entity = findEntity(eid);
    if (!entity) {
        Dbg::ERROR_MSG(fmt::format("Net::Client_onEntityLeaveWorld: entity({}) not found!", eid));
        return;
    }
    if (entity->inWorld.load()) entity->leaveWorld();
    if (eid == entity_id.load()) {
        clearSpace(false);
        entity->cellMailbox.reset();
        return;
    }
    removeControlled(entity);
    destroyEntity(entity);
    auto it = std::find(_entityIDAliasIDList.begin(), _entityIDAliasIDList.end(), eid);
    if (it != _entityIDAliasIDList.end()) _entityIDAliasIDList.erase(it);
}

void NetApp::Client_onEntityDestroyed(std::int32_t eid) {
    Dbg::DEBUG_MSG(fmt::format("Net::Client_onEntityDestroyed: entity({})", eid));
    std::shared_ptr<Entity> entity = findEntity(eid);
    if (!entity) {
        Dbg::ERROR_MSG(fmt::format("Net::Client_onEntityDestroyed: entity({}) not found!", eid));
        return;
    }
    if (entity->inWorld.load()) {
        if (eid == entity_id.load()) clearSpace(false);
        entity->leaveWorld();
    }
    removeControlled(entity);
    destroyEntity(entity);
}

void NetApp::Client_onEntityEnterSpace(MemoryStream& stream) {
    const std::int32_t eid = stream.readInt32();
    spaceID = stream.readUint32();
    std::int8_t isOnGround = 1;
    if (stream.length() > 0) isOnGround = stream.readInt8();
    std::shared_ptr<Entity> entity = findEntity(eid);
    if (!entity) {
        Dbg::ERROR_MSG(fmt::format("Net::Client_onEntityEnterSpace: entity({}) not found!", eid));
        return;
    }
    entity->setOnGround(isOnGround > 0);
    _entityServerPos = entity->position();
    entity->enterSpace();
}

void NetApp::Client_onEntityLeaveSpace(std::int32_t eid) {
    std::shared_ptr<Entity> entity = findEntity(eid);
    if (!entity) {
        Dbg::ERROR_MSG(fmt::format("Net::Client_onEntityLeaveSpace: entity({}) not found!", eid));
        return;
    }
    entity->leaveSpace();
    clearSpace(false);
}

void NetApp::clearSpace(bool isall) {
    _entityIDAliasIDList.clear();
    _spacedatas.clear();
    // Without a player entity there is nobody to keep, so everything goes.
    clearEntities(isall || !player());
    spaceID = 0;
    isLoadedGeometry = false;
}

void NetApp::Client_initSpaceData(MemoryStream& stream) {
    clearSpace(false);
    spaceID = stream.readUint32();
    while (stream.length() > 0) {
        const std::string key = stream.readString();
        const std::string val = stream.readString();
        Client_setSpaceData(spaceID, key, val);
    }
    Dbg::DEBUG_MSG(
        fmt::format("Net::Client_initSpaceData: spaceID({}), size({})!", spaceID, _spacedatas.size()));
}

void NetApp::Client_setSpaceData(std::uint32_t space, const std::string& key, const std::string& value) {
    Dbg::DEBUG_MSG(
        fmt::format("Net::Client_setSpaceData: spaceID({}), key({}), value({})!", space, key, value));
    _spacedatas[key] = value;
    if (key == "_mapping") addSpaceGeometryMapping(space, value);
    Event::fireOut("onSetSpaceData", {space, key, value});
}

void NetApp::Client_delSpaceData(std::uint32_t space, const std::string& key) {
    Dbg::DEBUG_MSG(fmt::format("Net::Client_delSpaceData: spaceID({}), key({})", space, key));
    _spacedatas.erase(key);
    Event::fireOut("onDelSpaceData", {space, key});
}

void NetApp::addSpaceGeometryMapping(std::uint32_t space, const std::string& respath) {
    Dbg::DEBUG_MSG(fmt::format("Net::addSpaceGeometryMapping: spaceID({}), respath({})!", space, respath));
    isLoadedGeometry = true;
    spaceID = space;
    spaceResPath = respath;
    Event::fireOut("addSpaceGeometryMapping", {spaceResPath});
}

std::string NetApp::getSpaceData(const std::string& key) const {
    auto it = _spacedatas.find(key);
    return it == _spacedatas.end() ? "" : it->second;
}

void NetApp::Client_onControlEntity(std::int32_t eid, std::int8_t isControlled) {
    std::shared_ptr<Entity> entity = findEntity(eid);
    if (!entity) {
        Dbg::ERROR_MSG(fmt::format("Net::Client_onControlEntity: entity({}) not found!", eid));
        return;
    }
    const bool controlled = isControlled != 0;
    if (controlled) {
        if (!entity->isPlayer() && std::find(_controlledEntities.begin(), _controlledEntities.end(),
                                             entity) == _controlledEntities.end())
            _controlledEntities.push_back(entity);
    } else {
        auto it = std::find(_controlledEntities.begin(), _controlledEntities.end(), entity);
        if (it != _controlledEntities.end()) _controlledEntities.erase(it);
    }
    entity->isControlled.store(controlled);
    try {
        entity->onControlled(controlled);
    } catch (const std::exception& e) {
        Dbg::ERROR_MSG(fmt::format("Net::Client_onControlEntity: entity({}), isControlled({}), error={}", eid,
                                   controlled, e.what()));
        return;
    }
    Event::fireOut("onControlled", {entity, controlled});
}

void NetApp::Client_onStreamDataStarted(std::int16_t, std::uint32_t, const std::string&) {}
void NetApp::Client_onStreamDataRecv(MemoryStream&) {}
void NetApp::Client_onStreamDataCompleted(std::int16_t) {}

// Property updates and server calls.

void NetApp::Client_onUpdatePropertys(MemoryStream& stream) {
    const std::int32_t eid = stream.readInt32();
    onUpdatePropertys_(eid, stream);
}

void NetApp::Client_onUpdatePropertysOptimized(MemoryStream& stream) {
    const std::int32_t eid = getAoiEntityIDFromStream(stream);
    onUpdatePropertys_(eid, stream);
}

void NetApp::onUpdatePropertys_(std::int32_t eid, MemoryStream& stream) {
    // No entity has id 0; it is what an alias past the end of the list gave.
    if (eid == 0) {
        stream.done();
        return;
    }
    std::shared_ptr<Entity> entity = findEntity(eid);
    if (!entity) {
        if (_bufferedCreateEntityMessage.contains(eid)) {
            Dbg::ERROR_MSG(fmt::format("Net::Client_onUpdatePropertys: entity({}) not found!", eid));
            return;
        }
        // Held back with its entity id written out in full, whatever form of id it came with, so
        // that it replays as an ordinary update once the entity exists.
        std::unique_ptr<MemoryStream> held = MemoryStream::createObject();
        held->writeInt32(eid);
        held->append(stream.unread());
        stream.done();
        _bufferedCreateEntityMessage[eid] = std::move(held);
        return;
    }
    std::shared_ptr<const ScriptModule> module = entity->module();
    if (!module)
        throw std::runtime_error(
            fmt::format("Net::Client_onUpdatePropertys: {} has no module", entity->className));
    while (stream.length() > 0) {
        const std::uint16_t utype = module->usePropertyDescrAlias ? stream.readUint8() : stream.readUint16();
        auto found = module->idpropertys.find(utype);
        if (found == module->idpropertys.end())
            throw std::runtime_error(fmt::format("Net::Client_onUpdatePropertys: {} has no property({})",
                                                 entity->className, utype));
        const std::shared_ptr<Property> prop = found->second;
        Value val = prop->utype->createFromStream(stream);
        const Value old = entity->getDefinedPropertyByUType(prop->properUtype).value_or(Value());
        entity->setDefinedPropertyByUType(prop->properUtype, std::move(val));
        const bool allowed = prop->isBase() ? entity->inited.load() : entity->inWorld.load();
        if (allowed) entity->callSetter(prop->name, prop->setmethod, old);
    }
}

void NetApp::Client_onRemoteMethodCall(MemoryStream& stream) {
    const std::int32_t eid = stream.readInt32();
    onRemoteMethodCall_(eid, stream);
}

void NetApp::Client_onRemoteMethodCallOptimized(MemoryStream& stream) {
    const std::int32_t eid = getAoiEntityIDFromStream(stream);
    onRemoteMethodCall_(eid, stream);
}

void NetApp::onRemoteMethodCall_(std::int32_t eid, MemoryStream& stream) {
    std::shared_ptr<Entity> entity = findEntity(eid);
    if (!entity) {
        Dbg::ERROR_MSG(fmt::format("Net::Client_onRemoteMethodCall: entity({}) not found!", eid));
        return;
    }
    std::shared_ptr<const ScriptModule> module = entity->module();
    if (!module)
        throw std::runtime_error(
            fmt::format("Net::Client_onRemoteMethodCall: {} has no module", entity->className));
    const std::uint16_t methodUtype = module->useMethodDescrAlias ? stream.readUint8() : stream.readUint16();
    auto found = module->idmethods.find(methodUtype);
    if (found == module->idmethods.end())
        throw std::runtime_error(fmt::format("Net::Client_onRemoteMethodCall: {} has no method({})",
                                             entity->className, methodUtype));
    const std::shared_ptr<Method> method = found->second;
    auto args = std::make_shared<std::vector<Value>>();
    args->reserve(method->args.size());
    for (const TypePtr& t : method->args) args->push_back(t->createFromStream(stream));
    EventMethod handler = module->script ? module->script->find(*entity, method->name) : EventMethod();
    if (!handler) {
        Dbg::ERROR_MSG(fmt::format("Net::Client_onRemoteMethodCall: {}.{} is not implemented, skipped!",
                                   entity->className, method->name));
        return;
    }
    handler(args);
}

}  // namespace Net
