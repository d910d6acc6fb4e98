// How long the local server takes to relay a position in a full room: 50 players, each sending
// 20 position updates a second, as the game's client does while a snake moves. The delay is
// measured from a player's send to each other player's receipt, all on loopback, and reported as
// the median and the 99th percentile.
#include "../../tests/standins/server/raw_peer.hpp"

#include "standins/server/game_server.hpp"
#include "standins/server/log.hpp"

#include <benchmark/benchmark.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace msg = server::msg;

constexpr int kPlayers = 50;
constexpr auto kUpdateEvery = std::chrono::milliseconds(50);

struct Player {
    std::unique_ptr<testing_support::RawPeer> peer = std::make_unique<testing_support::RawPeer>();
    // Who alias n stands for, as this player's client would keep it.
    std::vector<std::int32_t> aliases;
    // By sender: how many of its updates came in so far.
    std::map<std::int32_t, std::size_t> received;
    std::vector<Clock::time_point> sent;
};

void note(Player& p, const testing_support::RawPeer::Message& m, Clock::time_point now,
          const std::map<std::int32_t, Player*>& byEid, std::vector<double>& delays) {
    if (m.id == msg::Client_onEntityEnterWorld) {
        p.aliases.push_back(server::Reader(m.body).i32());
    } else if (m.id == msg::Client_onEntityLeaveWorld) {
        std::erase(p.aliases, server::Reader(m.body).i32());
    } else if (m.id == msg::Client_onUpdateData_xyz) {
        const std::uint8_t alias = m.body.at(0);
        if (alias >= p.aliases.size()) return;
        const std::int32_t from = p.aliases[alias];
        const std::size_t n = p.received[from]++;
        const Player* sender = byEid.at(from);
        if (n < sender->sent.size())
            delays.push_back(std::chrono::duration<double, std::milli>(now - sender->sent[n]).count());
    }
}

void BM_ServerRelaysARoomOf50(benchmark::State& state) {
    server::setLogSink([](std::string_view) {});
    std::string error;
    server::ServerOptions options;
    options.port = 0;
    auto srv = server::GameServer::start(options, &error);
    if (!srv) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<Player> players(kPlayers);
    std::map<std::int32_t, Player*> byEid;
    for (int i = 0; i < kPlayers; ++i) {
        Player& p = players[static_cast<std::size_t>(i)];
        if (!p.peer->login(srv->port(), "bench-" + std::to_string(i), "pw", "P" + std::to_string(i))) {
            state.SkipWithError("a player could not log in");
            return;
        }
        p.peer->enterRoom();
        byEid[p.peer->avatarEid] = &p;
    }
    std::vector<double> delays;
    // What came before the room was full is read first; it counts no delay.
    auto drain = [&](Clock::time_point until) {
        std::vector<pollfd> fds;
        for (Player& p : players) fds.push_back({p.peer->fd(), POLLIN, 0});
        while (true) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (::poll(fds.data(), fds.size(), static_cast<int>(std::max<std::int64_t>(left, 0))) <= 0 &&
                left <= 0)
                return;
            const Clock::time_point now = Clock::now();
            for (std::size_t i = 0; i < fds.size(); ++i) {
                if (!(fds[i].revents & POLLIN)) continue;
                Player& p = players[i];
                for (const auto& m : p.peer->seen) note(p, m, now, byEid, delays);
                p.peer->seen.clear();
                while (auto m = p.peer->next(std::chrono::milliseconds(0))) note(p, *m, now, byEid, delays);
            }
        }
    };
    drain(Clock::now() + std::chrono::milliseconds(300));
    delays.clear();

    const int seconds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const int ticks = seconds * 1000 / static_cast<int>(kUpdateEvery.count());
        // Each player sends on its own beat, as separate games do: a burst of all fifty at once
        // (state.range(1) = 1) is the worst case.
        const bool burst = state.range(1) != 0;
        const auto gap = burst ? Clock::duration::zero() : kUpdateEvery / kPlayers;
        for (int k = 0; k < ticks; ++k) {
            for (std::size_t i = 0; i < players.size(); ++i) {
                drain(start + k * kUpdateEvery + static_cast<int>(i) * gap);
                Player& p = players[i];
                // Small steps round a circle of its own, as a snake would move.
                const float a = 0.05f * static_cast<float>(k) + static_cast<float>(i);
                p.sent.push_back(Clock::now());
                p.peer->sendPosition(6.0f * std::cos(a), 6.0f * std::sin(a));
            }
        }
        drain(Clock::now() + std::chrono::milliseconds(200));
    }
    std::sort(delays.begin(), delays.end());
    const std::size_t expected = static_cast<std::size_t>(kPlayers) * (kPlayers - 1) *
                                 static_cast<std::size_t>(seconds * 1000 / kUpdateEvery.count());
    state.counters["relayed"] = static_cast<double>(delays.size());
    state.counters["expected"] = static_cast<double>(expected);
    if (!delays.empty()) {
        state.counters["median_ms"] = delays[delays.size() / 2];
        state.counters["p99_ms"] = delays[delays.size() * 99 / 100];
    }
    players.clear();
    srv.reset();
    server::setLogSink(nullptr);
}
BENCHMARK(BM_ServerRelaysARoomOf50)
    ->ArgNames({"seconds", "burst"})
    ->Args({5, 0})
    ->Args({5, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
