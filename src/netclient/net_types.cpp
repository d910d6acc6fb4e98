/*
 * Turns message bytes into Values and Values back into message bytes, one class for each kind of
 * data. Numbers share one route: numberOf reads the value, inRange judges it, and convert rounds
 * and casts it just before it is written. Arrays and fixed dicts pass each element on to its
 * member type. Their members may start as ids, which bind looks up in EntityDef; reading or
 * writing through a member that is still an id throws TypeError.
 */
#include "netclient/net_types.hpp"

#include "netclient/bundle.hpp"
#include "netclient/dbg.hpp"
#include "netclient/entity_def.hpp"
#include "netclient/memory_stream.hpp"

#include "engine/core/utf8.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace Net {

namespace {

// A value's number, when it has one: integers exactly, floats as they are.
struct Number {
    // Tells which fields count. When true, only f holds the number and the two below keep their
    // defaults; when false, negative and magnitude hold it exactly and f is a copy for float
    // targets.
    bool isFloat = false;
    long double f = 0;
    bool negative = false;
    std::uint64_t magnitude = 0;
};

// Gives nothing for a value that is not a number, texts included. Only convert goes on to parse a
// text, so isSameType refuses "12" for a number type while addToStream can write it.
std::optional<Number> numberOf(const Value& v) {
    return std::visit(
        [](const auto& x) -> std::optional<Number> {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>) {
                return Number{false, x ? 1.0L : 0.0L, false, x ? 1u : 0u};
            } else if constexpr (std::is_integral_v<T>) {
                Number n;
                n.f = static_cast<long double>(x);
                if constexpr (std::is_signed_v<T>) {
                    n.negative = x < 0;
                    // Adding 1 before the sign change avoids overflow at the smallest value, whose
                    // positive twin does not fit. For -128, -(-128 + 1) is 127, and the 1 added
                    // after the cast gives 128.
                    n.magnitude = x < 0 ? static_cast<std::uint64_t>(-(static_cast<std::int64_t>(x) + 1)) + 1
                                        : static_cast<std::uint64_t>(x);
                } else {
                    n.magnitude = x;
                }
                return n;
            } else if constexpr (std::is_floating_point_v<T>) {
                return Number{true, static_cast<long double>(x), false, 0};
            } else {
                return std::nullopt;
            }
        },
        v.variant());
}

template <class T>
bool inRange(const Number& n) {
    if constexpr (std::is_floating_point_v<T>) {
        if (n.isFloat && !std::isfinite(n.f)) return false;
        return n.f >= -static_cast<long double>(std::numeric_limits<T>::max()) &&
               n.f <= static_cast<long double>(std::numeric_limits<T>::max());
    } else {
        if (n.isFloat) {
            // Thrown rather than answered with false, so a NaN offered to an integer type raises
            // TypeError out of isSameType as well as out of convert.
            if (!std::isfinite(n.f)) throw TypeError("a number that is not finite has no integer value");
            return n.f >= static_cast<long double>(std::numeric_limits<T>::min()) &&
                   n.f <= static_cast<long double>(std::numeric_limits<T>::max());
        }
        // A negative number may go one further than the positive limit: for int8 that is 127 + 1,
        // so -128 passes and -129 fails.
        if (n.negative) {
            if constexpr (std::is_unsigned_v<T>)
                return false;
            else
                return n.magnitude <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1;
        }
        return n.magnitude <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    }
}

// The general conversion: numbers and number texts, floats rounded half to even.
template <class T>
T convert(const Value& v, const std::string& typeName) {
    std::optional<Number> n = numberOf(v);
    if (!n) {
        if (const std::string* text = v.find<std::string>()) {
            long double parsed = 0;
            try {
                std::size_t used = 0;
                parsed = std::stold(*text, &used);
                // stold stops at the first character it cannot use, so "12x" would pass as 12
                // without this test. The empty TypeError only leaves the try block; the handler
                // replaces it with a message that carries the text.
                if (used != text->size()) throw TypeError("");
            } catch (...) {
                throw TypeError(fmt::format("{}: '{}' is not a number", typeName, *text));
            }
            n = Number{true, parsed, false, 0};
        } else {
            throw TypeError(fmt::format("{}: {} is not a number", typeName, v.kindName()));
        }
    }
    if constexpr (std::is_integral_v<T>) {
        if (n->isFloat) {
            // Rounding comes before the range check: for uint8, 255.4 becomes 255 and is accepted,
            // while 255.5 becomes 256 and is refused. The check in turn must precede the cast,
            // which is undefined for a float outside T's range.
            n->f = std::nearbyint(n->f);
        }
    }
    if (!inRange<T>(*n)) throw TypeError(fmt::format("{}: {} is out of range", typeName, v.toString()));
    if (std::is_floating_point_v<T> || n->isFloat) {
        return static_cast<T>(n->f);
    } else if (n->negative) {
        // Reverses the step in numberOf without overflow: 128 gives -(127) - 1, which is -128. A
        // negative number has a magnitude of at least 1, so the subtraction cannot wrap.
        return static_cast<T>(-static_cast<std::int64_t>(n->magnitude - 1) - 1);
    } else {
        return static_cast<T>(n->magnitude);
    }
}

