/*
 * Turns an avatar's state into client messages and decodes the arguments of incoming calls. The
 * entity definitions drive both directions: they give a property's alias, type and flags, a client
 * method's alias, and the types readArgs expects. For an update, valueOf finds a value by property
 * name and writeValue encodes it by its defined type, so the two must agree on the type.
 */
#include "standins/server/avatar.hpp"

#include "standins/server/messages.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace server {

std::string skinListJson(const std::vector<std::string>& skins) { return nlohmann::json(skins).dump(); }

namespace {

// Names keep the order of the definition, and they are views into it rather than copies.
std::vector<std::string_view> propertiesWhere(bool (*reaches)(Flags)) {
    std::vector<std::string_view> names;
    for (const PropertyDef& p : entityType("Avatar").properties)
        if (reaches(p.flags)) names.push_back(p.name);
    return names;
}

}  // namespace

std::vector<std::string_view> sharedProperties() { return propertiesWhere(reachesOthers); }
std::vector<std::string_view> ownProperties() { return propertiesWhere(reachesOwner); }

namespace {

using PropValue = std::variant<std::int32_t, float, std::string, Vec3>;

// A name without a line here is looked up in records, and a missing record reads as integer 0. A
// new property of another type therefore needs its own line, or std::get in writeValue throws
// std::bad_variant_access.
PropValue valueOf(const Avatar& a, std::string_view name) {
    if (name == "position") return a.position;
    if (name == "direction") return a.direction;
    if (name == "name") return a.row.name;
    if (name == "bodyLen") return a.bodyLen;
    if (name == "iAllKill") return a.iAllKill;
    if (name == "useSkin") return a.row.useSkin;
    if (name == "directionX") return a.directionX;
    if (name == "directionY") return a.directionY;
    if (name == "speed") return a.speed;
    if (name == "sendTime") return a.sendTime;
    if (name == "goldMoney") return a.row.gold;
    if (name == "hadSkinListJson") return skinListJson(a.row.skins);
    auto it = a.records.find(name);
    return it == a.records.end() ? std::int32_t{0} : it->second;
}

void writeValue(Writer& w, WireType type, const PropValue& v) {
    switch (type) {
        case WireType::INT32: w.i32(std::get<std::int32_t>(v)); break;
        case WireType::FLOAT: w.f32(std::get<float>(v)); break;
        case WireType::UNICODE: w.blob(std::get<std::string>(v)); break;
        case WireType::STRING: w.str(std::get<std::string>(v)); break;
        case WireType::VECTOR3: {
            const Vec3& p = std::get<Vec3>(v);
            w.vec3(p[0], p[1], p[2]);
            break;
        }
        default: throw std::logic_error("no writer for this property type");
    }
}

const MethodDef& clientMethod(std::string_view entityType_, std::string_view name) {
    for (const MethodDef& m : entityType(entityType_).clientMethods)
        if (m.name == name) return m;
    throw std::out_of_range(fmt::format("{} has no client method {}", entityType_, name));
}

}  // namespace

const PropertyDef& avatarProperty(std::string_view name) {
    for (const PropertyDef& p : entityType("Avatar").properties)
        if (p.name == name) return p;
    throw std::out_of_range(fmt::format("Avatar has no property {}", name));
}

// The body is the entity id, then an alias byte and a value for each name, with no count. Two
// INT32 properties take 4 + 2 * (1 + 4) = 14 bytes. An unknown name throws std::out_of_range.
Bytes propertyUpdate(const Avatar& a, const std::vector<std::string_view>& names) {
    Writer w;
    w.i32(a.eid);
    for (std::string_view name : names) {
        const PropertyDef& p = avatarProperty(name);
        w.u8(static_cast<std::uint8_t>(p.alias));
        writeValue(w, p.type, valueOf(a, name));
    }
    return server::message(msg::Client_onUpdatePropertys, w);
}

// Entity id and method alias go in first, so whatever is added through args() lands behind them.
ClientCall::ClientCall(std::string_view entityType_, std::int32_t eid, std::string_view method) {
    w_.i32(eid).u8(static_cast<std::uint8_t>(clientMethod(entityType_, method).alias));
}

Bytes ClientCall::message() const { return server::message(msg::Client_onRemoteMethodCall, w_); }

// UINT8, INT32 and UINT64 all widen to std::int64_t, so intArg reads any of them.
std::vector<Arg> readArgs(Reader& r, const std::vector<WireType>& types) {
    std::vector<Arg> out;
    out.reserve(types.size());
    for (WireType t : types) {
        switch (t) {
            case WireType::UINT8: out.emplace_back(std::int64_t{r.u8()}); break;
            case WireType::INT32: out.emplace_back(std::int64_t{r.i32()}); break;
            case WireType::UINT64: {
                const std::uint64_t v = r.u64();
                // Arg has no unsigned alternative: 2^63 - 1 still fits, 2^63 is rejected.
                if (v > static_cast<std::uint64_t>(INT64_MAX)) throw WireError("id out of range");
                out.emplace_back(static_cast<std::int64_t>(v));
                break;
            }
            case WireType::DOUBLE: out.emplace_back(r.f64()); break;
            case WireType::STRING: out.emplace_back(r.str()); break;
            case WireType::UNICODE: out.emplace_back(r.blob()); break;
            default: throw WireError("argument of a type no call takes");
        }
    }
    // Bytes left over after the last argument make the call malformed.
    r.expectEnd();
    return out;
}

// These accessors throw on a wrong index or kind, so a handler's indices must follow the argument
// list in the method's definition.
std::int64_t intArg(const std::vector<Arg>& a, std::size_t i) { return std::get<std::int64_t>(a.at(i)); }
double realArg(const std::vector<Arg>& a, std::size_t i) { return std::get<double>(a.at(i)); }
const std::string& textArg(const std::vector<Arg>& a, std::size_t i) {
    return std::get<std::string>(a.at(i));
}

}  // namespace server
