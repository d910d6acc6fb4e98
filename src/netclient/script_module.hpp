// What the server defines for one entity type: its properties with their types, flags and
// defaults, the methods it calls on the client, and the base and cell methods the client may call.
// Modules are shared, so a table reset while an update is being decoded frees nothing in use.
#pragma once

#include "netclient/net_types.hpp"
#include "netclient/script_class.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Net {

class Property {
public:
    enum EntityDataFlags : std::uint32_t {
        ED_FLAG_UNKOWN = 0,
        ED_FLAG_CELL_PUBLIC = 1,
        ED_FLAG_CELL_PRIVATE = 2,
        ED_FLAG_ALL_CLIENTS = 4,
        ED_FLAG_CELL_PUBLIC_AND_OWN = 8,
        ED_FLAG_OWN_CLIENT = 16,
        ED_FLAG_BASE_AND_CLIENT = 32,
        ED_FLAG_BASE = 64,
        ED_FLAG_OTHER_CLIENTS = 128,
    };

    std::string name;
    TypePtr utype;
    std::uint16_t properUtype = 0;
    std::uint32_t properFlags = 0;
    std::int16_t aliasID = -1;
    std::string defaultValStr;
    // The script's own setter, "set_" + name, when the script class has one.
    bool setmethod = false;
    Value val;

    bool isBase() const { return properFlags == ED_FLAG_BASE_AND_CLIENT || properFlags == ED_FLAG_BASE; }
    bool isOwnerOnly() const {
        return properFlags == ED_FLAG_CELL_PUBLIC_AND_OWN || properFlags == ED_FLAG_OWN_CLIENT;
    }
    bool isOtherOnly() const { return properFlags == ED_FLAG_OTHER_CLIENTS; }
};

class Method {
public:
    std::string name;
    std::uint16_t methodUtype = 0;
    std::int16_t aliasID = -1;
    std::vector<TypePtr> args;
    // The script implements it (server-called methods only).
    bool handler = false;
};

class ScriptModule {
public:
    explicit ScriptModule(std::string modulename);

    std::string name;
    bool usePropertyDescrAlias = false;
    bool useMethodDescrAlias = false;
    std::map<std::string, std::shared_ptr<Property>, std::less<>> propertys;
    std::map<std::uint16_t, std::shared_ptr<Property>> idpropertys;
    std::map<std::string, std::shared_ptr<Method>, std::less<>> methods;
    std::map<std::string, std::shared_ptr<Method>, std::less<>> base_methods;
    std::map<std::string, std::shared_ptr<Method>, std::less<>> cell_methods;
    std::map<std::uint16_t, std::shared_ptr<Method>> idmethods;
    std::map<std::uint16_t, std::shared_ptr<Method>> idbase_methods;
    std::map<std::uint16_t, std::shared_ptr<Method>> idcell_methods;
    std::shared_ptr<const ScriptClass> script;
    // The properties by their server id, whatever the wire uses.
    std::map<std::uint16_t, std::shared_ptr<Property>> utypepropertys;
};

}  // namespace Net
