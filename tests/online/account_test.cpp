// The account keeps its avatars in the server's order, and every event it fires carries a copy
// of them: the manager on the main thread never holds the table that the network thread writes.
#include "../netclient/log_capture.hpp"
#include "out_journal.hpp"

#include "online/account.hpp"
#include "online/vocabulary.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using testing_support::OutJournal;

// Drives an account's server handlers directly and checks two results: the avatar table it keeps
// and the events it fires. Helpers build the tables a handler receives, a single avatar or a list
// wrapped under "values", and reduce an avatar table to its ids. Handler calls play the network
// thread's part, and taking from the journal plays the main thread's. One test puts the two on
// real threads.
Net::Value::Table entry(std::uint64_t dbid, const std::string& name) {
    return {{"dbid", dbid}, {"name", name}, {"roleType", std::uint8_t{1}}};
}
Net::Value::Table listOf(std::initializer_list<Net::Value::Table> entries) {
    Net::Value::List values;
    for (const auto& e : entries) values.emplace_back(e);
    return {{"values", std::move(values)}};
}
// Ids come out in the table's own order, so comparing vectors checks the order as well as the
// contents.
std::vector<std::uint64_t> ids(const Net::AvatarTable& t) {
    std::vector<std::uint64_t> out;
    for (const auto& [id, e] : t.entries()) out.push_back(id);
    return out;
}

// Member order matters: members are built in the order declared and before SetUp. Clearing in
// SetUp would remove the listeners that the journal had just registered, so a first member does
// it.
class AccountScript : public ::testing::Test {
protected:
    // Listeners of earlier tests go before this one's journal listens.
    struct Fresh {
        Fresh() { Net::Event::clear(); }
    } fresh;
    void TearDown() override { Net::Event::clear(); }
    testing_support::LogCapture log;
    std::shared_ptr<Net::Account> account = std::make_shared<Net::Account>(1001);
    OutJournal journal{vocab::out::onReqAvatarList, vocab::out::onCreateAvatarResult,
                       vocab::out::onRemoveAvatar};
};

TEST_F(AccountScript, TheListKeepsTheServersOrderAndLogsEachName) {
    // 30, 10, 20 is sorted neither up nor down, so a table that sorted its ids would fail.
    account->onReqAvatarList(listOf({entry(30, "Moss"), entry(10, "Fern"), entry(20, "Reed")}));
    EXPECT_EQ(ids(account->avatarsCopy()), (std::vector<std::uint64_t>{30, 10, 20}));
    auto heard = journal.take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(ids(Net::AvatarTable::fromValue(heard[0].args[0])), (std::vector<std::uint64_t>{30, 10, 20}));
    for (const char* line : {"name0=Moss", "name1=Fern", "name2=Reed", "avatarsize=3"})
        EXPECT_EQ(log.count(engine::LogKind::Log, line), 1) << line;
}

TEST_F(AccountScript, LaterChangesDoNotReachAnEventAlreadyFired) {
    account->onReqAvatarList(listOf({entry(30, "Moss")}));
    account->onCreateAvatarResult(0, entry(40, "Fern"));
    // The network thread goes on before the main thread's pass runs.
    account->onRemoveAvatar(30);
    // The account never held 77; the removal changes nothing in the table.
    account->onRemoveAvatar(77);
    auto heard = journal.take();
    ASSERT_EQ(heard.size(), 4u);
    // The creation event still lists 30, although 30 was removed before the journal was read. The
    // removal event, fired later, lists only 40.
    EXPECT_EQ(ids(Net::AvatarTable::fromValue(heard[1].args[2])), (std::vector<std::uint64_t>{30, 40}));
    EXPECT_EQ(heard[2].args[0], Net::Value(std::uint64_t{30}));
    EXPECT_EQ(ids(Net::AvatarTable::fromValue(heard[2].args[1])), (std::vector<std::uint64_t>{40}));
    // An id it never had is still reported.
    EXPECT_EQ(heard[3].args[0], Net::Value(std::uint64_t{77}));
}

TEST_F(AccountScript, AFailedCreationAddsNothingButIsReported) {
    // A nonzero code means failure: the entry that comes with it is ignored, but the event still
    // carries the code.
    account->onCreateAvatarResult(3, entry(40, "Fern"));
    auto heard = journal.take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].args[0], Net::Value(std::uint8_t{3}));
    EXPECT_TRUE(account->avatarsCopy().empty());
    EXPECT_EQ(log.count(engine::LogKind::Error, "Account::onCreateAvatarResult: retcode=3"), 1);
}

TEST_F(AccountScript, ARepeatedIdFailsTheListAndFiresNothing) {
    // The handler throws before it fires, so no listener sees a half-built list.
    EXPECT_THROW(account->onReqAvatarList(listOf({entry(30, "Moss"), entry(30, "Fern")})), std::exception);
    EXPECT_TRUE(journal.take().empty());
}

TEST_F(AccountScript, TheMainThreadReadsTheTableWhileTheNetworkThreadWritesIt) {
    std::atomic<bool> done{false};
    std::thread network([&] {
        for (std::uint64_t i = 1; i <= 300; ++i) {
            // Each round replaces the list with i and i + 1000 and then removes i. The table
            // therefore holds no avatars before the first round, and one or two afterwards.
            account->onReqAvatarList(listOf({entry(i, "Moss"), entry(i + 1000, "Fern")}));
            account->onRemoveAvatar(i);
        }
        done = true;
    });
    std::size_t seen = 0;
    while (!done) {
        Net::AvatarTable copy = account->avatarsCopy();
        // More than two would mean that a copy mixed two rounds.
        EXPECT_LE(copy.size(), 2u);
        seen += copy.size();
        // Takes events while the other thread is still firing them, and keeps them from piling up.
        journal.take();
    }
    // The join comes before the last check. Round 300 leaves only 1300.
    network.join();
    EXPECT_EQ(ids(account->avatarsCopy()), (std::vector<std::uint64_t>{1300}));
}

}  // namespace
