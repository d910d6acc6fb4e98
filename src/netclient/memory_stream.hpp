// The byte buffer every protocol value passes through: one message's body on the way in, a piece
// of one on the way out. It fixes how numbers, texts, blobs and the packed position forms look on
// the wire (little-endian throughout). Reads stop at the end of what was written, so a short
// message fails its handler instead of handing it bytes of an earlier one.
#pragma once

#include "netclient/object_pool.hpp"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Net {

// What a text becomes on the wire as a plain string: each character beyond ASCII is one '?',
// whatever the number of bytes its UTF-8 form takes, and so is each byte that is no part of a
// character. The stream writes this and the message builder counts it, so the two always agree.
std::string asciiForm(std::string_view text);

// A read past the end of the message, or a write past the end of the buffer.
struct StreamError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class MemoryStream {
public:
    static constexpr std::int32_t BUFFER_MAX = 1460 * 4;

    MemoryStream() : datas_(BUFFER_MAX, 0) {}

    static std::unique_ptr<MemoryStream> createObject() { return ObjectPool<MemoryStream>::createObject(); }
    static void reclaimObject(std::unique_ptr<MemoryStream> s) {
        if (!s) return;
        s->clear();
        ObjectPool<MemoryStream>::reclaimObject(std::move(s));
    }

    std::uint32_t rpos = 0;
    std::uint32_t wpos = 0;

    void clear();
    const std::vector<std::uint8_t>& data() const { return datas_; }
    std::vector<std::uint8_t>& data() { return datas_; }
    void setData(std::vector<std::uint8_t> d) { datas_ = std::move(d); }

    std::int8_t readInt8() { return static_cast<std::int8_t>(take(1)[0]); }
    std::uint8_t readUint8() { return take(1)[0]; }
    std::int16_t readInt16() { return static_cast<std::int16_t>(readLE<std::uint16_t>()); }
    std::uint16_t readUint16() { return readLE<std::uint16_t>(); }
    std::int32_t readInt32() { return static_cast<std::int32_t>(readLE<std::uint32_t>()); }
    std::uint32_t readUint32() { return readLE<std::uint32_t>(); }
    std::int64_t readInt64() { return static_cast<std::int64_t>(readLE<std::uint64_t>()); }
    std::uint64_t readUint64() { return readLE<std::uint64_t>(); }
    float readFloat();
    double readDouble();
    std::string readString();
    // The count is checked against what the message still holds before anything is allocated.
    std::vector<std::uint8_t> readBlob();
    std::pair<float, float> readPackXZ();
    float readPackY();
    void readSkip(std::uint32_t n) { take(n); }

    void writeInt8(std::int8_t v) { writeLE<std::uint8_t>(static_cast<std::uint8_t>(v)); }
    void writeUint8(std::uint8_t v) { writeLE<std::uint8_t>(v); }
    void writeInt16(std::int16_t v) { writeLE<std::uint16_t>(static_cast<std::uint16_t>(v)); }
    void writeUint16(std::uint16_t v) { writeLE<std::uint16_t>(v); }
    void writeInt32(std::int32_t v) { writeLE<std::uint32_t>(static_cast<std::uint32_t>(v)); }
    void writeUint32(std::uint32_t v) { writeLE<std::uint32_t>(v); }
    void writeInt64(std::int64_t v) { writeLE<std::uint64_t>(static_cast<std::uint64_t>(v)); }
    void writeUint64(std::uint64_t v) { writeLE<std::uint64_t>(v); }
    void writeFloat(float v);
    void writeDouble(double v);
    // Without room these log an error and leave the stream as it was; they tell whether they wrote.
    // A text goes out in its ASCII form, then one 0 byte.
    bool writeString(std::string_view text);
    // The same for a text already in that form, as the message builder has it after counting it.
    bool writeAscii(std::string_view ascii);
    bool writeBlob(std::span<const std::uint8_t> bytes);
    // Grows the buffer when it must.
    void append(const std::uint8_t* datas, std::uint32_t offset, std::uint32_t size);
    void append(std::span<const std::uint8_t> bytes) {
        append(bytes.data(), 0, static_cast<std::uint32_t>(bytes.size()));
    }

    std::uint32_t space() const { return static_cast<std::uint32_t>(datas_.size()) - wpos; }
    std::uint32_t length() const { return wpos - rpos; }
    bool readEOF() const { return rpos >= wpos; }
    void done() { rpos = wpos; }
    std::vector<std::uint8_t> getbuffer() const { return {datas_.begin() + rpos, datas_.begin() + wpos}; }
    std::span<const std::uint8_t> unread() const { return {datas_.data() + rpos, length()}; }
    std::string toString() const;

private:
    const std::uint8_t* take(std::uint32_t n) {
        if (n > length())
            throw StreamError("memorystream: read of " + std::to_string(n) +
                              " bytes past the end of the message (" + std::to_string(length()) + " left)");
        const std::uint8_t* p = datas_.data() + rpos;
        rpos += n;
        return p;
    }
    template <class U>
    U readLE() {
        const std::uint8_t* p = take(sizeof(U));
        U v = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<U>(p[i]) << (8 * i));
        return v;
    }
    template <class U>
    void writeLE(U v) {
        if (sizeof(U) > space()) throw StreamError("memorystream: write past the end of the buffer");
        for (std::size_t i = 0; i < sizeof(U); ++i) datas_[wpos++] = static_cast<std::uint8_t>(v >> (8 * i));
    }

    std::vector<std::uint8_t> datas_;
};

}  // namespace Net
