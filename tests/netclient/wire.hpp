// Bytes laid out by hand, little-endian, for the scripted server and the byte-level tests. It
// shares nothing with the client's own writers, so a fault there cannot hide in both.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

struct Wire {
    Bytes b;

    Wire& u8(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Wire& i8(std::int8_t v) { return u8(static_cast<std::uint8_t>(v)); }
    Wire& u16(std::uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    Wire& i16(std::int16_t v) { return u16(static_cast<std::uint16_t>(v)); }
    Wire& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Wire& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    Wire& u64(std::uint64_t v) { return u32(v & 0xFFFFFFFFu).u32(static_cast<std::uint32_t>(v >> 32)); }
    Wire& f32(float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        return u32(u);
    }
    Wire& str(std::string_view s) {
        for (char c : s) u8(static_cast<std::uint8_t>(c));
        return u8(0);
    }
    Wire& blob(const Bytes& data) {
        u32(static_cast<std::uint32_t>(data.size()));
        return raw(data);
    }
    Wire& blob(std::string_view text) { return blob(Bytes(text.begin(), text.end())); }
    Wire& raw(const Bytes& data) {
        b.insert(b.end(), data.begin(), data.end());
        return *this;
    }
    Wire& raw(std::initializer_list<std::uint8_t> data) { return raw(Bytes(data)); }
    operator Bytes() const { return b; }
};

// A message of variable length: id, 16-bit length, body.
inline Bytes varMsg(std::uint16_t id, const Bytes& body) {
    return Wire{}.u16(id).u16(static_cast<std::uint16_t>(body.size())).raw(body);
}
// A message of fixed length: id and body.
inline Bytes fixedMsg(std::uint16_t id, const Bytes& body = {}) { return Wire{}.u16(id).raw(body); }

}  // namespace testing_support