template <class T>
T readNumber(MemoryStream& s) {
    if constexpr (std::is_same_v<T, std::int8_t>)
        return s.readInt8();
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return s.readInt16();
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return s.readInt32();
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return s.readInt64();
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return s.readUint8();
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return s.readUint16();
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return s.readUint32();
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        return s.readUint64();
    else if constexpr (std::is_same_v<T, float>)
        return s.readFloat();
    else
        return s.readDouble();
}

// Must pair each T with the same width as readNumber does, or whatever follows in a message is
// read from the wrong place.
template <class T>
void writeNumber(Bundle& b, T v) {
    if constexpr (std::is_same_v<T, std::int8_t>)
        b.writeInt8(v);
    else if constexpr (std::is_same_v<T, std::int16_t>)
        b.writeInt16(v);
    else if constexpr (std::is_same_v<T, std::int32_t>)
        b.writeInt32(v);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        b.writeInt64(v);
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        b.writeUint8(v);
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        b.writeUint16(v);
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        b.writeUint32(v);
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        b.writeUint64(v);
    else if constexpr (std::is_same_v<T, float>)
        b.writeFloat(v);
    else
        b.writeDouble(v);
}

const NETTYPE_BASE& resolved(const TypeSlot& slot, const char* owner) {
    if (const TypePtr* t = std::get_if<TypePtr>(&slot); t && *t) return **t;
    throw TypeError(fmt::format("{}: member type {} is not bound", owner, std::get<std::uint16_t>(slot)));
}

// A slot that already holds a type passes the call on to it. An id is looked up, and an unknown
// one stays as it is, so that a later bind can try again. Repeated binding walks down through the
// members, which ends only if no type contains itself.
void bindSlot(TypeSlot& slot) {
    if (TypePtr* t = std::get_if<TypePtr>(&slot)) {
        if (*t) (*t)->bind();
        return;
    }
    const auto& ids = EntityDef::id2datatypes.get();
    auto found = ids.find(std::get<std::uint16_t>(slot));
    if (found != ids.end() && found->second) slot = found->second;
}

const NETTYPE_BASE* slotType(const TypeSlot& slot) {
    if (const TypePtr* t = std::get_if<TypePtr>(&slot)) return t->get();
    return nullptr;
}

}  // namespace

bool NETTYPE_BASE::isNumeric(const Value& v) { return numberOf(v).has_value(); }

Value NETTYPE_BASE::createFromStream(MemoryStream&) const { return {}; }
void NETTYPE_BASE::addToStream(Bundle&, const Value&) const {}
Value NETTYPE_BASE::parseDefaultValStr(std::string_view) const { return {}; }

template <class T>
Value NETTYPE_NUMBER<T>::createFromStream(MemoryStream& stream) const {
    return readNumber<T>(stream);
}

template <class T>
void NETTYPE_NUMBER<T>::addToStream(Bundle& stream, const Value& v) const {
    writeNumber<T>(stream, convert<T>(v, typeName()));
}

template <class T>
Value NETTYPE_NUMBER<T>::parseDefaultValStr(std::string_view v) const {
    // Starts at zero, which is also the result for a text that is malformed or out of range: an
    // int8 given "300" becomes 0. Unlike convert, this does not throw.
    T out{};
    if constexpr (std::is_floating_point_v<T>) {
        try {
            std::size_t used = 0;
            const std::string text(v);
            const double d = std::stod(text, &used);
            if (used == text.size() && std::isfinite(d) &&
                std::abs(d) <= static_cast<double>(std::numeric_limits<T>::max()))
                out = static_cast<T>(d);
        } catch (...) {
        }
    } else {
        const char* end = v.data() + v.size();
        auto [p, ec] = std::from_chars(v.data(), end, out);
        // On "12x" from_chars stores 12 and stops at the x without an error, so the end is
        // compared as well and the 12 is dropped.
        if (ec != std::errc() || p != end) out = T{};
    }
    return out;
}

