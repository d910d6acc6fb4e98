/*
 * Keeps accounts, avatars and chat in SQLite through one connection that the Store owns from
 * open() to its destructor. Each method prepares a short-lived Statement, binds its values, steps
 * it and copies the results out before the statement is finalized. SQLite failures after opening
 * surface as exceptions, while ordinary refusals such as a taken name or too few coins come back
 * as return values. Work that must change several tables together runs between BEGIN IMMEDIATE and
 * COMMIT, with a ROLLBACK when something throws.
 */
#include "standins/server/store.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>
#include <stdexcept>

namespace server {

// One prepared statement; values go in only through bind().
class Store::Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // A throw here skips the destructor, but nothing leaks: a failed prepare leaves st_ null.
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error(fmt::format("store: {} ({})", sqlite3_errmsg(db), sql));
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, while the columns read by integer() and text() count from 0.
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the view may die before step().
    Statement& bind(int i, std::string_view v) {
        check(sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& bind(int i, std::int64_t v) {
        check(sqlite3_bind_int64(st_, i, v));
        return *this;
    }
    // SQLite integers are signed 64-bit, so an id goes in as the same bits and is cast back on
    // reading.
    Statement& bind(int i, std::uint64_t v) { return bind(i, static_cast<std::int64_t>(v)); }
    Statement& bind(int i, int v) { return bind(i, static_cast<std::int64_t>(v)); }

    // True while there is a row.
    bool step() {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        // A lock that outlasts the busy timeout ends here too, as an exception.
        throw std::runtime_error(fmt::format("store: {}", sqlite3_errmsg(db_)));
    }
    // Steps to the end and drops any rows; a statement does nothing until it is stepped.
    void run() {
        while (step()) {
        }
    }
    std::int64_t integer(int col) const { return sqlite3_column_int64(st_, col); }
    std::string text(int col) const {
        // The text is fetched before its byte count, because fetching may convert the value and
        // change its size. NULL becomes an empty string.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st_, col))) : std::string();
    }

private:
    void check(int rc) {
        if (rc != SQLITE_OK) throw std::runtime_error(fmt::format("store: {}", sqlite3_errmsg(db_)));
    }
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

namespace {

// IF NOT EXISTS leaves present tables as they are, so a column added here does not reach a
// database that already exists. The ON DELETE CASCADE clauses let removeAvatar() delete one row
// and have its skins and records go with it.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    name TEXT PRIMARY KEY,
    salt TEXT NOT NULL,
    hash TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS avatars (
    dbid INTEGER PRIMARY KEY AUTOINCREMENT,
    account TEXT NOT NULL REFERENCES accounts(name),
    name TEXT NOT NULL,
    role_type INTEGER NOT NULL,
    gold INTEGER NOT NULL DEFAULT 0 CHECK (gold >= 0),
    use_skin TEXT NOT NULL DEFAULT 'red'
);
CREATE INDEX IF NOT EXISTS avatars_by_account ON avatars(account);
CREATE TABLE IF NOT EXISTS skins (
    dbid INTEGER NOT NULL REFERENCES avatars(dbid) ON DELETE CASCADE,
    skin TEXT NOT NULL,
    got INTEGER NOT NULL,
    PRIMARY KEY (dbid, skin)
);
CREATE TABLE IF NOT EXISTS records (
    dbid INTEGER NOT NULL REFERENCES avatars(dbid) ON DELETE CASCADE,
    key TEXT NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (dbid, key)
);
CREATE INDEX IF NOT EXISTS records_by_key ON records(key, value DESC);
CREATE TABLE IF NOT EXISTS chat (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    line TEXT NOT NULL
);
)sql";

}  // namespace

std::unique_ptr<Store> Store::open(const std::string& file, std::string* error) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        if (error) *error = fmt::format("cannot open {}: {}", file, db ? sqlite3_errmsg(db) : "no memory");
        // A failed open can still hand back a handle that has to be closed; closing a null one
        // does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // Another game on this machine may use the same file.
    sqlite3_busy_timeout(db, 2000);
    char* message = nullptr;
    if (sqlite3_exec(db, "PRAGMA foreign_keys = ON;", nullptr, nullptr, &message) != SQLITE_OK ||
        sqlite3_exec(db, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
        if (error) *error = fmt::format("cannot set up {}: {}", file, message ? message : "?");
        sqlite3_free(message);
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<Store>(new Store(db));
}

// Statements live only inside the methods, so none is left unfinalized to make the close fail.
Store::~Store() { sqlite3_close(db_); }

std::optional<PasswordHash> Store::account(std::string_view name) {
    Statement s(db_, "SELECT salt, hash FROM accounts WHERE name = ?1");
    s.bind(1, name);
    if (!s.step()) return std::nullopt;
    return PasswordHash{s.text(0), s.text(1)};
}

bool Store::createAccount(std::string_view name, const PasswordHash& hash) {
    // A taken name makes the insert a no-op with zero changes: the caller gets false and the old
    // hash stays.
    Statement s(db_, "INSERT OR IGNORE INTO accounts (name, salt, hash) VALUES (?1, ?2, ?3)");
    s.bind(1, name).bind(2, hash.salt).bind(3, hash.hash).run();
    return sqlite3_changes(db_) == 1;
}

namespace {
// avatar() reads these columns by position, so a change of order here must be made there too.
constexpr const char* kAvatarColumns = "SELECT dbid, account, name, role_type, gold, use_skin FROM avatars ";
}

std::vector<AvatarRow> Store::avatars(std::string_view account) {
    std::vector<AvatarRow> out;
    {
        Statement s(db_, fmt::format("{} WHERE account = ?1 ORDER BY dbid", kAvatarColumns).c_str());
        s.bind(1, account);
        // Only the id is used from this row; avatar() reads the rest again, along with the skins.
        while (s.step())
            if (auto row = avatar(static_cast<std::uint64_t>(s.integer(0)))) out.push_back(std::move(*row));
    }
    return out;
}

std::optional<AvatarRow> Store::avatar(std::uint64_t dbid) {
    AvatarRow row;
    {
        Statement s(db_, fmt::format("{} WHERE dbid = ?1", kAvatarColumns).c_str());
        s.bind(1, dbid);
        if (!s.step()) return std::nullopt;
        row.dbid = static_cast<std::uint64_t>(s.integer(0));
        row.account = s.text(1);
        row.name = s.text(2);
        row.roleType = static_cast<std::uint8_t>(s.integer(3));
        row.gold = static_cast<std::int32_t>(s.integer(4));
        row.useSkin = s.text(5);
    }
    // The order is that of acquisition; the name settles equal `got` values, which keeps the list
    // stable.
    Statement s(db_, "SELECT skin FROM skins WHERE dbid = ?1 ORDER BY got, skin");
    s.bind(1, dbid);
    while (s.step()) row.skins.push_back(s.text(0));
    return row;
}

std::optional<AvatarRow> Store::createAvatar(std::string_view account, std::string_view name,
                                             std::uint8_t roleType) {
    // IMMEDIATE takes the write lock now, so waiting for another process happens before any
    // change. It stands outside the try because a failed BEGIN leaves nothing to roll back.
    Statement begin(db_, "BEGIN IMMEDIATE");
    begin.run();
    try {
        Statement s(db_, "INSERT INTO avatars (account, name, role_type) VALUES (?1, ?2, ?3)");
        s.bind(1, account).bind(2, name).bind(3, int{roleType}).run();
        // Read before the skin insert, which would replace the last row id with its own. Gold and
        // the worn skin come from the column defaults, 0 and 'red'.
        const auto dbid = static_cast<std::uint64_t>(sqlite3_last_insert_rowid(db_));
        Statement skin(db_, "INSERT INTO skins (dbid, skin, got) VALUES (?1, 'red', 0)");
        skin.bind(1, dbid).run();
        Statement(db_, "COMMIT").run();
        return avatar(dbid);
    } catch (...) {
        Statement(db_, "ROLLBACK").run();
        throw;
    }
}

std::uint64_t Store::removeAvatar(std::string_view account, std::string_view name) {
    std::uint64_t dbid = 0;
    {
        // An account may hold several avatars of one name; the one with the lowest id goes. Ids
        // start at 1, which leaves 0 free to mean none.
        Statement s(db_, "SELECT dbid FROM avatars WHERE account = ?1 AND name = ?2 ORDER BY dbid LIMIT 1");
        s.bind(1, account).bind(2, name);
        if (!s.step()) return 0;
        dbid = static_cast<std::uint64_t>(s.integer(0));
    }
    Statement s(db_, "DELETE FROM avatars WHERE dbid = ?1");
    s.bind(1, dbid).run();
    return dbid;
}

void Store::setName(std::uint64_t dbid, std::string_view name) {
    Statement s(db_, "UPDATE avatars SET name = ?2 WHERE dbid = ?1");
    s.bind(1, dbid).bind(2, name).run();
}

void Store::setUseSkin(std::uint64_t dbid, std::string_view skin) {
    Statement s(db_, "UPDATE avatars SET use_skin = ?2 WHERE dbid = ?1");
    s.bind(1, dbid).bind(2, skin).run();
}

std::int32_t Store::addGold(std::uint64_t dbid, std::int32_t amount) {
    // The sum is made in 64 bits and then capped: 2147483600 plus 100 is stored as 2147483647. An
    // amount that would take the balance below zero breaks the table's CHECK and throws, leaving
    // the gold as it was.
    Statement s(db_, "UPDATE avatars SET gold = MIN(gold + ?2, ?3) WHERE dbid = ?1 RETURNING gold");
    s.bind(1, dbid)
        .bind(2, std::int64_t{amount})
        .bind(3, std::int64_t{std::numeric_limits<std::int32_t>::max()});
    const std::int32_t gold = s.step() ? static_cast<std::int32_t>(s.integer(0)) : 0;
    // Steps past the returned row so that the update completes here and a late error is thrown,
    // not lost in the destructor.
    s.run();
    return gold;
}

Purchase Store::buySkin(std::uint64_t dbid, std::string_view skin, std::int32_t price) {
    // The lock is held from the balance check to the payment, so no other connection can spend the
    // same coins in between.
    Statement(db_, "BEGIN IMMEDIATE").run();
    try {
        Purchase result = Purchase::Bought;
        std::int64_t gold = 0;
        {
            Statement s(db_, "SELECT gold FROM avatars WHERE dbid = ?1");
            s.bind(1, dbid);
            if (s.step())
                gold = s.integer(0);
            else
                result = Purchase::NoAvatar;
        }
        // The first refusal wins: a missing avatar, then a skin already owned, then the price. An
        // owned skin is thus reported as owned even when the coins are short.
        if (result == Purchase::Bought) {
            Statement s(db_, "SELECT 1 FROM skins WHERE dbid = ?1 AND skin = ?2");
            s.bind(1, dbid).bind(2, skin);
            if (s.step()) result = Purchase::AlreadyOwned;
        }
        // An exact balance is enough: 50 coins buy a skin priced 50 and leave 0.
        if (result == Purchase::Bought && gold < price) result = Purchase::NotEnoughCoins;
        if (result == Purchase::Bought) {
            Statement pay(db_, "UPDATE avatars SET gold = gold - ?2 WHERE dbid = ?1");
            pay.bind(1, dbid).bind(2, std::int64_t{price}).run();
            // `got` is one past the avatar's highest, so after 'red' at 0 the next skin gets 1.
            Statement add(db_,
                          "INSERT INTO skins (dbid, skin, got) VALUES (?1, ?2, "
                          "(SELECT COALESCE(MAX(got), 0) + 1 FROM skins WHERE dbid = ?1))");
            add.bind(1, dbid).bind(2, skin).run();
        }
        // A refusal commits as well; it has written nothing, and this ends the transaction.
        Statement(db_, "COMMIT").run();
        return result;
    } catch (...) {
        Statement(db_, "ROLLBACK").run();
        throw;
    }
}

bool Store::grantSkin(std::uint64_t dbid, std::string_view skin) {
    // IGNORE covers just the duplicate skin. An unknown avatar still breaks the foreign key and
    // throws.
    Statement s(db_,
                "INSERT OR IGNORE INTO skins (dbid, skin, got) VALUES (?1, ?2, "
                "(SELECT COALESCE(MAX(got), 0) + 1 FROM skins WHERE dbid = ?1))");
    s.bind(1, dbid).bind(2, skin).run();
    return sqlite3_changes(db_) == 1;
}

bool Store::raiseRecord(std::uint64_t dbid, std::string_view key, std::int64_t value) {
    // A first record is stored and returns true whatever its value. With 70 stored, another 70
    // changes no row and returns false, while 71 replaces it.
    Statement s(db_,
                "INSERT INTO records (dbid, key, value) VALUES (?1, ?2, ?3) "
                "ON CONFLICT (dbid, key) DO UPDATE SET value = excluded.value WHERE excluded.value > value");
    s.bind(1, dbid).bind(2, key).bind(3, value).run();
    return sqlite3_changes(db_) == 1;
}

std::int64_t Store::record(std::uint64_t dbid, std::string_view key) {
    Statement s(db_, "SELECT value FROM records WHERE dbid = ?1 AND key = ?2");
    s.bind(1, dbid).bind(2, key);
    // No record reads as 0, the same as a stored 0; rankOf() tells the two apart.
    return s.step() ? s.integer(0) : 0;
}

std::int32_t Store::rankOf(std::uint64_t dbid, std::string_view key) {
    // Counts the records ahead of this one and adds 1. Ties go to the lower id: 90 for avatar 2
    // and 70 for avatars 3 and 5 rank 1, 2 and 3. top() must sort the same way, or a listed place
    // would differ from the rank.
    Statement s(db_,
                "SELECT 1 + (SELECT COUNT(*) FROM records o WHERE o.key = r.key AND "
                "(o.value > r.value OR (o.value = r.value AND o.dbid < r.dbid))) "
                "FROM records r WHERE r.dbid = ?1 AND r.key = ?2");
    s.bind(1, dbid).bind(2, key);
    return s.step() ? static_cast<std::int32_t>(s.integer(0)) : 0;
}

std::vector<RankRow> Store::top(std::string_view key, int count) {
    Statement s(db_,
                "SELECT a.name, r.value FROM records r JOIN avatars a ON a.dbid = r.dbid "
                "WHERE r.key = ?1 ORDER BY r.value DESC, r.dbid LIMIT ?2");
    s.bind(1, key).bind(2, count);
    std::vector<RankRow> out;
    while (s.step()) out.push_back({s.text(0), s.integer(1)});
    return out;
}

void Store::addChat(std::string_view line, int keep) {
    Statement add(db_, "INSERT INTO chat (line) VALUES (?1)");
    add.bind(1, line).run();
    // With the newest id at 105 and keep at 100, ids up to 5 go and 6 to 105 stay.
    Statement trim(db_, "DELETE FROM chat WHERE id <= (SELECT MAX(id) FROM chat) - ?1");
    trim.bind(1, keep).run();
}

std::vector<std::string> Store::chat(int count) {
    // The inner query picks the newest lines, the outer one turns them back to oldest first.
    Statement s(db_, "SELECT line FROM (SELECT id, line FROM chat ORDER BY id DESC LIMIT ?1) ORDER BY id");
    s.bind(1, count);
    std::vector<std::string> out;
    while (s.step()) out.push_back(s.text(0));
    return out;
}

}  // namespace server
