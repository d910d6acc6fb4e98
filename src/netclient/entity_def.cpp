/*
 * Fills the type registries with the built-in types and their aliases, and measures how deeply
 * container types nest. Types are first created by name; bindMessageDataType then maps each alias
 * to an id and each id to the same shared object, so initDataType has to run before it, an order
 * that ensure and clear both keep. The nesting walk follows member ids through that same id
 * registry.
 */
#include "netclient/entity_def.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace Net {

namespace {

// All the names lead to one id, and the id to one object: "BOOL" gives 2, and 2 gives the UINT8
// type.
struct Alias {
    std::uint16_t id;
    const char* object;  // the built-in type the id stands for, or none
    std::initializer_list<const char*> names;
};

// Ids 18 and 19 have no object, so this table alone leaves typeById empty for them. "MAILBOX" maps
// to 10, the PYTHON type, although the registry by name holds a separate MAILBOX type.
const std::array<Alias, 19>& aliasTable() {
    static const std::array<Alias, 19> table = {{
        {1, "STRING", {"STRING", "STD::STRING"}},
        {2, "UINT8", {"UINT8", "BOOL", "DATATYPE", "CHAR", "DETAIL_TYPE", "MAIL_TYPE"}},
        {3,
         "UINT16",
         {"UINT16", "UNSIGNED SHORT", "SERVER_ERROR_CODE", "ENTITY_TYPE", "ENTITY_PROPERTY_UID",
          "ENTITY_METHOD_UID", "ENTITY_SCRIPT_UID", "DATATYPE_UID"}},
        {4, "UINT32", {"UINT32", "UINT", "UNSIGNED INT", "ARRAYSIZE", "SPACE_ID", "GAME_TIME", "TIMER_ID"}},
        {5, "UINT64", {"UINT64", "DBID", "COMPONENT_ID"}},
        {6, "INT8", {"INT8", "COMPONENT_ORDER"}},
        {7, "INT16", {"INT16", "SHORT"}},
        {8, "INT32", {"INT32", "INT", "ENTITY_ID", "CALLBACK_ID", "COMPONENT_TYPE"}},
        {9, "INT64", {"INT64"}},
        {10, "PYTHON", {"PYTHON", "PY_DICT", "PY_TUPLE", "PY_LIST", "MAILBOX"}},
        {11, "BLOB", {"BLOB"}},
        {12, "UNICODE", {"UNICODE"}},
        {13, "FLOAT", {"FLOAT"}},
        {14, "DOUBLE", {"DOUBLE"}},
        {15, "VECTOR2", {"VECTOR2"}},
        {16, "VECTOR3", {"VECTOR3"}},
        {17, "VECTOR4", {"VECTOR4"}},
        {18, nullptr, {"FIXED_DICT"}},
        {19, nullptr, {"ARRAY"}},
    }};
    return table;
}

// The types a container is made of, whether bound already or still named by id.
std::vector<const NETTYPE_BASE*> membersOf(const NETTYPE_BASE& t) {
    std::vector<const NETTYPE_BASE*> out;
    auto add = [&](const TypeSlot& slot) {
        if (const TypePtr* p = std::get_if<TypePtr>(&slot)) {
            if (*p) out.push_back(p->get());
        } else if (TypePtr found = EntityDef::typeById(std::get<std::uint16_t>(slot))) {
            // The pointer outlives the local `found` only because the registry also owns the type,
            // so the registry must not change during a walk.
            out.push_back(found.get());
        }
    };
    if (const auto* a = dynamic_cast<const NETTYPE_ARRAY*>(&t)) add(a->vtype);
    if (const auto* d = dynamic_cast<const NETTYPE_FIXED_DICT*>(&t))
        for (const auto& [key, slot] : d->dicttype) add(slot);
    return out;
}

// The depth of a type, remembered per type so that shared members are walked once; a type met
// again while it is still being walked contains itself.
int depthOf(const NETTYPE_BASE& t, std::map<const NETTYPE_BASE*, int>& seen) {
    // -1 marks a type whose walk has not finished; meeting it again means a cycle, and throwing
    // here is what ends the recursion.
    auto [it, fresh] = seen.try_emplace(&t, -1);
    if (!fresh) {
        if (it->second < 0) throw TypeError(fmt::format("{} contains itself", t.typeName()));
        return it->second;
    }
    // A type without members has depth 1, so an array of arrays of INT32 has depth 3. Depth 16
    // still passes and 17 throws.
    int depth = 1;
    for (const NETTYPE_BASE* m : membersOf(t)) depth = std::max(depth, 1 + depthOf(*m, seen));
    if (depth > EntityDef::MAX_TYPE_DEPTH)
        throw TypeError(fmt::format("types nest deeper than {}", EntityDef::MAX_TYPE_DEPTH));
    // Replaces the -1, so a second member of the same type reads a finished depth and is not
    // mistaken for a cycle.
    seen[&t] = depth;
    return depth;
}

}  // namespace

