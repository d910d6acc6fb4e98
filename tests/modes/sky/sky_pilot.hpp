// A test player for the sky runner who does nothing but drag the pointer. Each frame it reads the
// rows that are laid ahead, foresees where every obstacle will be when the head gets there, and
// picks the lane for the coming rows by a short search: holes and obstacles are out, a jump pad
// carries it five rows on, a lane change costs a little and food draws it a little.
#pragma once

#include "sky_game.hpp"

#include "engine/core/time.hpp"
#include "modes/sky/sky_mode_game_config.hpp"
#include "modes/sky/sky_mode_obstacle_control.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace skytest {

class Pilot {
public:
    explicit Pilot(SkyGame& game) : g_(game) {}

    // One frame of play: the drag it chooses, then the frame.
    void fly() {
        const glm::vec3 h = g_.head();
        if (!down_) {
            frac_ = 0.5f + h.x / 6;
            g_.run(fmt::format("press {} 0.8", frac_));
            down_ = true;
            return;
        }
        // The head moves only at the next step, by what the finger has dragged since the last one.
        const SkyModeSnakeMove& snake = g_.snake();
        const float pending =
            snake.lastXmouse == SkyModeSnakeMove::kNoFinger ? 0 : frac_ * 6 - snake.lastXmouse;
        const float target = static_cast<float>(chooseLane(h)) - 2;
        const float step = std::clamp(target - (h.x + pending), -kDragStep, kDragStep);
        frac_ = std::clamp(frac_ + step / 6, 0.0f, 1.0f);
        g_.run(fmt::format("move {} 0.8", frac_));
    }
    void lift() {
        if (down_) g_.run("release");
        down_ = false;
    }

private:
    static constexpr float kDragStep = 0.25f;  // world units a frame: a lane in a quarter row
    static constexpr int kHorizon = 16;
    static constexpr int kJumpRows = 5;
    static constexpr float kBlocked = 1e6f;

    enum Cell { Unknown, Ground, Hole, Pad, End };
    struct Row {
        std::array<Cell, 5> cell{Unknown, Unknown, Unknown, Unknown, Unknown};
        std::array<bool, 5> food{};
    };
    struct Foreseen {
        float z;
        std::vector<float> x;  // at each coming step
    };

    SkyGame& g_;
    bool down_ = false;
    float frac_ = 0.5f;

    static int laneOf(float x) { return static_cast<int>(std::lround(x + 2)); }

    std::map<int, Row> readRows() const {
        using T = SkyModeGenerator::ObjType;
        std::map<int, Row> rows;
        for (const auto& [type, list] : g_.course().dictShowObj)
            for (const auto& r : list) {
                const engine::GameObject* o = r.get();
                if (!o || !o->activeSelf()) continue;
                const glm::vec3 p = o->transform().position();
                const int lane = laneOf(p.x);
                if (lane < 0 || lane > 4 || type == T::Obs) continue;
                Row& row = rows[static_cast<int>(std::lround(p.z))];
                auto& c = row.cell[static_cast<std::size_t>(lane)];
                if (type == T::Empty) c = Hole;
                if (type == T::Jump) c = Pad;
                if (type == T::End) c = End;
                if (type == T::Ground && c == Unknown) c = Ground;
                if (type == T::Food) row.food[static_cast<std::size_t>(lane)] = true;
            }
        return rows;
    }

    // Where each obstacle will be at every step from now, by the rules it moves by.
    std::vector<Foreseen> foresee(float headZ, float v, int stepsAhead) const {
        std::vector<Foreseen> out;
        const float dt = engine::Time::fixedDeltaTime();
        for (const auto& r : g_.course().dictShowObj.at(SkyModeGenerator::ObjType::Obs)) {
            const engine::GameObject* o = r.get();
            if (!o || !o->activeSelf()) continue;
            const auto* c = o->getComponent<SkyModeObstacleControl>();
            if (!c) continue;
            SkyModeObstacleControl m = *c;
            glm::vec3 p = o->transform().position();
            Foreseen f{p.z, {}};
            for (int k = 0; k < stepsAhead; ++k) {
                if (!m.bMove && m.vDir == glm::vec3(0) && p.z <= headZ + v * dt * static_cast<float>(k) + 6) {
                    m.bMove = true;
                    m.originPos = p;
                    const auto s = m.obsStatus;
                    if (s == ObstacleStatus::Right || s == ObstacleStatus::LoopRightLeft) m.vDir = {1, 0, 0};
                    if (s == ObstacleStatus::Left || s == ObstacleStatus::LoopLeftRight ||
                        s == ObstacleStatus::LoopAllLine)
                        m.vDir = {-1, 0, 0};
                    if (s == ObstacleStatus::Up) m.vDir = {0, 1, 0};
                }
                if (m.bMove && m.obsStatus != ObstacleStatus::Up) {
                    p += m.vDir * SkyModeObstacleControl::fSpeed * dt;
                    const auto s = m.obsStatus;
                    if (s == ObstacleStatus::Right || s == ObstacleStatus::Left) {
                        const float end = m.originPos.x + m.vDir.x;
                        if (m.vDir.x > 0 ? p.x >= end : p.x <= end) {
                            p = m.originPos + m.vDir;
                            m.bMove = false;
                        }
                    } else if (s == ObstacleStatus::LoopAllLine) {
                        if (p.x <= -2 && m.vDir.x < 0)
                            p.x = -2, m.vDir = -m.vDir;
                        else if (p.x >= 2 && m.vDir.x > 0)
                            p.x = 2, m.vDir = -m.vDir;
                    } else {
                        const float end = m.originPos.x + m.vDir.x;
                        if (m.vDir.x < 0 ? p.x <= end : p.x >= end) {
                            p = m.originPos + m.vDir;
                            m.vDir = -m.vDir;
                        }
                    }
                }
                f.x.push_back(p.x);
            }
            out.push_back(std::move(f));
        }
        return out;
    }

