// The registries of types and entity modules that the server's tables fill: types by name and by
// id, with the built-in ones and their aliases always present, and the entity modules by name and
// by script id. Written at start-up, by a reset and by an import, all on the client's thread.
#pragma once

#include "engine/core/class_state.hpp"
#include "netclient/net_types.hpp"
#include "netclient/script_module.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Net {

class EntityDef {
public:
    using Types = std::map<std::string, TypePtr, std::less<>>;
    static inline engine::ClassState<Types> datatypes{};
    static inline engine::ClassState<std::map<std::string, std::uint16_t, std::less<>>> datatype2id{};
    static inline engine::ClassState<std::map<std::uint16_t, TypePtr>> id2datatypes{};
    static inline engine::ClassState<std::map<std::string, std::shared_ptr<ScriptModule>, std::less<>>>
        moduledefs{};
    static inline engine::ClassState<std::map<std::uint16_t, std::shared_ptr<ScriptModule>>> idmoduledefs{};

    // The built-in types and aliases, when they are not there yet.
    static void ensure();
    static void clear();
    static void initDataType();
    static void bindMessageDataType();

    // A type id of the registry, or none.
    static TypePtr typeById(std::uint16_t id);
    // How deep containers may nest; deeper or self-containing types fail the import.
    static constexpr int MAX_TYPE_DEPTH = 16;
    // Throws when a type contains itself or nests deeper than MAX_TYPE_DEPTH.
    static void checkNesting(const NETTYPE_BASE& type);
};

}  // namespace Net
