// What the server keeps between runs, in one SQLite file: accounts with their password hashes,
// avatars with coins, owned skins and records, and the chat history. Every statement takes its
// values as bound parameters; a purchase is one transaction.
#pragma once

#include "standins/server/password.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace server {

struct AvatarRow {
    std::uint64_t dbid = 0;
    std::string account;
    std::string name;
    std::uint8_t roleType = 1;
    std::int32_t gold = 0;
    std::string useSkin = "red";
    std::vector<std::string> skins;  // in the order they were got
};

struct RankRow {
    std::string name;
    std::int64_t value = 0;
};

enum class Purchase { Bought, NotEnoughCoins, AlreadyOwned, NoAvatar };

class Store {
public:
    // ":memory:" keeps nothing. Empty on failure, with the reason in `error`.
    static std::unique_ptr<Store> open(const std::string& file, std::string* error);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::optional<PasswordHash> account(std::string_view name);
    bool createAccount(std::string_view name, const PasswordHash& hash);

    std::vector<AvatarRow> avatars(std::string_view account);
    std::optional<AvatarRow> avatar(std::uint64_t dbid);
    // A new avatar owns "red" and wears it.
    std::optional<AvatarRow> createAvatar(std::string_view account, std::string_view name,
                                          std::uint8_t roleType);
    // The removed avatar's id, or 0 when the account has none of that name.
    std::uint64_t removeAvatar(std::string_view account, std::string_view name);

    void setName(std::uint64_t dbid, std::string_view name);
    void setUseSkin(std::uint64_t dbid, std::string_view skin);
    // The new balance, which never passes the largest 32-bit value.
    std::int32_t addGold(std::uint64_t dbid, std::int32_t amount);
    // Takes the price and adds the skin together, or changes nothing.
    Purchase buySkin(std::uint64_t dbid, std::string_view skin, std::int32_t price);
    // False when it was owned already.
    bool grantSkin(std::uint64_t dbid, std::string_view skin);

    // Keeps the larger of the stored and the given value; true when the given one is larger.
    bool raiseRecord(std::uint64_t dbid, std::string_view key, std::int64_t value);
    std::int64_t record(std::uint64_t dbid, std::string_view key);
    // 1 for the best; 0 when the avatar has no such record.
    std::int32_t rankOf(std::uint64_t dbid, std::string_view key);
    std::vector<RankRow> top(std::string_view key, int count);

    void addChat(std::string_view line, int keep);
    std::vector<std::string> chat(int count);

private:
    explicit Store(sqlite3* db) : db_(db) {}
    class Statement;
    sqlite3* db_;
};

}  // namespace server