template <class T>
bool NETTYPE_NUMBER<T>::isSameType(const Value& v) const {
    // The number is judged unrounded: 255.4 fails for uint8 here, although convert would write it
    // as 255.
    std::optional<Number> n = numberOf(v);
    return n && inRange<T>(*n);
}

// The member functions are defined here, so other code can link only against the types
// instantiated below. A new number type also needs a branch in readNumber and writeNumber.
template class NETTYPE_NUMBER<std::int8_t>;
template class NETTYPE_NUMBER<std::int16_t>;
template class NETTYPE_NUMBER<std::int32_t>;
template class NETTYPE_NUMBER<std::int64_t>;
template class NETTYPE_NUMBER<std::uint8_t>;
template class NETTYPE_NUMBER<std::uint16_t>;
template class NETTYPE_NUMBER<std::uint32_t>;
template class NETTYPE_NUMBER<std::uint64_t>;
template class NETTYPE_NUMBER<float>;
template class NETTYPE_NUMBER<double>;

Value NETTYPE_STRING::createFromStream(MemoryStream& stream) const { return stream.readString(); }
void NETTYPE_STRING::addToStream(Bundle& stream, const Value& v) const {
    // A value of another kind goes out as its toString text, though isSameType accepts only a
    // string.
    if (const std::string* s = v.find<std::string>())
        stream.writeString(*s);
    else
        stream.writeString(v.toString());
}

Value NETTYPE_UNICODE::createFromStream(MemoryStream& stream) const {
    // A server may send any bytes here; a stray one is shown as the replacement mark.
    const Value::Bytes b = stream.readBlob();
    return engine::validUtf8(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}
void NETTYPE_UNICODE::addToStream(Bundle& stream, const Value& v) const {
    const std::string* s = v.find<std::string>();
    if (!s) throw TypeError(fmt::format("NETTYPE_UNICODE: {} is not a text", v.kindName()));
    stream.writeBlob({reinterpret_cast<const std::uint8_t*>(s->data()), s->size()});
}

Value NETTYPE_BYTES::createFromStream(MemoryStream& stream) const { return stream.readBlob(); }
void NETTYPE_BYTES::addToStream(Bundle& stream, const Value& v) const {
    const Value::Bytes* b = v.find<Value::Bytes>();
    if (!b) throw TypeError(fmt::format("{}: {} is not a byte array", typeName(), v.kindName()));
    stream.writeBlob(*b);
}

template <int N>
Value NETTYPE_VECTOR<N>::createFromStream(MemoryStream& stream) const {
    const std::uint32_t count = stream.readUint32();
    if (count != static_cast<std::uint32_t>(N))
        Dbg::ERROR_MSG(fmt::format("NETTYPE_VECTOR{}::createFromStream: size({}) is error!", N, count));
    Vec v(0);
    for (int i = 0; i < N; ++i) v[i] = stream.readFloat();
    return v;
}

template <int N>
void NETTYPE_VECTOR<N>::addToStream(Bundle& stream, const Value& v) const {
    const Vec* vec = v.find<Vec>();
    if (!vec) throw TypeError(fmt::format("{}: {} is not a {}-vector", typeName(), v.kindName(), N));
    stream.writeUint32(N);
    for (int i = 0; i < N; ++i) stream.writeFloat((*vec)[i]);
}

template class NETTYPE_VECTOR<2>;
template class NETTYPE_VECTOR<3>;
template class NETTYPE_VECTOR<4>;

void NETTYPE_ARRAY::bind() { bindSlot(vtype); }

Value NETTYPE_ARRAY::createFromStream(MemoryStream& stream) const {
    const NETTYPE_BASE& element = resolved(vtype, "NETTYPE_ARRAY");
    const std::uint32_t count = stream.readUint32();
    // Every element takes at least a byte in practice; a count the rest of the message cannot
    // hold is refused before anything is allocated for it.
    if (count > stream.length())
        throw StreamError(
            fmt::format("NETTYPE_ARRAY::createFromStream: count({}) beyond the message ({} left)", count,
                        stream.length()));
    Value::List list;
    list.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) list.push_back(element.createFromStream(stream));
    return list;
}

