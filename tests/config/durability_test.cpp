// A profile and the three balances outlive a restart, a kill at any moment of a write and a
// damaged file.
#include "config/currency_controller.hpp"
#include "config/first_scene_controller.hpp"
#include "config/game_save_data.hpp"
#include "config/player_prefs.hpp"

#include "engine/core/class_state.hpp"
#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/storage/storage.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

// Each frame it puts the frame's number into every balance and into the profile, as a game that
// earns and spends all the time would.
struct Earner : engine::Behaviour<Earner> {
    std::int64_t k = 0;
    // Goes on from what the last run left.
    void start() override { k = static_cast<std::int64_t>(CurrencyController::GetBalance(1)); }
    void update() override {
        ++k;
        CurrencyController::SetBalance(0, 5000.0f + static_cast<float>(k));
        CurrencyController::SetBalance(1, static_cast<float>(k));
        CurrencyController::SetBalance(2, static_cast<float>(k) * 0.5f);
        CurrencyController::SetTotalEarning(2, static_cast<float>(k));
        GameSaveData::goldMoney = static_cast<int>(k);
        GameSaveData::cPlayerName = fmt::format("小鹿 {}", k);
        GameSaveData::Save();
    }
};

void buildGame(engine::Scene& s) {
    s.create("FirstSceneController").addComponent<FirstSceneController>();
    s.create("GameSaveData").addComponent<GameSaveData>();
    s.create("earner").addComponent<Earner>();
}

struct Game {
    std::unique_ptr<engine::Storage> storage;
    std::unique_ptr<engine::Runtime> rt;
    explicit Game(const fs::path& dir) {
        engine::ClassStateRegistry::resetAll();
        storage = engine::Storage::open(dir);
        if (!storage) return;
        rt = std::make_unique<engine::Runtime>();
        storage->attach(*rt);
        rt->registerScene("main", buildGame);
    }
    ~Game() {
        rt.reset();
        storage.reset();
        engine::ClassStateRegistry::resetAll();
    }
    void start() { rt->loadSceneNow("main"); }
};

// What a start of the game finds, read the way the game reads it.
struct Found {
    float coin, speed, ruby, rubyTotal;
    int gold;
    std::string name;
};
Found reopen(const fs::path& dir) {
    engine::ClassStateRegistry::resetAll();
    auto storage = engine::Storage::open(dir);
    EXPECT_TRUE(storage);
    if (!storage) return {};
    CPlayerPrefs::useRijndael(true);
    const engine::Store& p = storage->profile();
    Found f{CurrencyController::GetBalance(0), CurrencyController::GetBalance(1),
            CurrencyController::GetBalance(2), CurrencyController::GetTotalEarning(2),
            p.getInt("goldMoney", -1),         p.getString("cPlayerName")};
    engine::ClassStateRegistry::resetAll();
    return f;
}

struct DurabilityTest : ::testing::Test {
    fs::path dir;
    std::vector<engine::LogEntry> lines;
    int listener = 0;
    DurabilityTest() {
        std::string templ = (fs::temp_directory_path() / "bl-durable-XXXXXX").string();
        dir = mkdtemp(templ.data());
        listener = engine::Log::addListener([this](const engine::LogEntry& e) {
            // Without a server the profile's request for bot names has nobody to go to; that is all.
            if (e.kind != engine::LogKind::Log && e.message.find("Event::fireIn: ") == std::string::npos)
                lines.push_back(e);
        });
    }
    ~DurabilityTest() override {
        engine::Log::removeListener(listener);
        fs::remove_all(dir);
    }
    int damagedCopies() const {
        int n = 0;
        for (auto& e : fs::directory_iterator(dir))
            n += e.path().filename().string().find(".damaged-") != std::string::npos;
        return n;
    }
};

