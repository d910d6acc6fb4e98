// The client's address of an entity's base or cell part on the server: a call is written as a
// message to it and sent on the connection that was current when the mailbox was made.
#pragma once

#include "netclient/bundle.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace Net {

class NetworkInterface;

class Mailbox {
public:
    enum MAILBOX_TYPE { MAILBOX_TYPE_CELL = 0, MAILBOX_TYPE_BASE = 1 };

    Mailbox(std::int32_t entityId, std::string entityClass, MAILBOX_TYPE mailboxType);

    std::int32_t id = 0;
    std::string className;
    MAILBOX_TYPE type = MAILBOX_TYPE_CELL;
    // Weak, since the connection may be replaced while the entity lives on.
    std::weak_ptr<NetworkInterface> networkInterface_;
    BundlePtr bundle;

    bool isBase() const { return type == MAILBOX_TYPE_BASE; }
    bool isCell() const { return type == MAILBOX_TYPE_CELL; }

    // The call message under construction, with its header written; null when this kind of call
    // is not in the message table.
    Bundle* newMail();
    void postMail();
    void dropMail() { bundle.reset(); }
};

}  // namespace Net
