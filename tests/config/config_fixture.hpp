// What the tests of the configuration floor share: class-wide state put back, a data folder of
// their own with the game's stores, a runtime to run frames in, and the log lines written.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/storage/storage.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace configtest {

struct Fixture : ::testing::Test {
    std::filesystem::path dir;
    std::unique_ptr<engine::Storage> storage;
    std::unique_ptr<engine::Runtime> rt;
    std::vector<engine::LogEntry> lines;
    int listener = 0;

    Fixture() {
        engine::ClassStateRegistry::resetAll();
        engine::Random::seed(7);
        std::string templ = (std::filesystem::temp_directory_path() / "bl-config-XXXXXX").string();
        dir = mkdtemp(templ.data());
        listener = engine::Log::addListener([this](const engine::LogEntry& e) { lines.push_back(e); });
        openStorage();
        rt = std::make_unique<engine::Runtime>();
        storage->attach(*rt);
    }
    ~Fixture() override {
        rt.reset();
        storage.reset();
        engine::Log::removeListener(listener);
        std::filesystem::remove_all(dir);
        engine::ClassStateRegistry::resetAll();
    }
    void openStorage() {
        storage = engine::Storage::open(dir);
        ASSERT_TRUE(storage);
    }
    // As a new start of the game on the same data folder: what was written is on the disk, the
    // class-wide state starts afresh.
    void restart() {
        rt.reset();
        storage.reset();
        engine::ClassStateRegistry::resetAll();
        openStorage();
        rt = std::make_unique<engine::Runtime>();
        storage->attach(*rt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt->frame();
    }
    int logged(const std::string& part) const {
        int n = 0;
        for (auto& l : lines)
            if (l.message.find(part) != std::string::npos) ++n;
        return n;
    }
    int warningsAndErrors() const {
        int n = 0;
        for (auto& l : lines)
            if (l.kind != engine::LogKind::Log) ++n;
        return n;
    }
};

}  // namespace configtest
