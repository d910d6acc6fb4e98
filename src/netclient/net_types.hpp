// The protocol's data types: how a value of each is read from a message, written into one, made
// from the server's default text and checked before a call sends it. The numbers, the blob kinds
// and the vectors are each one template; the two containers refer to other types by id until the
// entity definitions bind them.
#pragma once

#include "netclient/value.hpp"

#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Net {

class MemoryStream;
class Bundle;

class NETTYPE_BASE {
public:
    virtual ~NETTYPE_BASE() = default;

    // The largest finite float: what the position updates pass for a component they did not send.
    static constexpr float NET_FLT_MAX = FLT_MAX;
    static bool isNumeric(const Value& v);

    virtual void bind() {}
    virtual Value createFromStream(MemoryStream& stream) const;
    virtual void addToStream(Bundle& stream, const Value& v) const;
    virtual Value parseDefaultValStr(std::string_view v) const;
    virtual bool isSameType(const Value& v) const { return v.isNone(); }
    // How log lines and argument errors name the type.
    virtual std::string typeName() const { return "NETTYPE_BASE"; }
    // The types this one is made of, for the import's check that no type contains itself.
    virtual std::vector<const NETTYPE_BASE*> members() const { return {}; }
};

using TypePtr = std::shared_ptr<NETTYPE_BASE>;

// A fixed-width number, written from any number or number text that converts into its range.
template <class T>
class NETTYPE_NUMBER : public NETTYPE_BASE {
public:
    explicit NETTYPE_NUMBER(std::string name) : name_(std::move(name)) {}
    Value createFromStream(MemoryStream& stream) const override;
    void addToStream(Bundle& stream, const Value& v) const override;
    Value parseDefaultValStr(std::string_view v) const override;
    bool isSameType(const Value& v) const override;
    std::string typeName() const override { return "NETTYPE_" + name_; }

private:
    std::string name_;
};

using NETTYPE_INT8 = NETTYPE_NUMBER<std::int8_t>;
using NETTYPE_INT16 = NETTYPE_NUMBER<std::int16_t>;
using NETTYPE_INT32 = NETTYPE_NUMBER<std::int32_t>;
using NETTYPE_INT64 = NETTYPE_NUMBER<std::int64_t>;
using NETTYPE_UINT8 = NETTYPE_NUMBER<std::uint8_t>;
using NETTYPE_UINT16 = NETTYPE_NUMBER<std::uint16_t>;
using NETTYPE_UINT32 = NETTYPE_NUMBER<std::uint32_t>;
using NETTYPE_UINT64 = NETTYPE_NUMBER<std::uint64_t>;
using NETTYPE_FLOAT = NETTYPE_NUMBER<float>;
using NETTYPE_DOUBLE = NETTYPE_NUMBER<double>;

class NETTYPE_STRING : public NETTYPE_BASE {
public:
    Value createFromStream(MemoryStream& stream) const override;
    void addToStream(Bundle& stream, const Value& v) const override;
    Value parseDefaultValStr(std::string_view v) const override { return std::string(v); }
    bool isSameType(const Value& v) const override { return v.is<std::string>(); }
    std::string typeName() const override { return "NETTYPE_STRING"; }
};

// Text that travels as UTF-8 in a blob.
class NETTYPE_UNICODE : public NETTYPE_STRING {
public:
    Value createFromStream(MemoryStream& stream) const override;
    void addToStream(Bundle& stream, const Value& v) const override;
    std::string typeName() const override { return "NETTYPE_UNICODE"; }
};

// A byte array as a blob; BLOB, PYTHON and MAILBOX differ only in their names.
class NETTYPE_BYTES : public NETTYPE_BASE {
public:
    explicit NETTYPE_BYTES(std::string name) : name_(std::move(name)) {}
    Value createFromStream(MemoryStream& stream) const override;
    void addToStream(Bundle& stream, const Value& v) const override;
    Value parseDefaultValStr(std::string_view) const override { return Value::Bytes{}; }
    bool isSameType(const Value& v) const override { return v.is<Value::Bytes>(); }
    std::string typeName() const override { return "NETTYPE_" + name_; }

private:
    std::string name_;
};
using NETTYPE_BLOB = NETTYPE_BYTES;
using NETTYPE_PYTHON = NETTYPE_BYTES;
using NETTYPE_MAILBOX = NETTYPE_BYTES;

// A float vector of N components, sent with its count in front.
template <int N>
class NETTYPE_VECTOR : public NETTYPE_BASE {
public:
    using Vec = std::conditional_t<N == 2, glm::vec2, std::conditional_t<N == 3, glm::vec3, glm::vec4>>;
    Value createFromStream(MemoryStream& stream) const override;
    void addToStream(Bundle& stream, const Value& v) const override;
    Value parseDefaultValStr(std::string_view) const override { return Vec(0); }
    bool isSameType(const Value& v) const override { return v.is<Vec>(); }
    std::string typeName() const override { return "NETTYPE_VECTOR" + std::to_string(N); }
};
using NETTYPE_VECTOR2 = NETTYPE_VECTOR<2>;
using NETTYPE_VECTOR3 = NETTYPE_VECTOR<3>;
using NETTYPE_VECTOR4 = NETTYPE_VECTOR<4>;

// A member of a container: a type id until bound, then the type itself.
using TypeSlot = std::variant<std::uint16_t, TypePtr>;

class NETTYPE_ARRAY : public NETTYPE_BASE {
public:
    TypeSlot vtype = std::uint16_t{0};

    void bind() override;
    Value createFromStream(MemoryStream& stream) const override;
    void addToStream(Bundle& stream, const Value& v) const override;
    Value parseDefaultValStr(std::string_view) const override { return Value::List{}; }
    bool isSameType(const Value& v) const override;
    std::string typeName() const override { return "NETTYPE_ARRAY"; }
    std::vector<const NETTYPE_BASE*> members() const override;
};

class NETTYPE_FIXED_DICT : public NETTYPE_BASE {
public:
    std::string implementedBy;
    // In the order the server declared them, which is the order of the members on the wire.
    std::vector<std::pair<std::string, TypeSlot>> dicttype;

    void bind() override;
    Value createFromStream(MemoryStream& stream) const override;
    void addToStream(Bundle& stream, const Value& v) const override;
    Value parseDefaultValStr(std::string_view) const override;
    bool isSameType(const Value& v) const override;
    std::string typeName() const override { return "NETTYPE_FIXED_DICT"; }
    std::vector<const NETTYPE_BASE*> members() const override;
};

// A value that a type cannot write.
struct TypeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Net
