/*
 * Writes and reads the fields of message bodies as little-endian bytes, and frames a finished body
 * with its id and length. Writer calls append to one buffer and return the writer, so fields chain
 * in wire order. Reader moves a pointer forward through the body and throws WireError when a field
 * does not fit, so reads must follow the order of the writes.
 */
#include "standins/server/wire.hpp"

#include <bit>
#include <cmath>
#include <cstring>

namespace server {

Writer& Writer::u8(std::uint8_t v) {
    b_.push_back(v);
    return *this;
}
Writer& Writer::u16(std::uint16_t v) { return u8(v & 0xFF).u8(static_cast<std::uint8_t>(v >> 8)); }
Writer& Writer::u32(std::uint32_t v) {
    return u16(static_cast<std::uint16_t>(v & 0xFFFF)).u16(static_cast<std::uint16_t>(v >> 16));
}
Writer& Writer::u64(std::uint64_t v) {
    return u32(static_cast<std::uint32_t>(v & 0xFFFFFFFFu)).u32(static_cast<std::uint32_t>(v >> 32));
}
Writer& Writer::f32(float v) { return u32(std::bit_cast<std::uint32_t>(v)); }
Writer& Writer::f64(double v) { return u64(std::bit_cast<std::uint64_t>(v)); }

Writer& Writer::str(std::string_view s) {
    for (char c : s) {
        // A zero inside would end the text early on the other side and shift every later field.
        if (c == '\0') continue;
        u8(static_cast<std::uint8_t>(c));
    }
    return u8(0);
}

Writer& Writer::blob(std::string_view s) {
    u32(static_cast<std::uint32_t>(s.size()));
    b_.insert(b_.end(), s.begin(), s.end());
    return *this;
}
Writer& Writer::blob(const Bytes& b) {
    u32(static_cast<std::uint32_t>(b.size()));
    return raw(b);
}
Writer& Writer::raw(const Bytes& b) {
    b_.insert(b_.end(), b.begin(), b.end());
    return *this;
}
Writer& Writer::vec3(float x, float y, float z) { return u32(3).f32(x).f32(y).f32(z); }

namespace {

// The packed forms keep the exponent's low bits and the mantissa's top bits of |v| + 2, rounded
// at the last bit kept; values past what those bits hold are clamped to the largest that fits.
std::uint32_t packedBits(float v, float largest, int droppedBits) {
    // fmin drops a NaN in favour of the other operand, so NaN is sent as the largest magnitude.
    const float a = std::fmin(std::fabs(v), largest);
    // Adding 2 holds the exponent field at 128 or above, so its low bits count from zero: 0
    // becomes 2.0, whose kept bits are all zero. The added half unit rounds the shift that
    // follows.
    return std::bit_cast<std::uint32_t>(a + 2.0f) + (1u << (droppedBits - 1));
}

}  // namespace

Writer& Writer::packXZ(float x, float z) {
    // Eight mantissa bits and three exponent bits: magnitudes below 510.
    constexpr float kLargest = 509.0f;
    const std::uint32_t bx = (packedBits(x, kLargest, 15) >> 15) & 0x7FFu;
    const std::uint32_t bz = (packedBits(z, kLargest, 15) >> 15) & 0x7FFu;
    // From the top: sign of x, 11 bits of x, sign of z, 11 bits of z. The bytes go out high first,
    // unlike u16(): x = -1, z = 0 gives 88 00 00.
    std::uint32_t d = (bx << 12) | bz;
    if (std::signbit(x) && x != 0.0f) d |= 0x800000u;
    if (std::signbit(z) && z != 0.0f) d |= 0x800u;
    return u8(static_cast<std::uint8_t>(d >> 16))
        .u8(static_cast<std::uint8_t>(d >> 8))
        .u8(static_cast<std::uint8_t>(d));
}

Writer& Writer::packY(float y) {
    // Eleven mantissa bits and four exponent bits.
    constexpr float kLargest = 65000.0f;
    std::uint32_t v = (packedBits(y, kLargest, 12) >> 12) & 0x7FFFu;
    if (std::signbit(y) && y != 0.0f) v |= 0x8000u;
    return u16(static_cast<std::uint16_t>(v));
}

const std::uint8_t* Reader::take(std::size_t n) {
    // Checked before the pointer moves, so blob() cannot reach past the body on a large length.
    if (left() < n) throw WireError("message body ends early");
    const std::uint8_t* at = p_;
    p_ += n;
    return at;
}

std::uint8_t Reader::u8() { return *take(1); }
std::uint16_t Reader::u16() {
    const std::uint8_t* p = take(2);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t Reader::u32() {
    const std::uint8_t* p = take(4);
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}
std::uint64_t Reader::u64() {
    // Read in its own statement, because C++ does not fix which operand of | is evaluated first.
    const std::uint64_t lo = u32();
    return lo | (std::uint64_t{u32()} << 32);
}
float Reader::f32() { return std::bit_cast<float>(u32()); }
double Reader::f64() { return std::bit_cast<double>(u64()); }

std::string Reader::str() {
    const void* zero = std::memchr(p_, 0, left());
    if (!zero) throw WireError("text without its ending zero");
    const std::size_t n = static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - p_);
    std::string s(reinterpret_cast<const char*>(p_), n);
    p_ += n + 1;
    return s;
}

std::string Reader::blob() {
    const std::uint32_t n = u32();
    const std::uint8_t* p = take(n);
    return std::string(reinterpret_cast<const char*>(p), n);
}

void Reader::expectEnd() const {
    if (left() != 0) throw WireError("bytes left after the last field");
}

Bytes frame(std::uint16_t id, bool variable, const Bytes& body) {
    Writer w;
    w.u16(id);
    if (variable) {
        // 0xFFFF marks a 32-bit length after it, so 65534 bytes is the longest body with the short
        // form; 65535 already takes the long one.
        if (body.size() < 0xFFFF) {
            w.u16(static_cast<std::uint16_t>(body.size()));
        } else {
            w.u16(0xFFFF).u32(static_cast<std::uint32_t>(body.size()));
        }
    }
    w.raw(body);
    return w.take();
}

}  // namespace server
