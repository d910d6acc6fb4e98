/*
 * Checks the log filter with its time stamp, and the pool that hands used objects out again. The
 * log tests write through Dbg and read the lines back from a capture, with the wall clock replaced
 * where the exact time matters. Level and clock are shared by the process, so the fixture puts
 * them back after each test. The pool tests go from reuse on one thread to four threads competing
 * for the same objects.
 */
#include "netclient/dbg.hpp"
#include "netclient/object_pool.hpp"

#include "log_capture.hpp"

#include "engine/core/time.hpp"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

using engine::LogKind;
using Net::Dbg;
using Net::DEBUGLEVEL;

namespace {

// "[yyyy-MM-dd HH:mm:ss fff] ": d stands for a digit, anything else for itself.
bool hasTimeHead(const std::string& line) {
    const std::string form = "[dddd-dd-dd dd:dd:dd ddd] ";
    if (line.size() < form.size()) return false;
    for (std::size_t i = 0; i < form.size(); ++i)
        if (form[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != form[i])
            return false;
    return true;
}

struct DbgFixture : ::testing::Test {
    testing_support::LogCapture log;
    ~DbgFixture() override {
        Dbg::setDebugLevel(DEBUGLEVEL::DEBUG);
        engine::WallClock::setSource({});
    }
    // Which of debug, info, warning and error were written, as "DIWE" with a dash for each silent one.
    std::string written() {
        // Starts from an empty log, so only the four lines written below are counted.
        log.clear();
        Dbg::DEBUG_MSG("d");
        Dbg::INFO_MSG("i");
        Dbg::WARNING_MSG("w");
        Dbg::ERROR_MSG("e");
        std::string out = "----";
        for (const auto& e : log.entries()) {
            const char c = e.message.back();
            // The last character names the call, as each message is a single letter after the time
            // head. A 'w' goes to slot 2, becomes 'W' and must be a warning; debug and info share
            // the plain kind.
            const int slot = c == 'd' ? 0 : c == 'i' ? 1 : c == 'w' ? 2 : 3;
            out[slot] = static_cast<char>(std::toupper(c));
            const LogKind want = slot == 2 ? LogKind::Warning : slot == 3 ? LogKind::Error : LogKind::Log;
            EXPECT_EQ(e.kind, want) << e.message;
        }
        return out;
    }
};

TEST_F(DbgFixture, EachLevelWritesItselfAndWhatIsMoreSerious) {
    const std::pair<DEBUGLEVEL, const char*> cases[] = {
        {DEBUGLEVEL::DEBUG, "DIWE"}, {DEBUGLEVEL::INFO, "-IWE"},  {DEBUGLEVEL::WARNING, "--WE"},
        {DEBUGLEVEL::ERROR, "---E"}, {DEBUGLEVEL::NOLOG, "----"},
    };
    for (auto [level, expected] : cases) {
        Dbg::setDebugLevel(level);
        EXPECT_EQ(written(), expected) << static_cast<int>(level);
    }
}

TEST_F(DbgFixture, LinesStartWithTheLocalTimeToTheMillisecond) {
    // The fixed time ends in 042 milliseconds, which must keep its leading zero. Date and hour
    // depend on the local zone, so they are checked by shape alone; the text from position 21,
    // where the milliseconds start, is compared exactly.
    engine::WallClock::setSource(
        [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1'790'000'000'042)); });
    Dbg::INFO_MSG("Net::Client::login: start");
    ASSERT_EQ(log.size(), 1u);
    const std::string line = log.entries()[0].message;
    EXPECT_TRUE(hasTimeHead(line)) << line;
    EXPECT_EQ(line.substr(21), "042] Net::Client::login: start");
    // Finding the head at position 0 means the line starts with it; the fixed clock makes both
    // heads equal.
    EXPECT_EQ(line.rfind(Dbg::getHead(), 0), 0u);
}

struct Buffer {
    std::vector<char> bytes;
};

TEST(ObjectPool, AReclaimedObjectComesBackAndAnEmptyPoolMakesNewOnes) {
    using Pool = Net::ObjectPool<Buffer>;
    auto first = Pool::createObject();
    auto second = Pool::createObject();
    EXPECT_NE(first.get(), second.get());
    // Kept for comparing addresses only, since ownership moves to the pool on the next line.
    Buffer* kept = first.get();
    Pool::reclaimObject(std::move(first));
    auto again = Pool::createObject();
    EXPECT_EQ(again.get(), kept);
    Pool::reclaimObject(std::move(again));
    Pool::reclaimObject(std::move(second));
    EXPECT_EQ(Pool::idleCount(), 2u);
    // The pool's idle objects belong to the state that this reset clears.
    engine::ClassStateRegistry::resetAll();
    EXPECT_EQ(Pool::idleCount(), 0u);
}

TEST(ObjectPool, ThreadsTakeAndGiveBackWithoutLosingOrSharingAnObject) {
    struct Stream {
        int owner = -1;
    };
    using Pool = Net::ObjectPool<Stream>;
    constexpr int kThreads = 4, kRounds = 2000;
    std::atomic<int> clashes{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &clashes] {
            for (int i = 0; i < kRounds; ++i) {
                auto s = Pool::createObject();
                // An owner other than -1 means that another thread still holds this object, or
                // that it came back without its reset.
                if (s->owner != -1) ++clashes;
                s->owner = t;
                s->owner = -1;  // reset before giving back, as callers do
                Pool::reclaimObject(std::move(s));
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(clashes.load(), 0);
    // Each thread holds one object at a time, so four threads never need more than four. A larger
    // count would mean that new ones were made while others lay idle.
    EXPECT_LE(Pool::idleCount(), static_cast<std::size_t>(kThreads));
}

}  // namespace