// Both steps do nothing when their registry is already filled, so repeated calls keep imported
// types.
void EntityDef::ensure() {
    if (datatypes->empty()) initDataType();
    bindMessageDataType();
}

void EntityDef::clear() {
    datatypes->clear();
    // Must be emptied before the rebuild, because bindMessageDataType returns at once when it
    // finds aliases here.
    datatype2id->clear();
    id2datatypes->clear();
    moduledefs->clear();
    idmoduledefs->clear();
    initDataType();
    bindMessageDataType();
}

void EntityDef::initDataType() {
    Types& t = datatypes;
    t["UINT8"] = std::make_shared<NETTYPE_UINT8>("UINT8");
    t["UINT16"] = std::make_shared<NETTYPE_UINT16>("UINT16");
    t["UINT32"] = std::make_shared<NETTYPE_UINT32>("UINT32");
    t["UINT64"] = std::make_shared<NETTYPE_UINT64>("UINT64");
    t["INT8"] = std::make_shared<NETTYPE_INT8>("INT8");
    t["INT16"] = std::make_shared<NETTYPE_INT16>("INT16");
    t["INT32"] = std::make_shared<NETTYPE_INT32>("INT32");
    t["INT64"] = std::make_shared<NETTYPE_INT64>("INT64");
    t["FLOAT"] = std::make_shared<NETTYPE_FLOAT>("FLOAT");
    t["DOUBLE"] = std::make_shared<NETTYPE_DOUBLE>("DOUBLE");
    t["STRING"] = std::make_shared<NETTYPE_STRING>();
    t["VECTOR2"] = std::make_shared<NETTYPE_VECTOR2>();
    t["VECTOR3"] = std::make_shared<NETTYPE_VECTOR3>();
    t["VECTOR4"] = std::make_shared<NETTYPE_VECTOR4>();
    t["PYTHON"] = std::make_shared<NETTYPE_PYTHON>("PYTHON");
    t["UNICODE"] = std::make_shared<NETTYPE_UNICODE>();
    t["MAILBOX"] = std::make_shared<NETTYPE_MAILBOX>("MAILBOX");
    t["BLOB"] = std::make_shared<NETTYPE_BLOB>("BLOB");
}

void EntityDef::bindMessageDataType() {
    if (!datatype2id->empty()) return;
    for (const Alias& a : aliasTable()) {
        for (const char* n : a.names) datatype2id.get()[n] = a.id;
        // Shares the object made by initDataType. If the name were missing, the lookup would
        // insert a null type under it.
        if (a.object) id2datatypes.get()[a.id] = datatypes.get()[a.object];
    }
}

TypePtr EntityDef::typeById(std::uint16_t id) {
    auto it = id2datatypes->find(id);
    return it == id2datatypes->end() ? nullptr : it->second;
}

void EntityDef::checkNesting(const NETTYPE_BASE& type) {
    // Starts empty on each call, since depths may change as more ids are registered.
    std::map<const NETTYPE_BASE*, int> seen;
    depthOf(type, seen);
}

}  // namespace Net
