// Cuts the bytes of one connection into messages and runs each one's handler as soon as it is
// whole. A message may arrive in any number of pieces; the reader keeps its place between calls.
// A handler that fails costs only its own message. An id the tables do not know, or a body too
// large to be real, leaves the rest of the connection unreadable: the reader stops and says so.
#pragma once

#include "netclient/memory_stream.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace Net {

class MessageReader {
public:
    enum READ_STATE {
        READ_STATE_MSGID = 0,
        READ_STATE_MSGLEN = 1,
        READ_STATE_MSGLEN_EX = 2,
        READ_STATE_BODY = 3
    };

    // The largest body the reader takes in.
    static constexpr std::uint32_t MAX_BODY = 16u * 1024 * 1024;

    MessageReader();
    ~MessageReader();

    std::uint16_t msgid = 0;
    std::uint16_t msglen = 0;
    std::uint32_t expectSize = 2;
    READ_STATE state = READ_STATE_MSGID;

    void process(const std::uint8_t* datas, std::uint32_t offset, std::uint32_t length);

    // Set once the byte stream cannot be framed any more; nothing more is read.
    bool broken() const { return broken_; }
    // Stops reading at once, as when the connection under the reader is being replaced.
    void halt() { halted_ = true; }

private:
    void dispatch();
    void fail(const std::string& why);

    std::unique_ptr<MemoryStream> stream;
    bool broken_ = false;
    bool halted_ = false;
};

}  // namespace Net
