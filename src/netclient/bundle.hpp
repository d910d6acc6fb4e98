// Builds outgoing messages straight into pooled streams and hands them to the connection. A
// message that outgrows one stream goes on in the next, with its length patched in afterwards. A
// message that could not be written whole, or whose body is too long for its length field, is
// dropped with an error line rather than sent with a wrong length.
#pragma once

#include "netclient/memory_stream.hpp"
#include "netclient/message.hpp"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Net {

class NetworkInterface;
class Bundle;

// Gives a builder back to its pool when its owner lets it go.
struct BundleReturn {
    void operator()(Bundle* b) const;
};
using BundlePtr = std::unique_ptr<Bundle, BundleReturn>;

class Bundle {
public:
    // The largest body the 16-bit length field can carry; 0xFFFF itself announces a longer one,
    // which this client never writes.
    static constexpr std::int32_t MAX_BODY = 0xFFFE;

    Bundle();
    ~Bundle();

    static BundlePtr createObject();

    void newMessage(const Message::Ptr& mt);

    void writeInt8(std::int8_t v);
    void writeInt16(std::int16_t v);
    void writeInt32(std::int32_t v);
    void writeInt64(std::int64_t v);
    void writeUint8(std::uint8_t v);
    void writeUint16(std::uint16_t v);
    void writeUint32(std::uint32_t v);
    void writeUint64(std::uint64_t v);
    void writeFloat(float v);
    void writeDouble(double v);
    void writeString(std::string_view v);
    void writeBlob(std::span<const std::uint8_t> v);

    // Drops the message being written, as when one of its values turned out not to fit its type.
    void abandonMessage();

    // Finishes and sends every whole message; on an interface that is not connected, logs and sends
    // nothing. The builder is empty afterwards.
    void send(NetworkInterface* networkInterface);

    std::int32_t numMessage = 0;
    std::int32_t messageLength = 0;
    Message::Ptr msgtype;

    // Finished messages, each as the streams it spans, for tests and the sender.
    const std::vector<std::vector<std::unique_ptr<MemoryStream>>>& finished() const { return finished_; }

private:
    void checkStream(std::int32_t v);
    void writeMsgLength();
    void fini(bool issend);
    void reset();
    friend struct BundleReturn;

    std::unique_ptr<MemoryStream> stream;
    // The streams the current message filled before `stream`.
    std::vector<std::unique_ptr<MemoryStream>> current_;
    std::vector<std::vector<std::unique_ptr<MemoryStream>>> finished_;
    bool broken_ = false;
};

}  // namespace Net
