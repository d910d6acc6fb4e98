/*
 * Checks the storage folder end to end: values go in through a Store, the Storage is flushed or
 * closed, and then the file itself or a freshly opened Storage is read back. The fixture gives
 * each test a temporary folder of its own and gathers the log entries of any kind but plain Log,
 * so a test can demand silence or an exact number of complaints. An open Storage holds its folder,
 * so tests close one before opening the same folder again. A flush reaches the disk only once the
 * frame has ended and the writer has finished, so a file is read after endOfFrame and
 * waitForWriter, or after closing.
 */
#include "engine/storage/storage.hpp"
#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/storage/atomic_file.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened comes back as an empty string, just like an empty one. Binary mode
// keeps the bytes exact for comparison.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream closes at the end of the statement, so the text is in the file before the
// next line runs.
void spit(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Matches folders as well as files. The order of a directory listing is unspecified, so callers
// assert that there is exactly one match before they take the first.
std::vector<fs::path> damagedCopies(const fs::path& folder, const std::string& name) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with(name + ".damaged-")) out.push_back(e.path());
    return out;
}

struct StorageTest : ::testing::Test {
    fs::path dir;
    std::vector<LogEntry> lines;
    int listener = 0;

    StorageTest() {
        // mkdtemp replaces the X's in place, so it needs a writable buffer that the string owns,
        // not a temporary path's text.
        std::string templ = (fs::temp_directory_path() / "bl-storage-XXXXXX").string();
        dir = mkdtemp(templ.data());
        listener = Log::addListener([this](const LogEntry& e) {
            if (e.kind != LogKind::Log) lines.push_back(e);
        });
    }
    ~StorageTest() override {
        // The listener holds a pointer to this fixture and must go before `lines` does. Storages
        // local to a test body are already closed by now, so the folder can be removed.
        Log::removeListener(listener);
        fs::remove_all(dir);
    }
    fs::path prefsFile() const { return dir / Storage::kPreferencesFile; }
    bool logged(const std::string& part) const {
        for (auto& l : lines)
            if (l.message.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(StorageTest, ValuesComeBackWithTheirTypes) {
    struct Case {
        const char* key;
        Store::Value value;
    };
    // The values sit at the edges of their types: 5000.0f has no fraction and could be mistaken
    // for an int once written as text, and 1e-38f is below the smallest normal float.
    const std::vector<Case> cases = {
        {"zero", 0},
        {"negative", -42},
        {"largest", INT_MAX},
        {"smallest", INT_MIN},
        {"coin", 5000.0f},
        {"tenth", 0.1f},
        {"tiny", 1e-38f},
        {"name",
         std::string(
             "Ada \"the\" snake\\ \xe5\xb0\x8f\xe8\x9b\x87 \xd8\xab\xd8\xb9\xd8\xa8\xd8\xa7\xd9\x86")},
        {"empty", std::string()},
        {"on", true},
        {"off", false},
    };
    {
        auto storage = Storage::open(dir);
        ASSERT_TRUE(storage);
        for (auto& c : cases) {
            // The branch is picked by the exact type held, so each value goes through its own
            // setter. A type without a branch would store nothing and be caught by the lookup
            // after reopening.
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    Store& s = storage->preferences();
                    if constexpr (std::is_same_v<T, int>) s.setInt(c.key, v);
                    if constexpr (std::is_same_v<T, float>) s.setFloat(c.key, v);
                    if constexpr (std::is_same_v<T, std::string>) s.setString(c.key, v);
                    if constexpr (std::is_same_v<T, bool>) s.setBool(c.key, v);
                },
                c.value);
        }
        storage->profile().setString("cPlayerName", "kept");
        storage->profile().setInt("gone", 1);
        storage->profile().deleteKey("gone");
    }
    // Nothing was flushed above, so these values can only be here because closing the first
    // Storage wrote them.
    auto storage = Storage::open(dir);
    ASSERT_TRUE(storage);
    Store& prefs = storage->preferences();
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto got = prefs.get(c.key);
        ASSERT_TRUE(got);
        // Variants compare the type they hold as well as the value, so 5000.0f read back as the
        // int 5000 would fail.
        EXPECT_EQ(*got, c.value);
    }
    // A value read as another type than it was stored with reads as the fallback.
    EXPECT_EQ(prefs.getInt("coin", 7), 7);
    EXPECT_EQ(prefs.getFloat("negative", 0.5f), 0.5f);
    EXPECT_EQ(prefs.getBool("zero", true), true);
    EXPECT_EQ(prefs.getString("missing", "x"), "x");
    EXPECT_EQ(storage->profile().getString("cPlayerName"), "kept");
    EXPECT_FALSE(storage->profile().hasKey("gone"));

