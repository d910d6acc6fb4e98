// The player's account on the server, from the log-in until an avatar is chosen: it tells the
// log-in manager that the log-in went through, keeps the account's avatars in the server's order,
// and turns the manager's requests into calls on the server.
#pragma once

#include "online/avatar_table.hpp"
#include "online/entity_scripts.hpp"

#include <cstdint>
#include <mutex>
#include <string>

namespace Net {

class Account : public GameObject {
public:
    using GameObject::GameObject;

    static const Methods<Account>& netMethods();

    // A copy of the avatars as last reported; the main thread reads them through this while the
    // network thread may be writing.
    AvatarTable avatarsCopy() const;

    void __init__() override;
    void onDestroy() override;

    // Called by the server.
    void onReqAvatarList(const Value::Table& infos);
    void onCreateAvatarResult(std::uint8_t retcode, const Value::Table& info);
    void onRemoveAvatar(std::uint64_t dbid);

    // Requests of the log-in manager.
    void reqCreateAvatar(std::uint8_t roleType, const std::string& name);
    void reqRemoveAvatar(const std::string& name);
    void selectAvatarGame(std::uint64_t dbid);

private:
    mutable std::mutex lock_;
    AvatarTable avatars;
};

}  // namespace Net
