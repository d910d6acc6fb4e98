/*
 * Reads and writes messages in one byte buffer through two cursors: reads move rpos, writes move
 * wpos, and what lies between is unread. A string or blob that does not fit is refused with
 * nothing written, whereas append() grows the buffer. A string or blob that runs past the unread
 * bytes throws with rpos back at its start.
 */
#include "netclient/memory_stream.hpp"

#include "netclient/dbg.hpp"

#include "engine/core/utf8.hpp"

#include <bit>
#include <cstring>
#include <limits>

namespace Net {

namespace {

char asciiOf(std::uint8_t b) { return b > 127 ? '?' : static_cast<char>(b); }

// The packed forms put their value bits into the low exponent and top mantissa bits of 2.0, read
// that as a float and take 2.0 away again; the sign travels in a bit of its own.
float unpack(std::uint32_t bits, bool negative) {
    // For example, bits 0x400000 make 0x40400000, which is 3.0, and so give 1.0. The difference is
    // never negative, so setting the top bit is enough to negate it.
    float v = std::bit_cast<float>(0x40000000u | bits) - 2.0f;
    std::uint32_t u = std::bit_cast<std::uint32_t>(v);
    if (negative) u |= 0x80000000u;
    return std::bit_cast<float>(u);
}

}  // namespace

std::string asciiForm(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = engine::utf8SequenceAt(text, i);
        ascii += n == 1 ? text[i] : '?';
        // A length of 0 still moves on one byte, or the loop would not end. A two-byte character
        // gives a single '?'.
        i += n == 0 ? 1 : n;
    }
    return ascii;
}

void MemoryStream::clear() {
    rpos = wpos = 0;
    // Only a buffer that append() has grown is replaced; the swap frees its memory, which a resize
    // would keep.
    if (datas_.size() > static_cast<std::size_t>(BUFFER_MAX))
        std::vector<std::uint8_t>(BUFFER_MAX, 0).swap(datas_);
}

float MemoryStream::readFloat() { return std::bit_cast<float>(readLE<std::uint32_t>()); }
double MemoryStream::readDouble() { return std::bit_cast<double>(readLE<std::uint64_t>()); }

std::string MemoryStream::readString() {
    const std::uint8_t* begin = datas_.data() + rpos;
    const std::uint8_t* end = datas_.data() + wpos;
    const std::uint8_t* zero = static_cast<const std::uint8_t*>(std::memchr(begin, 0, end - begin));
    if (!zero)
        throw StreamError("memorystream::readString: no terminating zero before the end of the message");
    std::string s(static_cast<std::size_t>(zero - begin), '\0');
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = asciiOf(begin[i]);
    // The terminating zero is consumed too: "abc" moves rpos by 4.
    rpos += static_cast<std::uint32_t>(s.size() + 1);
    return s;
}

std::vector<std::uint8_t> MemoryStream::readBlob() {
    const std::uint32_t count = readUint32();
    if (count > length()) {
        // Steps back over the count, which is why the message below takes 4 off length().
        rpos -= 4;
        throw StreamError("memorystream::readBlob: count(" + std::to_string(count) +
                          ") beyond the message (" + std::to_string(length() - 4) + " left)");
    }
    const std::uint8_t* p = take(count);
    return {p, p + count};
}

std::pair<float, float> MemoryStream::readPackXZ() {
    const std::uint8_t* p = take(3);
    // From the top bit down: sign and 11 value bits of x, then the same for z. Bytes 08 08 80 give
    // x = 1.0 and z = -1.0.
    const std::uint32_t d = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    const float x = unpack(((d >> 12) & 0x7FFu) << 15, (d & 0x800000u) != 0);
    const float z = unpack((d & 0x7FFu) << 15, (d & 0x800u) != 0);
    return {x, z};
}

float MemoryStream::readPackY() {
    const std::uint16_t v = readUint16();
    // One sign bit and 15 value bits: 0x0400 gives 1.0, 0x8400 gives -1.0.
    return unpack((std::uint32_t{v} & 0x7FFFu) << 12, (v & 0x8000u) != 0);
}

void MemoryStream::writeFloat(float v) { writeLE<std::uint32_t>(std::bit_cast<std::uint32_t>(v)); }
void MemoryStream::writeDouble(double v) { writeLE<std::uint64_t>(std::bit_cast<std::uint64_t>(v)); }

bool MemoryStream::writeString(std::string_view text) { return writeAscii(asciiForm(text)); }

bool MemoryStream::writeAscii(std::string_view ascii) {
    if (ascii.size() + 1 > space()) {
        Dbg::ERROR_MSG("memorystream::writeString: no free!");
        return false;
    }
    std::memcpy(datas_.data() + wpos, ascii.data(), ascii.size());
    wpos += static_cast<std::uint32_t>(ascii.size());
    datas_[wpos++] = 0;
    return true;
}

bool MemoryStream::writeBlob(std::span<const std::uint8_t> bytes) {
    // The 4 is the count written ahead of the bytes.
    if (bytes.size() + 4 > space()) {
        Dbg::ERROR_MSG("memorystream::writeBlob: no free!");
        return false;
    }
    writeUint32(static_cast<std::uint32_t>(bytes.size()));
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!bytes.empty()) std::memcpy(datas_.data() + wpos, bytes.data(), bytes.size());
    wpos += static_cast<std::uint32_t>(bytes.size());
    return true;
}

void MemoryStream::append(const std::uint8_t* datas, std::uint32_t offset, std::uint32_t size) {
    if (space() < size) {
        // Summed in 64 bits so that the limit check sees the true size; a full buffer of 100 bytes
        // taking 30 more grows to 160.
        const std::uint64_t grown = std::uint64_t{datas_.size()} + 2 * std::uint64_t{size};
        if (grown > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            throw StreamError("memorystream::append: buffer would pass the int32 range");
        datas_.resize(static_cast<std::size_t>(grown));
    }
    if (size) std::memcpy(datas_.data() + wpos, datas + offset, size);
    wpos += size;
}

std::string MemoryStream::toString() const {
    std::string s;
    std::uint32_t n = 0;
    for (std::uint32_t i = rpos; i < wpos; ++i) {
        // The text starts afresh at every 200th byte, so 450 unread bytes give the last 51.
        if (++n % 200 == 0) s.clear();
        s += std::to_string(datas_[i]);
        s += ' ';
    }
    return s;
}

}  // namespace Net
