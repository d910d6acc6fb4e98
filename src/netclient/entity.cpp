/*
 * Keeps what the client knows of one entity, writes remote calls on it into bundles for its base
 * or cell mailbox, and fires out-events as it enters, leaves, moves or turns. New values go into
 * the property table first; set_position and set_direction then copy them from there into the
 * fields the game reads, so the table must be written before a setter runs. The lock is not
 * recursive, so no hook, script or locking accessor is called while it is held.
 */
#include "netclient/entity.hpp"

#include "netclient/dbg.hpp"
#include "netclient/event.hpp"
#include "netclient/net_app.hpp"
#include "netclient/script_module.hpp"

#include <fmt/format.h>

#include <numbers>

namespace Net {

namespace {
// About 57.2958, so 1.5708 radians become 90 degrees.
constexpr float kDegreesPerRadian = 360.0f / (2.0f * std::numbers::pi_v<float>);
}

glm::vec3 Entity::position() const {
    std::lock_guard guard(lock_);
    return position_;
}

void Entity::setPosition(const glm::vec3& p) {
    std::lock_guard guard(lock_);
    position_ = p;
}

glm::vec3 Entity::direction() const {
    std::lock_guard guard(lock_);
    return direction_;
}

void Entity::setDirection(const glm::vec3& d) {
    std::lock_guard guard(lock_);
    direction_ = d;
}

std::int32_t Entity::bodyLen() const {
    std::lock_guard guard(lock_);
    return bodyLen_;
}

void Entity::setBodyLen(std::int32_t len) {
    std::lock_guard guard(lock_);
    bodyLen_ = len;
}

std::string Entity::name() const {
    // The server never names an entity through this field; the game shows its "name" property.
    return "未知";
}

std::any Entity::renderObj() const {
    std::lock_guard guard(lock_);
    return renderObj_;
}

void Entity::setRenderObj(std::any obj) {
    std::lock_guard guard(lock_);
    renderObj_ = std::move(obj);
}

// Returns a copy, so the caller can go on using the value after the lock is released.
std::optional<Value> Entity::getDefinedProperty(std::string_view name) const {
    std::lock_guard guard(lock_);
    auto it = properties_.find(name);
    if (it == properties_.end()) return std::nullopt;
    return it->second;
}

void Entity::setDefinedProperty(const std::string& name, Value value) {
    std::lock_guard guard(lock_);
    properties_[name] = std::move(value);
}

// Values are stored by name alone, so the id is first translated through the module's table.
std::optional<Value> Entity::getDefinedPropertyByUType(std::uint16_t utype) const {
    if (!module_) return std::nullopt;
    auto p = module_->utypepropertys.find(utype);
    if (p == module_->utypepropertys.end()) return std::nullopt;
    return getDefinedProperty(p->second->name);
}

// An id the module does not know is dropped without a word, whereas setting by name adds a new
// entry.
void Entity::setDefinedPropertyByUType(std::uint16_t utype, Value value) {
    if (!module_) return;
    auto p = module_->utypepropertys.find(utype);
    if (p == module_->utypepropertys.end()) return;
    setDefinedProperty(p->second->name, std::move(value));
}

void Entity::addDefinedProperty(const std::string& name, Value value) {
    setDefinedProperty(name, std::move(value));
}

// Either the mark from setPlayer or a match with the app's entity id is enough. Id 0 is refused
// for the match, so an entity without an id is not taken for the player while the app's id is also
// 0.
bool Entity::isPlayer() const {
    {
        std::lock_guard guard(lock_);
        if (player_) return true;
    }
    NetApp* app = NetApp::app;
    return app && id != 0 && app->entity_id.load() == id;
}

void Entity::setPlayer(bool player) {
    std::lock_guard guard(lock_);
    player_ = player;
}

void Entity::bindModule(std::shared_ptr<const ScriptModule> module) {
    // module_ is read without the lock elsewhere, so it has to be bound before other threads use
    // the entity.
    module_ = std::move(module);
    if (!module_) return;
    std::lock_guard guard(lock_);
    // Every declared property gets an entry here, so lookups by name succeed before the server has
    // sent a value. Binding again would put the defaults back.
    for (const auto& [name, p] : module_->propertys)
        properties_[name] = p->utype->parseDefaultValStr(p->defaultValStr);
}

void Entity::callSetter(const std::string& propertyName, bool ownSetter, const Value& old) {
    if (!module_ || !module_->script) return;
    // With its own setter, a property "hp" runs set_hp(old) and stops there, even if the script
    // lacks that method; otherwise set_common_prop gets the name and the old value.
    if (ownSetter) {
        if (EventMethod m = module_->script->find(*this, "set_" + propertyName))
            m(std::make_shared<const std::vector<Value>>(std::vector<Value>{old}));
        return;
    }
    if (EventMethod m = module_->script->find(*this, "set_common_prop"))
        m(std::make_shared<const std::vector<Value>>(std::vector<Value>{propertyName, old}));
}

void Entity::callPropertysSetMethods() {
    if (!module_) return;
    const bool player = isPlayer();
    // In the order of the server's property ids, whatever ids the wire gives them.
    for (const auto& [utype, p] : module_->utypepropertys) {
        // The setters get the current value as the old one, since the values were stored earlier
        // without running them.
        const Value current = getDefinedProperty(p->name).value_or(Value());
        // Base properties run only after initialisation and before the world is entered. The
        // others wait until the entity is in the world, and owner-only ones then run for the
        // player alone.
        const bool allowed = p->isBase() ? (inited.load() && !inWorld.load())
                                         : (inWorld.load() && (!p->isOwnerOnly() || player));
        if (!allowed) continue;
        callSetter(p->name, p->setmethod, current);
    }
}

void Entity::baseCall(const std::string& methodName, const std::vector<Value>& args) {
    call(true, methodName, args);
}
void Entity::cellCall(const std::string& methodName, const std::vector<Value>& args) {
    call(false, methodName, args);
}

void Entity::call(bool base, const std::string& methodName, const std::vector<Value>& args) {
    const char* kind = base ? "baseCall" : "cellCall";
    NetApp* app = NetApp::app;
    if (app && app->currserver == "loginapp") {
        Dbg::ERROR_MSG(
            fmt::format("{}::{}({}), currserver=!{}", className, kind, methodName, app->currserver));
        return;
    }
    std::shared_ptr<const Method> method;
    if (module_) {
        const auto& table = base ? module_->base_methods : module_->cell_methods;
        auto it = table.find(methodName);
        if (it != table.end()) method = it->second;
    }
    if (!method) {
        Dbg::ERROR_MSG(fmt::format("{}::{}({}), not found method!", className, kind, methodName));
        return;
    }
    if (args.size() != method->args.size()) {
        Dbg::ERROR_MSG(fmt::format("{}::{}({}): args({}!= {}) size is error!", className, kind, methodName,
                                   args.size(), method->args.size()));
        return;
    }
    Mailbox* mailbox = base ? baseMailbox.get() : cellMailbox.get();
    if (!mailbox) {
        Dbg::ERROR_MSG(
            fmt::format("{}::{}({}): no {}!", className, kind, methodName, base ? "base" : "cell"));
        return;
    }
    // The checks above come before a mail is opened, so a call they refuse has nothing to undo.
    Bundle* bundle = mailbox->newMail();
    if (!bundle) return;
    try {
        bundle->writeUint16(method->methodUtype);
        for (std::size_t i = 0; i < args.size(); ++i) {
            // Each type is checked just before its value is written, so a wrong second argument is
            // found when the method id and the first are already in the bundle.
            if (!method->args[i]->isSameType(args[i]))
                throw TypeError(fmt::format("arg{}: {}", i, method->args[i]->typeName()));
            method->args[i]->addToStream(*bundle, args[i]);
        }
    } catch (const std::exception& e) {
        if (base)
            Dbg::ERROR_MSG(
                fmt::format("{}::baseCall(method={}): args is error({})!", className, methodName, e.what()));
        else
            Dbg::ERROR_MSG(
                fmt::format("{}::cellCall({}): args is error({})!", className, methodName, e.what()));
        // Discards the partly written call, which must not be posted.
        mailbox->dropMail();
        return;
    }
    mailbox->postMail();
}

void Entity::enterWorld() {
    // Set before the hook and the event, so a set_position run from the hook already fires its own
    // event. shared_from_this needs the entity to be owned by a shared_ptr.
    inWorld.store(true);
    onEnterWorld();
    Event::fireOut("onEnterWorld", {shared_from_this()});
}

void Entity::leaveWorld() {
    inWorld.store(false);
    onLeaveWorld();
    Event::fireOut("onLeaveWorld", {shared_from_this()});
}

void Entity::enterSpace() {
    // Spaces and the world share this one flag, so leaving either clears it.
    inWorld.store(true);
    onEnterSpace();
    Event::fireOut("onEnterSpace", {shared_from_this()});
}

void Entity::leaveSpace() {
    inWorld.store(false);
    onLeaveSpace();
    Event::fireOut("onLeaveSpace", {shared_from_this()});
}

// The argument is ignored and the new value is read from the table. The position is copied even
// outside the world, but the event fires only inside it; a value that is not a vec3 leaves the old
// position.
void Entity::set_position(const Value&) {
    if (auto p = getDefinedProperty("position"); p && p->is<glm::vec3>()) setPosition(p->as<glm::vec3>());
    if (isPlayer())
        if (NetApp* app = NetApp::app) app->entityServerPos(position());
    if (inWorld.load()) Event::fireOut("set_position", {shared_from_this()});
}

// The table keeps radians while the field gets degrees, so getDefinedProperty("direction") and
// direction() differ in unit.
void Entity::set_direction(const Value&) {
    if (auto d = getDefinedProperty("direction"); d && d->is<glm::vec3>())
        setDirection(d->as<glm::vec3>() * kDegreesPerRadian);
    if (inWorld.load()) Event::fireOut("set_direction", {shared_from_this()});
}

}  // namespace Net
