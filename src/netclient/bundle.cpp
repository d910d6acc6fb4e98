/*
 * Collects outgoing messages and sends them in one go. newMessage closes the previous message and
 * writes the header, the write calls append values, and fini either files the streams under
 * finished_ or drops them. A write first makes room through checkStream, which also keeps the
 * length count. send closes the last message, hands over the finished ones and returns their
 * streams to the pool.
 */
#include "netclient/bundle.hpp"

#include "netclient/dbg.hpp"
#include "netclient/network_interface.hpp"

#include <fmt/format.h>

namespace Net {

void BundleReturn::operator()(Bundle* b) const {
    b->reset();
    ObjectPool<Bundle>::reclaimObject(std::unique_ptr<Bundle>(b));
}

Bundle::Bundle() : stream(MemoryStream::createObject()) {}
Bundle::~Bundle() = default;

// release passes ownership to BundlePtr, whose deleter returns the builder to the pool instead of
// freeing it.
BundlePtr Bundle::createObject() { return BundlePtr(ObjectPool<Bundle>::createObject().release()); }

void Bundle::reset() {
    for (auto& s : current_) MemoryStream::reclaimObject(std::move(s));
    current_.clear();
    for (auto& m : finished_)
        for (auto& s : m) MemoryStream::reclaimObject(std::move(s));
    finished_.clear();
    // The builder needs a current stream at all times, so this one is emptied, not given back.
    stream->clear();
    msgtype.reset();
    numMessage = 0;
    messageLength = 0;
    broken_ = false;
}

void Bundle::newMessage(const Message::Ptr& mt) {
    fini(false);
    msgtype = mt;
    numMessage += 1;
    broken_ = false;
    writeUint16(mt->id);
    if (mt->msglen == -1) {
        writeUint16(0);
        // The id and the placeholder went through checkStream too; starting again from zero leaves
        // only the body in the count.
        messageLength = 0;
    }
}

void Bundle::checkStream(std::int32_t v) {
    // A value is not split across streams: when it does not fit, the stream is set aside with its
    // tail unused.
    if (v > static_cast<std::int32_t>(stream->space())) {
        current_.push_back(std::move(stream));
        stream = MemoryStream::createObject();
    }
    messageLength += v;
}

void Bundle::writeInt8(std::int8_t v) {
    checkStream(1);
    stream->writeInt8(v);
}
void Bundle::writeInt16(std::int16_t v) {
    checkStream(2);
    stream->writeInt16(v);
}
void Bundle::writeInt32(std::int32_t v) {
    checkStream(4);
    stream->writeInt32(v);
}
void Bundle::writeInt64(std::int64_t v) {
    checkStream(8);
    stream->writeInt64(v);
}
void Bundle::writeUint8(std::uint8_t v) {
    checkStream(1);
    stream->writeUint8(v);
}
void Bundle::writeUint16(std::uint16_t v) {
    checkStream(2);
    stream->writeUint16(v);
}
void Bundle::writeUint32(std::uint32_t v) {
    checkStream(4);
    stream->writeUint32(v);
}
void Bundle::writeUint64(std::uint64_t v) {
    checkStream(8);
    stream->writeUint64(v);
}
void Bundle::writeFloat(float v) {
    checkStream(4);
    stream->writeFloat(v);
}
void Bundle::writeDouble(double v) {
    checkStream(8);
    stream->writeDouble(v);
}
void Bundle::writeString(std::string_view v) {
    // Room and length are those of what the stream writes, not of the text's UTF-8 bytes: a
    // length that counted those would send the server looking for the next message in the wrong
    // place.
    const std::string ascii = asciiForm(v);
    checkStream(static_cast<std::int32_t>(ascii.size() + 1));
    if (!stream->writeAscii(ascii)) broken_ = true;
}
void Bundle::writeBlob(std::span<const std::uint8_t> v) {
    checkStream(static_cast<std::int32_t>(v.size() + 4));
    if (!stream->writeBlob(v)) broken_ = true;
}

void Bundle::abandonMessage() {
    if (!msgtype) return;
    broken_ = true;
    fini(false);
    msgtype.reset();
}

void Bundle::writeMsgLength() {
    if (!msgtype || msgtype->msglen != -1) return;
    // The header is in the message's first stream. fini calls this before moving the last stream
    // into current_, so an empty current_ means the whole message is in stream.
    MemoryStream& first = current_.empty() ? *stream : *current_.front();
    // Low byte first, after the two id bytes: a body of 300 is written as 0x2C, 0x01.
    first.data()[2] = static_cast<std::uint8_t>(messageLength & 0xFF);
    first.data()[3] = static_cast<std::uint8_t>((messageLength >> 8) & 0xFF);
}

void Bundle::fini(bool issend) {
    if (numMessage > 0 && msgtype) {
        const bool tooLong = msgtype->msglen == -1 && messageLength > MAX_BODY;
        if (broken_ || tooLong) {
            Dbg::ERROR_MSG(fmt::format("Bundle::fini: message({}) {}, dropped!", msgtype->name,
                                       tooLong ? fmt::format("body of {} bytes is too long", messageLength)
                                               : std::string("has a value that could not be written")));
            for (auto& s : current_) MemoryStream::reclaimObject(std::move(s));
            current_.clear();
            // Only the failed message goes; those in finished_ stay, and the emptied stream serves
            // the next one.
            stream->clear();
        } else {
            writeMsgLength();
            current_.push_back(std::move(stream));
            finished_.push_back(std::move(current_));
            current_.clear();
            // Each message starts on a new stream, which puts its length field at bytes 2 and 3.
            stream = MemoryStream::createObject();
        }
        // The message is closed; a second fini must not close it again.
        msgtype.reset();
    }
    broken_ = false;
    messageLength = 0;
    if (issend) numMessage = 0;
}

void Bundle::send(NetworkInterface* networkInterface) {
    fini(true);
    if (networkInterface && networkInterface->valid()) {
        for (auto& m : finished_) networkInterface->send(m);
    } else {
        Dbg::ERROR_MSG("Bundle::send: networkInterface invalid!");
    }
    // Unsent messages are released as well, so nothing is left for a later retry.
    for (auto& m : finished_)
        for (auto& s : m) MemoryStream::reclaimObject(std::move(s));
    finished_.clear();
}

}  // namespace Net
