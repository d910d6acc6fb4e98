// The server's own little-endian reader and writer of message bodies. A reader that runs past the
// end of a body throws WireError, which drops the connection that sent it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

using Bytes = std::vector<std::uint8_t>;

struct WireError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Writer {
public:
    Writer& u8(std::uint8_t v);
    Writer& i8(std::int8_t v) { return u8(static_cast<std::uint8_t>(v)); }
    Writer& u16(std::uint16_t v);
    Writer& i16(std::int16_t v) { return u16(static_cast<std::uint16_t>(v)); }
    Writer& u32(std::uint32_t v);
    Writer& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    Writer& u64(std::uint64_t v);
    Writer& f32(float v);
    Writer& f64(double v);
    // A zero-ended text; the protocol's plain strings are ASCII.
    Writer& str(std::string_view s);
    // A byte block with its 32-bit count: the UNICODE type and blobs.
    Writer& blob(std::string_view s);
    Writer& blob(const Bytes& b);
    Writer& raw(const Bytes& b);
    Writer& vec3(float x, float y, float z);
    // The packed forms of the volatile position updates.
    Writer& packXZ(float x, float z);
    Writer& packY(float y);

    const Bytes& bytes() const { return b_; }
    Bytes take() { return std::move(b_); }
    std::size_t size() const { return b_.size(); }

private:
    Bytes b_;
};

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}
    explicit Reader(const Bytes& b) : Reader(b.data(), b.size()) {}

    std::uint8_t u8();
    std::int8_t i8() { return static_cast<std::int8_t>(u8()); }
    std::uint16_t u16();
    std::uint32_t u32();
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::uint64_t u64();
    float f32();
    double f64();
    std::string str();
    std::string blob();
    std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }
    // A body must be read whole; anything after its last field is rubbish.
    void expectEnd() const;

private:
    const std::uint8_t* take(std::size_t n);
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

// One whole message: id, then for a variable length message its 16-bit length (or 0xFFFF and a
// 32-bit one), then the body.
Bytes frame(std::uint16_t id, bool variable, const Bytes& body);

}  // namespace server