void NETTYPE_ARRAY::addToStream(Bundle& stream, const Value& v) const {
    const Value::List* list = v.find<Value::List>();
    if (!list) throw TypeError(fmt::format("NETTYPE_ARRAY: {} is not a list", v.kindName()));
    // The list and the element type are both checked before the count is written, so these
    // failures add nothing to the bundle. An element that cannot be written throws later, with the
    // count already in.
    const NETTYPE_BASE& element = resolved(vtype, "NETTYPE_ARRAY");
    stream.writeUint32(static_cast<std::uint32_t>(list->size()));
    for (const Value& e : *list) element.addToStream(stream, e);
}

bool NETTYPE_ARRAY::isSameType(const Value& v) const {
    const NETTYPE_BASE* element = slotType(vtype);
    // An unbound array accepts no value, not even an empty list. It logs this because the cause is
    // the binding, not the value.
    if (!element) {
        Dbg::ERROR_MSG(fmt::format("NETTYPE_ARRAY::isSameType: has not bind! baseType={}",
                                   std::holds_alternative<std::uint16_t>(vtype) ? "UInt16" : "None"));
        return false;
    }
    const Value::List* list = v.find<Value::List>();
    if (!list) return false;
    for (const Value& e : *list)
        if (!element->isSameType(e)) return false;
    return true;
}

std::vector<const NETTYPE_BASE*> NETTYPE_ARRAY::members() const {
    if (const NETTYPE_BASE* t = slotType(vtype)) return {t};
    return {};
}

void NETTYPE_FIXED_DICT::bind() {
    for (auto& [key, slot] : dicttype) bindSlot(slot);
}

// No keys or count are read: the values follow one another in dicttype order, so that order must
// match the sender's.
Value NETTYPE_FIXED_DICT::createFromStream(MemoryStream& stream) const {
    Value::Table table;
    for (const auto& [key, slot] : dicttype)
        table[key] = resolved(slot, "NETTYPE_FIXED_DICT").createFromStream(stream);
    return table;
}

void NETTYPE_FIXED_DICT::addToStream(Bundle& stream, const Value& v) const {
    const Value::Table* table = v.find<Value::Table>();
    if (!table) throw TypeError(fmt::format("NETTYPE_FIXED_DICT: {} is not a table", v.kindName()));
    // Walks dicttype, not the table, to keep the wire order. A key that only the table has is left
    // out silently; a missing one throws, after the members ahead of it were written.
    for (const auto& [key, slot] : dicttype) {
        auto found = table->find(key);
        if (found == table->end())
            throw TypeError(fmt::format("NETTYPE_FIXED_DICT: key '{}' is missing", key));
        resolved(slot, "NETTYPE_FIXED_DICT").addToStream(stream, found->second);
    }
}

Value NETTYPE_FIXED_DICT::parseDefaultValStr(std::string_view) const {
    Value::Table table;
    // Every declared key gets an entry, filled by its member type rather than from the text passed
    // in; an unbound member gets an empty Value.
    for (const auto& [key, slot] : dicttype) {
        const NETTYPE_BASE* t = slotType(slot);
        table[key] = t ? t->parseDefaultValStr("") : Value();
    }
    return table;
}

bool NETTYPE_FIXED_DICT::isSameType(const Value& v) const {
    const Value::Table* table = v.find<Value::Table>();
    if (!table) return false;
    for (const auto& [key, slot] : dicttype) {
        auto found = table->find(key);
        const NETTYPE_BASE* t = slotType(slot);
        // One missing key, unbound member or unfitting value fails the whole table. Extra keys are
        // not looked at, just as addToStream does not write them.
        if (found == table->end() || !t || !t->isSameType(found->second)) return false;
    }
    return true;
}

// The pointers stay owned by the slots. Unbound slots are left out, so the list can be shorter
// than dicttype before bind.
std::vector<const NETTYPE_BASE*> NETTYPE_FIXED_DICT::members() const {
    std::vector<const NETTYPE_BASE*> out;
    for (const auto& [key, slot] : dicttype)
        if (const NETTYPE_BASE* t = slotType(slot)) out.push_back(t);
    return out;
}

}  // namespace Net