    prefs.deleteAll();
    // The old Storage must be closed first: in a plain assignment, open would run while the old
    // one still held the folder, and would be refused.
    storage.reset();
    storage = Storage::open(dir);
    EXPECT_TRUE(storage->preferences().keys().empty());
    EXPECT_TRUE(lines.empty()) << lines.front().message;
}

TEST_F(StorageTest, ANumberThatCannotBeWrittenIsRefused) {
    auto storage = Storage::open(dir);
    storage->preferences().setFloat("speed", 2.5f);
    storage->preferences().setFloat("speed", std::numeric_limits<float>::quiet_NaN());
    storage->preferences().setFloat("speed", std::numeric_limits<float>::infinity());
    EXPECT_EQ(storage->preferences().getFloat("speed"), 2.5f);
    // One entry for each refused number; the earlier 2.5 stays stored.
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(StorageTest, ADamagedFileIsMovedAsideAndTheGameStartsWithDefaults) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Some rows are valid JSON that still cannot be held: 4294967296 is 2^32, too large for an
    // int, and 1e300 fits a double but not a float, which ends near 3.4e38. The binary row passes
    // its length of 3, or the string would stop at its leading zero byte.
    const std::vector<Case> cases = {
        {"cut short", "{\"coin\": 50"},
        {"empty", ""},
        {"not an object", "[1, 2, 3]"},
        {"a null", "{\"coin\": null}"},
        {"a list value", "{\"coin\": [1]}"},
        {"an int too large", "{\"coin\": 4294967296}"},
        {"a float too large", "{\"coin\": 1e300}"},
        {"binary", std::string("\x00\xff\xfe", 3)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        // Copies from the previous round would otherwise spoil the count of exactly one below.
        for (auto& p : damagedCopies(dir, Storage::kPreferencesFile)) fs::remove(p);
        spit(prefsFile(), c.text);
        {
            auto storage = Storage::open(dir);
            ASSERT_TRUE(storage);
            EXPECT_TRUE(storage->preferences().keys().empty());
            EXPECT_EQ(storage->preferences().getFloat("coin", 5000), 5000);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].kind, LogKind::Error);
            EXPECT_NE(lines[0].message.find("prefs.json.damaged-"), std::string::npos) << lines[0].message;
            storage->preferences().setInt("fresh", 1);
        }
        auto copies = damagedCopies(dir, Storage::kPreferencesFile);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(slurp(copies[0]), c.text);
        // Only the new key is in the fresh file: asking for "coin" with a fallback of 5000 did not
        // store it.
        EXPECT_EQ(nlohmann::json::parse(slurp(prefsFile())), nlohmann::json({{"fresh", 1}}));
    }
}

TEST_F(StorageTest, TextThatIsNoUtf8CostsItsBadBytesAloneOnTheWayInAndOut) {
    // Texts as a file may hold them, with what each reads as; the file keeps every value.
    struct Case {
        const char* key;
        std::string json;
        std::string read;
    };
    const std::vector<Case> cases = {
        {"stray", "\"Vi\xFFper\"", "Vi\uFFFDper"},
        {"chinese", "\"\xE4\xB8\xAD\"", "中"},
        {"high alone", R"("a\ud800b")", "a\uFFFDb"},
        {"high at the end", R"("a\uD83D")", "a\uFFFD"},
        {"low alone", R"("\udc00")", "\uFFFD"},
        {"high before a pair", R"("\ud800\ud83d\udc0d")", "\uFFFD\U0001F40D"},
        {"low before high", R"("\udc0d\ud83d")", "\uFFFD\uFFFD"},
        {"pair", R"("\ud83d\udc0d")", "\U0001F40D"},
        {"escaped backslash", R"("\\ud800")", "\\ud800"},
    };
    // All the texts share one file with a sound number, so a bad text that cost more than itself
    // would show in "coin" or in another row.
    std::string file = "{\"coin\": 50";
    for (const Case& c : cases) file += ", \"" + std::string(c.key) + "\": " + c.json;
    file += "}";
    // The save file and the preferences are read alike.
    spit(prefsFile(), file);
    spit(dir / Storage::kProfileFile, file);
    {
        auto storage = Storage::open(dir);
        for (Store* store : {&storage->preferences(), &storage->profile()}) {
            EXPECT_EQ(store->getInt("coin"), 50);
            for (const Case& c : cases) EXPECT_EQ(store->getString(c.key), c.read) << c.key;
        }
        EXPECT_TRUE(lines.empty()) << lines.front().message;
        // A text the game was handed without repair is written with the mark, never refused.
        storage->preferences().setString("other", "a\xC0z");
        storage->preferences().flush();
        storage->endOfFrame();
    }
    EXPECT_EQ(nlohmann::json::parse(slurp(prefsFile()))["other"], "a\uFFFDz");
    EXPECT_TRUE(damagedCopies(dir, Storage::kPreferencesFile).empty());
    EXPECT_TRUE(damagedCopies(dir, Storage::kProfileFile).empty());
}

