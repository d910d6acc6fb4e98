/*
 * Mirrors the account's avatar table from the server and passes log-in requests on to it. Requests
 * arrive as in-events and leave as base calls; they do not touch the table, which changes only
 * when the server calls back. Each of those callbacks updates the table under lock_, takes a copy,
 * and fires an out-event with the copy once the lock is released.
 */
#include "online/account.hpp"

#include "netclient/dbg.hpp"
#include "netclient/event.hpp"
#include "netclient/net_app.hpp"
#include "online/vocabulary.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace Net {

// Built once, on the first call, on top of the GameObject entries. Each string has to match the
// name used for the call, as the compiler cannot check it against the member beside it.
const Methods<Account>& Account::netMethods() {
    using A = Account;
    static const Methods<Account> methods{GameObject::netMethods(),
                                          {
                                              {"onReqAvatarList", &A::onReqAvatarList},
                                              {"onCreateAvatarResult", &A::onCreateAvatarResult},
                                              {"onRemoveAvatar", &A::onRemoveAvatar},
                                              {"reqCreateAvatar", &A::reqCreateAvatar},
                                              {"reqRemoveAvatar", &A::reqRemoveAvatar},
                                              {"selectAvatarGame", &A::selectAvatarGame},
                                          }};
    return methods;
}

AvatarTable Account::avatarsCopy() const {
    std::lock_guard guard(lock_);
    return avatars;
}

// The handlers are registered before the log-in is announced, so a request made in answer to that
// event already has a receiver. The avatar list is asked for last. Without an app the event
// carries a uuid of 0.
void Account::__init__() {
    Event::registerIn(vocab::in::reqCreateAvatar, this, &Account::reqCreateAvatar);
    Event::registerIn(vocab::in::reqRemoveAvatar, this, &Account::reqRemoveAvatar);
    Event::registerIn(vocab::in::selectAvatarGame, this, &Account::selectAvatarGame);
    NetApp* app = NetApp::app;
    const std::uint64_t uuid = app ? app->entity_uuid : 0;
    Event::fireOut(vocab::out::onLoginSuccessfully, {uuid, id, shared_from_this()});
    baseCall(vocab::call::reqAvatarList, {});
}

// Undoes the registrations of __init__, which were made with this object's raw pointer.
void Account::onDestroy() { Event::deregisterIn(this); }

void Account::onReqAvatarList(const Value::Table& infos) {
    auto values = infos.find("values");
    if (values == infos.end() || !values->second.is<Value::List>())
        throw std::runtime_error("Account::onReqAvatarList: no list of values");
    const Value::List& list = values->second.as<Value::List>();
    Dbg::DEBUG_MSG(fmt::format("Account::onReqAvatarList: avatarsize={}", list.size()));
    // The list is built aside and replaces the old one only when every entry has been accepted; a
    // throw on the way leaves avatars as it was and fires no event.
    AvatarTable fresh;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto* entry = list[i].find<Value::Table>();
        if (!entry) throw std::runtime_error("Account::onReqAvatarList: an entry is not a table");
        Dbg::DEBUG_MSG(fmt::format("Account::onReqAvatarList: name{}={}", i, AvatarTable::nameOf(*entry)));
        if (!fresh.add(*entry))
            throw std::runtime_error(
                fmt::format("Account::onReqAvatarList: entry {} has no dbid of its own", i));
    }
    // Taken before the move below, which gives the contents of fresh away.
    Value copy = fresh.toValue();
    {
        // The lock covers only the replacement. The mutex is not recursive, so a listener calling
        // avatarsCopy on this thread while it was held would deadlock.
        std::lock_guard guard(lock_);
        avatars = std::move(fresh);
    }
    Event::fireOut(vocab::out::onReqAvatarList, {std::move(copy)});
}

void Account::onCreateAvatarResult(std::uint8_t retcode, const Value::Table& info) {
    Value copy;
    // A refusal leaves the table alone, yet the event still goes out with the code and the
    // unchanged avatars. Only a retcode of 0 adds the new avatar.
    if (retcode != 0) {
        Dbg::ERROR_MSG(fmt::format("Account::onCreateAvatarResult: retcode={}", retcode));
        std::lock_guard guard(lock_);
        copy = avatars.toValue();
    } else {
        std::lock_guard guard(lock_);
        if (!avatars.add(info))
            throw std::runtime_error("Account::onCreateAvatarResult: the avatar has no dbid of its own");
        copy = avatars.toValue();
    }
    if (retcode == 0)
        Dbg::DEBUG_MSG(fmt::format("Account::onCreateAvatarResult: name={}", AvatarTable::nameOf(info)));
    // The manager gets a copy: the table itself stays with this thread.
    Event::fireOut(vocab::out::onCreateAvatarResult, {retcode, info, std::move(copy)});
}

void Account::onRemoveAvatar(std::uint64_t dbid) {
    Dbg::DEBUG_MSG(fmt::format("Account::onRemoveAvatar: dbid={}", dbid));
    Value copy;
    {
        // Removal and copy share one lock, so the event shows the table exactly as this removal
        // left it.
        std::lock_guard guard(lock_);
        avatars.remove(dbid);
        copy = avatars.toValue();
    }
    Event::fireOut(vocab::out::onRemoveAvatar, {dbid, std::move(copy)});
}

void Account::reqCreateAvatar(std::uint8_t roleType, const std::string& name) {
    Dbg::DEBUG_MSG(fmt::format("Account::reqCreateAvatar: roleType={}", roleType));
    // A Value keeps the exact type it is given, so roleType travels as a uint8; widening the
    // parameter would change the kind that is sent.
    baseCall(vocab::in::reqCreateAvatar, {roleType, name});
}

void Account::reqRemoveAvatar(const std::string& name) {
    Dbg::DEBUG_MSG(fmt::format("Account::reqRemoveAvatar: name={}", name));
    baseCall(vocab::in::reqRemoveAvatar, {name});
}

void Account::selectAvatarGame(std::uint64_t dbid) {
    Dbg::DEBUG_MSG(fmt::format("Account::selectAvatarGame: dbid={}", dbid));
    baseCall(vocab::in::selectAvatarGame, {dbid});
}

}  // namespace Net
