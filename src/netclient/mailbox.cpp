/*
 * Builds remote calls for one entity: newMail() opens a message with the entity id, and postMail()
 * sends the bundle and lets it go.
 */
#include "netclient/mailbox.hpp"

#include "netclient/dbg.hpp"
#include "netclient/net_app.hpp"
#include "netclient/network_interface.hpp"

namespace Net {

Mailbox::Mailbox(std::int32_t entityId, std::string entityClass, MAILBOX_TYPE mailboxType)
    : id(entityId), className(std::move(entityClass)), type(mailboxType) {
    if (NetApp* app = NetApp::app) networkInterface_ = app->currentInterface();
}

Bundle* Mailbox::newMail() {
    // A bundle not yet posted is kept, so a second call adds its message to the same bundle.
    if (!bundle) bundle = Bundle::createObject();
    Message::Ptr m =
        Message::find(isBase() ? "Base_onRemoteMethodCall" : "Baseapp_onRemoteCallCellMethodFromClient");
    if (!m) {
        Dbg::ERROR_MSG("Mailbox::newMail: the message table has no remote call message!");
        bundle.reset();
        return nullptr;
    }
    bundle->newMessage(m);
    bundle->writeInt32(id);
    return bundle.get();
}

void Mailbox::postMail() {
    if (!bundle) return;
    // Null once the connection is gone; send() is called all the same.
    std::shared_ptr<NetworkInterface> ni = networkInterface_.lock();
    bundle->send(ni.get());
    bundle.reset();
}

}  // namespace Net