TEST_F(StorageTest, AFolderInPlaceOfTheFileIsMovedAsideToo) {
    // This makes prefs.json itself a folder, and one with contents, so it can be neither
    // overwritten by a file nor dropped without losing something.
    fs::create_directories(prefsFile() / "inside");
    auto storage = Storage::open(dir);
    ASSERT_TRUE(storage);
    ASSERT_EQ(damagedCopies(dir, Storage::kPreferencesFile).size(), 1u);
    EXPECT_TRUE(fs::is_directory(damagedCopies(dir, Storage::kPreferencesFile)[0] / "inside"));
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(StorageTest, AWriteThatFailsLeavesTheOldFile) {
    auto storage = Storage::open(dir);
    storage->preferences().setInt("coin", 1);
    storage->preferences().flush();
    storage->endOfFrame();
    // The first write must be finished before its bytes are taken as the baseline and the obstacle
    // is put in the way.
    storage->waitForWriter();
    const std::string before = slurp(prefsFile());

    // The temporary file cannot be made while a folder stands in its place.
    fs::create_directory(dir / "prefs.json.tmp");
    storage->preferences().setInt("coin", 2);
    storage->preferences().flush();
    storage->endOfFrame();
    storage->waitForWriter();
    EXPECT_EQ(slurp(prefsFile()), before);
    EXPECT_EQ(storage->failedWrites(), 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].kind, LogKind::Error);
    EXPECT_NE(lines[0].message.find("prefs.json"), std::string::npos);

    fs::remove(dir / "prefs.json.tmp");
    // Nothing is set again before this flush, so the value 2 must have stayed marked as unsaved
    // when its write failed.
    storage->preferences().flush();
    storage->endOfFrame();
    storage->waitForWriter();
    EXPECT_EQ(nlohmann::json::parse(slurp(prefsFile()))["coin"], 2);
}

TEST_F(StorageTest, AProcessKilledWhileWritingLeavesTheOldFileOrTheNew) {
    // Two versions big enough that a write takes a while, so that kills land in the middle of one.
    std::string versions[2];
    for (int v = 0; v < 2; ++v) {
        nlohmann::json doc;
        for (int i = 0; i < 20000; ++i)
            doc[fmt::format("key{}", i)] = fmt::format("version {} of value {}", v, i);
        versions[v] = doc.dump();
    }
    ASSERT_TRUE(replaceFile(prefsFile(), versions[0]));
    // Each round lets the child finish one more write before the parent is told: round 0 signals
    // after the first, round 7 after the eighth.
    for (int round = 0; round < 8; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            for (int i = 0; i < 100000; ++i) {
                replaceFile(prefsFile(), versions[(i + 1) % 2]);
                // Tell the parent after a few writes, then go on writing until killed.
                if (i == round) (void)!write(ready[1], "x", 1);
            }
            // _exit skips destructors and the test runner's own teardown, which in the child would
            // delete the folder the parent is still using.
            _exit(0);
        }
        // With its own write end closed, the parent's read returns 0 if the child dies early,
        // instead of waiting forever.
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ran through all its writes would exit normally and fail here, so a round
        // cannot pass without a real kill. Waiting for the child also ensures that nobody is
        // writing when the file is read.
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string now = slurp(prefsFile());
        EXPECT_TRUE(now == versions[0] || now == versions[1])
            << "round " << round << ": " << now.size() << " bytes";
    }
    // Whatever the kills left beside the file must neither be taken for data nor cause a log
    // entry.
    auto storage = Storage::open(dir);
    EXPECT_EQ(storage->preferences().keys().size(), 20000u);
    EXPECT_TRUE(lines.empty());
}

