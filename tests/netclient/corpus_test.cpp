// Every input kept from the fuzz runs, replayed through the same entry points on every build.
#include "../../fuzz/harness.hpp"
#include "log_capture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Reads each file of the target's corpus directory whole, in binary. Sorting the paths makes the
// replay order the same on every machine. A missing directory throws and so fails the test.
std::vector<std::vector<std::uint8_t>> inputs(const char* target) {
    std::vector<std::vector<std::uint8_t>> out;
    const fs::path dir =
        fs::path(BRACKENLOOP_SOURCE_ASSETS).parent_path() / "tests/netclient/corpus" / target;
    std::vector<fs::path> files;
    for (const auto& f : fs::directory_iterator(dir)) files.push_back(f.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
}

TEST(FuzzCorpus, EveryKeptInputIsHandledSafely) {
    testing_support::LogCapture quiet;
    const Net::DEBUGLEVEL level = Net::Dbg::debugLevel();
    {
        // The harness lives in its own block, so it is destroyed before the classes, listeners and
        // message tables are reset below.
        fuzzing::Harness h;
        std::size_t count = 0;
        for (const auto& in : inputs("reader")) h.reader(in.data(), in.size()), ++count;
        // The first byte is not part of the table: its lowest bit picks the flag, so 3 gives true
        // and 2 gives false. An empty input has no such byte and is skipped uncounted.
        for (const auto& in : inputs("message_table"))
            if (!in.empty()) h.messageTable(in.data() + 1, in.size() - 1, (in[0] & 1) != 0), ++count;
        for (const auto& in : inputs("error_table")) h.errorTable(in.data(), in.size()), ++count;
        for (const auto& in : inputs("entity_defs")) h.entityDefs(in.data(), in.size()), ++count;
        // Guards against a replay that passes because it found next to nothing.
        EXPECT_GE(count, 6u);
    }
    Net::ScriptClass::remove("Net.Avatar");
    Net::ScriptClass::remove("Net.Account");
    Net::Event::clear();
    Net::NetApp::resetMessages();
    Net::Dbg::setDebugLevel(level);
}

}  // namespace