TEST_F(DurabilityTest, ProfileAndBalancesSurviveARestart) {
    {
        Game game(dir);
        game.start();
        for (int i = 0; i < 30; ++i) game.rt->frame();
    }
    const Found f = reopen(dir);
    EXPECT_EQ(f.coin, 5030);
    EXPECT_EQ(f.speed, 30);
    EXPECT_EQ(f.ruby, 15);
    EXPECT_EQ(f.gold, 30);
    EXPECT_EQ(f.name, "小鹿 30");
    EXPECT_TRUE(lines.empty());
    // Balances are kept scrambled.
    std::ifstream in(dir / engine::Storage::kPreferencesFile);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("5030"), std::string::npos);
}

TEST_F(DurabilityTest, AKillAtAnyMomentLeavesTheOldValuesOrTheNewNeverLostOrReset) {
    std::mt19937 pick(20240611);
    std::int64_t lastFound = 0;
    for (int round = 0; round < 6; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            engine::Log::setEcho(false);
            Game game(dir);
            if (!game.storage) _exit(3);
            game.start();
            auto* earner = game.rt->findObject("earner")->getComponent<Earner>();
            for (;;) {
                game.rt->frame();
                if (earner->k % 5 == 0) {
                    // Tell the parent what is surely on the disk now; it kills us after some of these.
                    game.storage->waitForWriter();
                    const std::int64_t sure = earner->k;
                    if (write(pipeFds[1], &sure, sizeof sure) != sizeof sure) _exit(4);
                }
            }
        }
        close(pipeFds[1]);
        const int reports = std::uniform_int_distribution<int>(1, 40)(pick);
        std::int64_t sure = 0;
        for (int i = 0; i < reports; ++i)
            ASSERT_EQ(read(pipeFds[0], &sure, sizeof sure), static_cast<ssize_t>(sizeof sure));
        kill(child, SIGKILL);
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        const Found f = reopen(dir);
        // One frame's balances together, not older than what the child knew to be written, and
        // never behind what the last round left.
        const auto k = static_cast<std::int64_t>(f.speed);
        EXPECT_GE(k, sure) << "round " << round;
        EXPECT_GT(sure, lastFound) << "round " << round;
        EXPECT_EQ(f.coin, 5000.0f + static_cast<float>(k)) << "round " << round;
        EXPECT_EQ(f.ruby, static_cast<float>(k) * 0.5f) << "round " << round;
        EXPECT_EQ(f.rubyTotal, static_cast<float>(k)) << "round " << round;
        EXPECT_GE(f.gold, sure) << "round " << round;
        EXPECT_EQ(f.name, fmt::format("小鹿 {}", f.gold)) << "round " << round;
        lastFound = k;
    }
    EXPECT_EQ(damagedCopies(), 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(DurabilityTest, ADamagedFileIsSetAsideAndTheGamePlaysOnFromDefaults) {
    {
        Game game(dir);
        game.start();
        for (int i = 0; i < 10; ++i) game.rt->frame();
    }
    // Half a preferences file, as a disk that failed under it might leave.
    const fs::path prefsFile = dir / engine::Storage::kPreferencesFile;
    std::string text;
    {
        std::ifstream in(prefsFile);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(prefsFile, std::ios::trunc) << text.substr(0, text.size() / 2);

    const Found f = reopen(dir);
    EXPECT_EQ(f.coin, 5000);
    EXPECT_EQ(f.speed, 0);
    EXPECT_EQ(f.ruby, 0);
    EXPECT_EQ(f.gold, 10);
    EXPECT_EQ(f.name, "小鹿 10");
    EXPECT_EQ(damagedCopies(), 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].kind, engine::LogKind::Error);

    // The game goes on and what it earns from now on is kept.
    {
        Game game(dir);
        game.start();
        for (int i = 0; i < 4; ++i) game.rt->frame();
    }
    const Found after = reopen(dir);
    EXPECT_EQ(after.speed, 4);
    EXPECT_EQ(after.gold, 4);
    EXPECT_EQ(damagedCopies(), 1);
}

}  // namespace