TEST_F(StorageTest, AFolderThatCannotBeUsedIsRefusedWithOneLineNamingIt) {
    auto first = Storage::open(dir);
    ASSERT_TRUE(first);
    EXPECT_FALSE(Storage::open(dir));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].message.find("already using the data folder " + dir.string()), std::string::npos);
    first.reset();
    EXPECT_TRUE(Storage::open(dir));

    lines.clear();
    spit(dir / "plain-file", "x");
    // A folder cannot be made beneath a plain file whatever rights the user has, so this fails
    // even when the tests run as root.
    const fs::path under = dir / "plain-file" / "brackenloop";
    EXPECT_FALSE(Storage::open(under));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].message.find(under.string()), std::string::npos) << lines[0].message;
}

TEST_F(StorageTest, TheDeviceIdentifierIsRandomAndKeptInTheFolder) {
    std::string id;
    {
        auto storage = Storage::open(dir);
        id = storage->deviceId();
    }
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The temporary Storage lives until the end of the statement and then lets go of the folder.
    EXPECT_EQ(Storage::open(dir)->deviceId(), id);

    fs::path other = dir / "other";
    // The folder does not exist yet, so opening it must create it; the garbage written below
    // relies on that.
    EXPECT_NE(Storage::open(other)->deviceId(), id);

    spit(other / Storage::kDeviceIdFile, "garbage");
    auto storage = Storage::open(other);
    EXPECT_EQ(storage->deviceId().size(), 32u);
    EXPECT_EQ(damagedCopies(other, Storage::kDeviceIdFile).size(), 1u);
}

// `at` is the index of the next entry, so update takes plan[at] and steps on, and lateUpdate finds
// the same frame's value at plan[at - 1]. With "second" and "late" both set after the flush, a
// flush that saved at once would miss them.
struct Writer : Behaviour<Writer> {
    std::vector<int> plan;  // one value a frame, written and flushed; 0 writes nothing
    std::size_t at = 0;
    void update() override {
        if (at >= plan.size()) return;
        const int v = plan[at++];
        if (v == 0) return;
        Store& s = Storage::current().preferences();
        s.setInt("first", v);
        s.flush();
        s.setInt("second", v);  // after the flush, same frame: lands with it
    }
    void lateUpdate() override {
        if (at == 0 || at > plan.size() || plan[at - 1] == 0) return;
        Storage::current().preferences().setInt("late", plan[at - 1]);
    }
};

TEST_F(StorageTest, AFlushWritesTheStoreAsItStandsAtTheEndOfTheFrame) {
    auto storage = Storage::open(dir);
    Runtime rt;
    // From here the runtime's frames drive the storage, which is why this test never calls
    // endOfFrame itself.
    storage->attach(rt);
    rt.registerScene("main", [](Scene& s) { s.create("w").addComponent<Writer>(); });
    rt.loadSceneNow("main");
    auto* w = rt.findObject("w")->getComponent<Writer>();
    w->plan = {1, 0, 2};
    auto onDisk = [&] {
        storage->waitForWriter();
        return nlohmann::json::parse(slurp(prefsFile()));
    };

    rt.frame();
    EXPECT_EQ(onDisk(), nlohmann::json({{"first", 1}, {"second", 1}, {"late", 1}}));

    // Changed without a flush: stays in memory until a flush or quitting.
    storage->preferences().setInt("unflushed", 9);
    rt.frame();
    EXPECT_FALSE(onDisk().contains("unflushed"));

    rt.frame();
    // A flush writes the whole store, so the key left over from the frame before goes along with
    // the new values.
    EXPECT_EQ(onDisk(), nlohmann::json({{"first", 2}, {"second", 2}, {"late", 2}, {"unflushed", 9}}));

    storage->preferences().setInt("atQuit", 3);
    storage.reset();
    EXPECT_EQ(nlohmann::json::parse(slurp(prefsFile()))["atQuit"], 3);
}

}  // namespace
