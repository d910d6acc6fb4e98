#include "netclient/message_reader.hpp"

#include "netclient/dbg.hpp"
#include "netclient/left_behind.hpp"
#include "netclient/message.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Net {

MessageReader::MessageReader() : stream(std::make_unique<MemoryStream>()) {}
MessageReader::~MessageReader() = default;

void MessageReader::fail(const std::string& why) {
    Dbg::ERROR_MSG("MessageReader::process(): " + why + ", the connection cannot be read further!");
    broken_ = true;
}

void MessageReader::dispatch() {
    Message::Ptr m = Message::findClient(msgid);
    // The framing is done before the handler runs, so whatever it does the next id is read in step.
    state = READ_STATE_MSGID;
    expectSize = 2;
    if (m && m->handler) {
        try {
            m->handleMessage(*stream);
        } catch (const std::exception& e) {
            Dbg::ERROR_MSG(
                fmt::format("MessageReader::process(): {}({}) failed: {}", m->name, msgid, e.what()));
        }
    }
    stream->clear();
}

void MessageReader::process(const std::uint8_t* datas, std::uint32_t offset, std::uint32_t length) {
    // The handlers and the message table are shared; a reader whose client was given up stops.
    while (length > 0 && expectSize > 0 && !broken_ && !halted_ && !LeftBehind::here()) {
        const std::uint32_t take = std::min(length, expectSize);
        if (state == READ_STATE_BODY) {
            stream->append(datas, offset, take);
        } else {
            std::copy(datas + offset, datas + offset + take, stream->data().begin() + stream->wpos);
            stream->wpos += take;
        }
        offset += take;
        length -= take;
        expectSize -= take;
        if (expectSize > 0) return;

        switch (state) {
            case READ_STATE_MSGID: {
                msgid = stream->readUint16();
                stream->clear();
                Message::Ptr m = Message::findClient(msgid);
                if (!m) {
                    fail(fmt::format("message id({}) is not known", msgid));
                    return;
                }
                if (m->msglen == 0) {
                    dispatch();
                } else if (m->msglen == -1) {
                    state = READ_STATE_MSGLEN;
                    expectSize = 2;
                } else {
                    state = READ_STATE_BODY;
                    expectSize = static_cast<std::uint32_t>(m->msglen);
                }
                break;
            }
            case READ_STATE_MSGLEN:
                msglen = stream->readUint16();
                stream->clear();
                if (msglen == 0xFFFF) {
                    state = READ_STATE_MSGLEN_EX;
                    expectSize = 4;
                } else if (msglen == 0) {
                    dispatch();
                } else {
                    state = READ_STATE_BODY;
                    expectSize = msglen;
                }
                break;
            case READ_STATE_MSGLEN_EX: {
                const std::uint32_t size = stream->readUint32();
                stream->clear();
                if (size > MAX_BODY) {
                    fail(fmt::format("message id({}) announces a body of {} bytes", msgid, size));
                    return;
                }
                if (size == 0) {
                    dispatch();
                } else {
                    state = READ_STATE_BODY;
                    expectSize = size;
                }
                break;
            }
            case READ_STATE_BODY: dispatch(); break;
        }
    }
}

}  // namespace Net