    int chooseLane(const glm::vec3& h) const {
        const float v = SkyModeSnakeMove::fCurSpeed;
        const float dt = engine::Time::fixedDeltaTime();
        const std::map<int, Row> rows = readRows();
        const int stepsAhead = static_cast<int>(static_cast<float>(kHorizon + 2) / (v * dt)) + 2;
        const std::vector<Foreseen> obstacles = foresee(h.z, v, stepsAhead);

        // Whether the head may stand in lane l of row z: no hole, and no obstacle near it then.
        auto cellAt = [&](int z, int l) {
            const auto it = rows.find(z);
            return it == rows.end() ? Unknown : it->second.cell[static_cast<std::size_t>(l)];
        };
        auto safe = [&](int z, int l) {
            if (cellAt(z, l) == Hole) return false;
            const float lx = static_cast<float>(l) - 2;
            for (const Foreseen& f : obstacles) {
                if (std::abs(f.z - static_cast<float>(z)) > 0.5f) continue;
                // The steps in which the head's reach overlaps the obstacle's row.
                const float from = (f.z - 1.0f - h.z) / (v * dt), to = (f.z + 1.0f - h.z) / (v * dt);
                for (int k = std::max(0, static_cast<int>(std::floor(from)));
                     k <= static_cast<int>(std::ceil(to)) && k < static_cast<int>(f.x.size()); ++k)
                    if (std::abs(f.x[static_cast<std::size_t>(k)] - lx) < 0.85f) return false;
            }
            return true;
        };

        const int z0 = static_cast<int>(std::lround(h.z));
        const int lane0 = std::clamp(laneOf(h.x), 0, 4);
        // Airborne: the search starts where the head comes down.
        const float now = engine::Time::time();
        int start = z0;
        bool flying = false;
        if (g_.snake().fJumpEndTime >= now && h.y > SkyModeSnakeMove::fDefaultBodyH + 0.3f) {
            const float t = now - (g_.snake().fJumpEndTime - SkyModeSnakeMove::iJumpMaxTime);
            start = static_cast<int>(std::lround(h.z + 6 - v * t));
            flying = true;
        }
        const int last = start + kHorizon;
        std::map<int, std::array<float, 5>> best;
        for (int z = last + kJumpRows + 1; z > last; --z) best[z].fill(0);
        for (int z = last; z >= start; --z) {
            std::array<float, 5>& b = best[z];
            for (int l = 0; l < 5; ++l) {
                if (!safe(z, l)) {
                    b[static_cast<std::size_t>(l)] = kBlocked;
                    continue;
                }
                float cost = kBlocked;
                if (cellAt(z, l) == Pad) {
                    // Carried over the next rows; it may steer in the air to any lane it lands safely in.
                    for (int m = 0; m < 5; ++m)
                        if (safe(z + kJumpRows, m) && safe(z + kJumpRows + 1, m))
                            cost = std::min(cost, best[z + kJumpRows][static_cast<std::size_t>(m)] +
                                                      0.1f * static_cast<float>(std::abs(m - l)));
                } else {
                    for (int m = std::max(0, l - 1); m <= std::min(4, l + 1); ++m) {
                        if (!safe(z, m)) continue;
                        cost =
                            std::min(cost, best[z + 1][static_cast<std::size_t>(m)] + (m == l ? 0.0f : 0.3f));
                    }
                }
                const auto row = rows.find(z);
                if (row != rows.end() && row->second.food[static_cast<std::size_t>(l)]) cost -= 0.2f;
                b[static_cast<std::size_t>(l)] = cost;
            }
        }
        if (flying) {
            int pick = lane0;
            for (int l = 0; l < 5; ++l)
                if (best[start][static_cast<std::size_t>(l)] + 0.01f * std::abs(l - lane0) <
                    best[start][static_cast<std::size_t>(pick)])
                    pick = l;
            return pick;
        }
        // On the ground: the lane to be in when the next row comes, reached now through this row.
        int pick = lane0;
        float bestCost = kBlocked * 2;
        for (int m = std::max(0, lane0 - 2); m <= std::min(4, lane0 + 2); ++m) {
            bool open = true;
            for (int k = std::min(m, lane0); k <= std::max(m, lane0); ++k)
                open = open && (k == lane0 || safe(z0, k));
            if (!open) continue;
            const float c =
                best[z0 + 1][static_cast<std::size_t>(m)] + 0.3f * static_cast<float>(std::abs(m - lane0));
            if (c < bestCost) {
                bestCost = c;
                pick = m;
            }
        }
        return pick;
    }
};

}  // namespace skytest
