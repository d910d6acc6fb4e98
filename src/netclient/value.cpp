/*
 * Gives a Value its kind name, its readable text and its equality, all decided by which
 * alternative the variant holds. Names come from a table read by variant index, while text and
 * comparison visit the held alternative and recurse through lists and tables. Entity references
 * are weak, so reading one has to cope with an entity that is already gone.
 */
#include "netclient/value.hpp"

#include "netclient/entity.hpp"

#include <fmt/format.h>

#include <array>

namespace Net {

namespace {

// The order must follow Value::Variant: index 4 is std::int32_t and so reads "int32". A surplus
// name fails to compile, but a swapped or missing one does not.
constexpr std::array<std::string_view, std::variant_size_v<Value::Variant>> kKindNames = {
    "none",    "bool",    "int8",    "int16", "int32",  "int64",    "uint8",
    "uint16",  "uint32",  "uint64",  "float", "double", "text",     "bytes",
    "vector2", "vector3", "vector4", "list",  "table",  "id table", "entity"};

// Depends on the template argument, so the static_assert in toString fires only if a kind without
// a branch of its own is instantiated.
template <class>
[[maybe_unused]] constexpr bool kAlwaysFalse = false;

}  // namespace

std::string_view kindNameAt(std::size_t index) {
    // kindIndex gives the number of kinds for a type that is not one of them, and that index lands
    // here as "?".
    return index < kKindNames.size() ? kKindNames[index] : std::string_view("?");
}

std::string_view Value::kindName() const { return kindNameAt(v_.index()); }

std::shared_ptr<Entity> Value::entity() const {
    // Null means either that the value is no entity or that the entity has gone; callers that care
    // must check the kind as well.
    if (const EntityRef* e = std::get_if<EntityRef>(&v_)) return e->lock();
    return nullptr;
}

std::string Value::toString() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "None";
            } else if constexpr (std::is_same_v<T, bool>) {
                // Has to come before the integral branch, since bool is an integral type too.
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t>) {
                return std::to_string(static_cast<int>(v));
            } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
                return fmt::format("{}", v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, Bytes>) {
                return fmt::format("<{} bytes>", v.size());
            } else if constexpr (std::is_same_v<T, glm::vec2>) {
                return fmt::format("({}, {})", v.x, v.y);
            } else if constexpr (std::is_same_v<T, glm::vec3>) {
                return fmt::format("({}, {}, {})", v.x, v.y, v.z);
            } else if constexpr (std::is_same_v<T, glm::vec4>) {
                return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w);
            } else if constexpr (std::is_same_v<T, List>) {
                std::string out = "[";
                // Elements recurse and texts are not quoted, so an int32 1 and a text a give "[1,
                // a]".
                for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + v[i].toString();
                return out + "]";
            } else if constexpr (std::is_same_v<T, Table> || std::is_same_v<T, IdTable>) {
                std::string out = "{";
                bool first = true;
                for (const auto& [k, item] : v) {
                    out += fmt::format("{}{}: {}", first ? "" : ", ", k, item.toString());
                    first = false;
                }
                return out + "}";
            } else if constexpr (std::is_same_v<T, EntityRef>) {
                // Locked once, so the entity cannot be destroyed between the test and the reading
                // of its id.
                auto e = v.lock();
                return e ? fmt::format("entity({})", e->id) : "entity(gone)";
            } else {
                static_assert(kAlwaysFalse<T>);
            }
        },
        v_);
}

bool Value::operator==(const Value& other) const {
    // Kinds must match exactly: an int32 1 and an int64 1 are different values.
    if (v_.index() != other.v_.index()) return false;
    // Weak pointers have no ==, so ownership is compared instead, which still tells two entities
    // apart after both have expired.
    if (const EntityRef* e = std::get_if<EntityRef>(&v_)) {
        const EntityRef& o = std::get<EntityRef>(other.v_);
        return !e->owner_before(o) && !o.owner_before(*e);
    }
    return std::visit(
        [&](const auto& a) {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, EntityRef>) {
                // The visitor is compiled for every kind, and this branch keeps == from being
                // applied to a weak pointer.
                return false;  // handled above
            } else {
                return a == std::get<T>(other.v_);
            }
        },
        v_);
}

}  // namespace Net
