/*
 * Builds the tables through which a script's methods are found by name, and the methods that pass
 * changes on as out events. A table is a function-local static, built at the first netMethods
 * call; GameObject's is the base for those of Gate, Monster and NPC, while EntityCommon's stands
 * alone. The property setters defined here read the new value back from the entity, so it must be
 * stored before they run.
 */
#include "online/entity_scripts.hpp"

#include "netclient/event.hpp"
#include "netclient/net_app.hpp"
#include "netclient/script_class.hpp"
#include "online/account.hpp"
#include "online/avatar.hpp"
#include "online/vocabulary.hpp"

namespace Net {

namespace {

// A setter that only reports its property's new value under its own name.
template <class T>
typename Methods<T>::Entry fires(std::string_view property) {
    // Binding takes two steps: the table keeps a function that, given an object, returns the
    // method bound to it. `property` is captured as a view, so its characters must live as long as
    // the static table.
    return {"set_" + std::string(property), std::function<EventMethod(T*)>([property](T* o) {
                return EventMethod([o, property](const EventArgs&) { o->firePropertyEvent(property); });
            })};
}
// A setter that keeps its property away from set_common_prop and says nothing.
template <class T>
typename Methods<T>::Entry quiet(std::string_view property) {
    return {"set_" + std::string(property),
            std::function<EventMethod(T*)>([](T*) { return EventMethod([](const EventArgs&) {}); })};
}

}  // namespace

const Methods<GameObject>& GameObject::netMethods() {
    using G = GameObject;
    // The indexes below are written out by hand, 14 records, 9 unheard and 5 silent, so a property
    // added to one of these lists needs its own line here too.
    const auto& r = vocab::recordProperties();
    const auto& u = vocab::kUnheardProperties;
    const auto& s = vocab::kSilentProperties;
    static const Methods<GameObject> methods{
        {"set_common_prop", &G::set_common_prop},
        {"set_name", &G::set_name},
        {"set_bodyLen", &G::set_bodyLen},
        {"set_iAllKill", &G::set_iAllKill},
        {"recvDamage", &G::recvDamage},
        // Position and direction as the client keeps them, then the event.
        {"set_position", &Entity::set_position},
        {"set_direction", &Entity::set_direction},
        fires<G>(r[0].name),
        fires<G>(r[1].name),
        fires<G>(r[2].name),
        fires<G>(r[3].name),
        fires<G>(r[4].name),
        fires<G>(r[5].name),
        fires<G>(r[6].name),
        fires<G>(r[7].name),
        fires<G>(r[8].name),
        fires<G>(r[9].name),
        fires<G>(r[10].name),
        fires<G>(r[11].name),
        fires<G>(r[12].name),
        fires<G>(r[13].name),
        fires<G>(u[0]),
        fires<G>(u[1]),
        fires<G>(u[2]),
        fires<G>(u[3]),
        fires<G>(u[4]),
        fires<G>(u[5]),
        fires<G>(u[6]),
        fires<G>(u[7]),
        fires<G>(u[8]),
        quiet<G>(s[0]),
        quiet<G>(s[1]),
        quiet<G>(s[2]),
        quiet<G>(s[3]),
        quiet<G>(s[4]),
    };
    return methods;
}

void GameObject::firePropertyEvent(std::string_view propertyName) {
    const std::string name(propertyName);
    // shared_from_this keeps the entity alive while the event waits for its pass. A property that
    // is not defined goes out as a default Value.
    Event::fireOut("set_" + name, {shared_from_this(), getDefinedProperty(name).value_or(Value())});
}

void GameObject::set_common_prop(const std::string& name, const Value& old) {
    // One event serves many properties, so the name travels as an argument, and the old value goes
    // along too.
    Event::fireOut(vocab::out::set_common_prop,
                   {shared_from_this(), name, getDefinedProperty(name).value_or(Value()), old});
}

void GameObject::set_name(const Value&) { firePropertyEvent("name"); }
void GameObject::set_bodyLen(const Value&) { firePropertyEvent("bodyLen"); }
void GameObject::set_iAllKill(const Value&) { firePropertyEvent("iAllKill"); }

void GameObject::recvDamage(std::int32_t attackerID, std::int32_t skillID, std::int32_t damageType,
                            std::int32_t damage) {
    Value attacker;
    // With no app, or no entity of that id, attacker stays a default Value and the hit is still
    // reported.
    if (NetApp* app = NetApp::app)
        if (std::shared_ptr<Entity> e = app->findEntity(attackerID)) attacker = Value(e);
    Event::fireOut(vocab::out::recvDamage, {shared_from_this(), attacker, skillID, damageType, damage});
}

const Methods<Gate>& Gate::netMethods() {
    // The empty braces add nothing to GameObject's table; a method listed there would be Gate's
    // alone.
    static const Methods<Gate> methods{GameObject::netMethods(), {}};
    return methods;
}
const Methods<Monster>& Monster::netMethods() {
    static const Methods<Monster> methods{GameObject::netMethods(), {}};
    return methods;
}
const Methods<NPC>& NPC::netMethods() {
    static const Methods<NPC> methods{GameObject::netMethods(), {}};
    return methods;
}

const Methods<EntityCommon>& EntityCommon::netMethods() {
    // There is no base table: EntityCommon does not derive from GameObject, so that class's
    // setters, set_common_prop included, are not reachable through this one.
    static const Methods<EntityCommon> methods{{"set_modelID", &EntityCommon::set_modelID}};
    return methods;
}

void EntityCommon::set_modelID(const Value&) {
    Event::fireOut("set_modelID", {shared_from_this(), getDefinedProperty("modelID").value_or(Value())});
}

void registerEntityScripts() {
    ScriptClass::add<Account>("Net.Account");
    ScriptClass::add<Avatar>("Net.Avatar");
    ScriptClass::add<Gate>("Net.Gate");
    ScriptClass::add<Monster>("Net.Monster");
    ScriptClass::add<NPC>("Net.NPC");
    ScriptClass::add<EntityCommon>("Net.EntityCommon");
}

}  // namespace Net
