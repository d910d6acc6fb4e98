// The store on its own: passwords kept only as salted hashes, values bound rather than spliced
// into SQL, and a purchase that happens whole or not at all.
#include "standins/server/store.hpp"
#include "standins/server/password.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace {

// The same password is hashed twice on purpose: different salts must give different hashes, so a
// check has to use the salt kept with the hash.
TEST(PasswordTest, HashesAreSaltedAndCheckTheRightPasswordOnly) {
    const server::PasswordHash a = server::hashPassword("135790");
    const server::PasswordHash b = server::hashPassword("135790");
    EXPECT_NE(a.salt, b.salt);
    EXPECT_NE(a.hash, b.hash);
    EXPECT_EQ(a.hash.find("135790"), std::string::npos);
    EXPECT_TRUE(server::checkPassword("135790", a));
    EXPECT_FALSE(server::checkPassword("135791", a));
    EXPECT_FALSE(server::checkPassword("", a));
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time from sharing one
        // database file.
        file = std::filesystem::temp_directory_path() /
               ("bl-store-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
        // A run that was cut short may have left a file of the same name, and its rows would spoil
        // this test.
        std::filesystem::remove(file);
        std::string error;
        store = server::Store::open(file.string(), &error);
        ASSERT_TRUE(store) << error;
    }
    void TearDown() override {
        // The store is closed before its file is removed.
        store.reset();
        std::filesystem::remove(file);
    }
    std::filesystem::path file;
    std::unique_ptr<server::Store> store;
};

TEST_F(StoreTest, TextThatLooksLikeSqlIsKeptAsText) {
    // Spliced into a statement, the quote would end the text and the rest would run as SQL. The
    // second name would turn a condition into one that holds for every row, so account() must find
    // nothing for it.
    const std::string name = "Robert'); DROP TABLE avatars;--";
    ASSERT_TRUE(store->createAccount(name, server::hashPassword("x")));
    auto row = store->createAvatar(name, name, 1);
    ASSERT_TRUE(row);
    store->setName(row->dbid, "x' OR '1'='1");
    EXPECT_EQ(store->avatars(name).at(0).name, "x' OR '1'='1");
    EXPECT_TRUE(store->account(name));
    EXPECT_FALSE(store->account("x' OR '1'='1"));
}

TEST_F(StoreTest, APurchaseTakesTheCoinsAndGivesTheSkinTogetherOrNeither) {
    store->createAccount("a", server::hashPassword("x"));
    const std::uint64_t dbid = store->createAvatar("a", "A", 1)->dbid;
    // Of 120 coins, 500 is too much. "red" would cost 10 but a new avatar already has it, and 100
    // is paid and leaves 20.
    store->addGold(dbid, 120);
    EXPECT_EQ(store->buySkin(dbid, "changE", 500), server::Purchase::NotEnoughCoins);
    EXPECT_EQ(store->buySkin(dbid, "red", 10), server::Purchase::AlreadyOwned);
    EXPECT_EQ(store->buySkin(dbid, "baXiGouGou", 100), server::Purchase::Bought);
    EXPECT_EQ(store->avatar(dbid)->gold, 20);
    EXPECT_EQ(store->avatar(dbid)->skins, (std::vector<std::string>{"red", "baXiGouGou"}));

    // A failure while the skin is written leaves the coins where they were.
    sqlite3* db = nullptr;
    // The trigger is added through a second connection. It is stored in the database file, so it
    // also acts on the inserts made by the store.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER no_tigers BEFORE INSERT ON skins WHEN NEW.skin = 'xiBanYaLaoHu' "
                           "BEGIN SELECT RAISE(ABORT, 'no'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // 20 + 80 is exactly the price, so the coins suffice and it is the insert of the skin that
    // fails. The balance must then still be 100, with the two skins from before.
    store->addGold(dbid, 80);
    EXPECT_THROW(store->buySkin(dbid, "xiBanYaLaoHu", 100), std::runtime_error);
    EXPECT_EQ(store->avatar(dbid)->gold, 100);
    EXPECT_EQ(store->avatar(dbid)->skins.size(), 2u);
}

TEST_F(StoreTest, CoinsNeverPassTheLargestBalance) {
    store->createAccount("a", server::hashPassword("x"));
    const std::uint64_t dbid = store->createAvatar("a", "A", 1)->dbid;
    // The first grant fits. The second would make 4000000000, so the balance stops at 2147483647,
    // the largest signed 32-bit number, and the third leaves it there.
    for (int i = 0; i < 3; ++i) store->addGold(dbid, 2000000000);
    EXPECT_EQ(store->avatar(dbid)->gold, 2147483647);
}

}  // namespace
