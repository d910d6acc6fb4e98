// A player's avatar as the baseapp holds it while the player is online, and the messages that
// show it to clients: its properties by name, and the calls the server makes on it.
#pragma once

#include "standins/server/entity_defs.hpp"
#include "standins/server/store.hpp"
#include "standins/server/wire.hpp"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

using Vec3 = std::array<float, 3>;

struct Avatar {
    std::int32_t eid = 0;
    AvatarRow row;  // what the store holds
    std::int32_t bodyLen = 0;
    std::int32_t iAllKill = 0;
    std::int32_t continueKill = 0;
    Vec3 position{};
    Vec3 direction{};
    float directionX = 0, directionY = 0, speed = 0, sendTime = 0;
    // By property name: the best records and rank positions.
    std::map<std::string, std::int32_t, std::less<>> records;
};

// The owned skins as the client reads them: a JSON array of keys.
std::string skinListJson(const std::vector<std::string>& skins);

// The properties the clients around an avatar see, and those its own client sees, as their
// flags say.
std::vector<std::string_view> sharedProperties();
std::vector<std::string_view> ownProperties();
const PropertyDef& avatarProperty(std::string_view name);

// Client_onUpdatePropertys for the named properties of the avatar.
Bytes propertyUpdate(const Avatar& a, const std::vector<std::string_view>& names);
inline Bytes propertyUpdate(const Avatar& a, std::initializer_list<std::string_view> names) {
    return propertyUpdate(a, std::vector<std::string_view>(names));
}

// Client_onRemoteMethodCall of a client method of the entity type; the arguments follow in the
// writer it returns, then message() frames it.
class ClientCall {
public:
    ClientCall(std::string_view entityType, std::int32_t eid, std::string_view method);
    Writer& args() { return w_; }
    Bytes message() const;

private:
    Writer w_;
};

// A call's decoded arguments, by wire type: integers, floating point numbers and texts.
using Arg = std::variant<std::int64_t, double, std::string>;
std::vector<Arg> readArgs(Reader& r, const std::vector<WireType>& types);
std::int64_t intArg(const std::vector<Arg>& a, std::size_t i);
double realArg(const std::vector<Arg>& a, std::size_t i);
const std::string& textArg(const std::vector<Arg>& a, std::size_t i);

}  // namespace server
