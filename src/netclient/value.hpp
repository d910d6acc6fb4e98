// A dynamically typed value, as the server's protocol carries them: numbers of a given width and
// signedness, texts, byte arrays, float vectors, lists, tables and references to client entities.
// Event arguments, entity properties and remote-call arguments are all made of these.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Net {

class Entity;

namespace detail {
template <class T, class V>
struct IndexOf;
template <class T, class... Ts>
struct IndexOf<T, std::variant<Ts...>> {
    static constexpr std::size_t value = [] {
        constexpr bool same[] = {std::is_same_v<T, Ts>...};
        for (std::size_t i = 0; i < sizeof...(Ts); ++i)
            if (same[i]) return i;
        return sizeof...(Ts);
    }();
};
}  // namespace detail

class Value {
public:
    using List = std::vector<Value>;
    using Table = std::map<std::string, Value, std::less<>>;
    // Keyed by a 64-bit id, as the account's table of avatars is.
    using IdTable = std::map<std::uint64_t, Value>;
    using Bytes = std::vector<std::uint8_t>;
    // Entities live on the network side; a value only points at one, and reads as empty once the
    // client has let it go.
    using EntityRef = std::weak_ptr<Entity>;
    using Variant =
        std::variant<std::monostate, bool, std::int8_t, std::int16_t, std::int32_t, std::int64_t,
                     std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t, float, double, std::string,
                     Bytes, glm::vec2, glm::vec3, glm::vec4, List, Table, IdTable, EntityRef>;

    template <class T>
    static constexpr bool isKind() {
        return detail::IndexOf<T, Variant>::value < std::variant_size_v<Variant>;
    }

    Value() = default;
    // From any of the kinds exactly: an int is an int32, a long an int64.
    template <class V>
        requires(isKind<std::decay_t<V>>())
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): a Value is no kind, so copies skip this
    Value(V&& v) : v_(std::in_place_type<std::decay_t<V>>, std::forward<V>(v)) {}
    Value(const char* text) : v_(std::string(text)) {}
    Value(std::string_view text) : v_(std::string(text)) {}
    // Entity is only declared here; any class of entity will do.
    template <class E>
    Value(const std::shared_ptr<E>& entity) : v_(EntityRef(std::shared_ptr<Entity>(entity))) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(v_); }
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(v_);
    }
    // The value as T; throws std::bad_variant_access when it is something else.
    template <class T>
    const T& as() const {
        return std::get<T>(v_);
    }
    // The value as T, or nothing.
    template <class T>
    const T* find() const {
        return std::get_if<T>(&v_);
    }
    std::shared_ptr<Entity> entity() const;

    const Variant& variant() const { return v_; }
    // What kind of value it holds, as the logs and mismatch messages name it ("int32", "text").
    std::string_view kindName() const;
    // Readable text, for log lines.
    std::string toString() const;

    bool operator==(const Value& other) const;

private:
    Variant v_;
};

// The kind names of Value, by the index of the alternative.
std::string_view kindNameAt(std::size_t index);

// The index of T among the kinds of Value.
template <class T>
constexpr std::size_t kindIndex() {
    return detail::IndexOf<T, Value::Variant>::value;
}

}  // namespace Net
