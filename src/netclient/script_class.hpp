// How the game's entity scripts are known to the client by name: each registers a class that
// makes its entities and finds its operations ("set_" + property, server-called methods) by name
// in its handler table, bases included.
//
//   Net::ScriptClass::add<Avatar>("Net.Avatar");
#pragma once

#include "engine/core/class_state.hpp"
#include "netclient/event_binding.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Net {

class Entity;

class ScriptClass {
public:
    std::string fullName;
    std::function<std::shared_ptr<Entity>(std::int32_t id)> create;
    // The operation of that name bound to the entity, or an empty function.
    std::function<EventMethod(Entity&, std::string_view)> find;

    std::function<bool(std::string_view)> has;

    template <class T>
        requires(std::is_base_of_v<Entity, T> && HasNetMethods<T>)
    static void add(const std::string& fullName) {
        auto c = std::make_shared<ScriptClass>();
        c->fullName = fullName;
        c->create = [](std::int32_t id) -> std::shared_ptr<Entity> { return std::make_shared<T>(id); };
        c->find = [](Entity& e, std::string_view op) -> EventMethod {
            const auto* entry = T::netMethods().find(op);
            if (!entry) return {};
            return entry->bind(static_cast<T*>(&e));
        };
        c->has = [](std::string_view op) { return T::netMethods().find(op) != nullptr; };
        classes().get()[fullName] = std::move(c);
    }
    static std::shared_ptr<const ScriptClass> named(std::string_view fullName) {
        auto it = classes()->find(fullName);
        return it == classes()->end() ? nullptr : it->second;
    }
    static void remove(std::string_view fullName) {
        auto it = classes()->find(fullName);
        if (it != classes()->end()) classes()->erase(it);
    }

private:
    using Table = std::map<std::string, std::shared_ptr<const ScriptClass>, std::less<>>;
    static engine::ClassState<Table>& classes() {
        static engine::ClassState<Table> table{};
        return table;
    }
};

}  // namespace Net
