/*
 * Moves one obstacle per fixed step once beginMove has started it. beginMove records the start
 * position and a unit direction for the status set beforehand, fixedUpdate advances along it, and
 * clearStatus returns the component to rest. A slide or rise stops itself, while the loops run on
 * until clearStatus.
 */
#include "modes/sky/sky_mode_obstacle_control.hpp"

#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "modes/sky/sky_mode_game_config.hpp"

void SkyModeObstacleControl::beginMove() {
    // A finished slide leaves vDir set, so it cannot start a second time until clearStatus zeroes
    // the direction.
    if (bMove || vDir != glm::vec3(0)) return;
    bMove = true;
    originPos = transform().position();
    switch (obsStatus) {
        case ObstacleStatus::Right:
        case ObstacleStatus::LoopRightLeft: vDir = {1, 0, 0}; break;
        case ObstacleStatus::Left:
        case ObstacleStatus::LoopLeftRight:
        case ObstacleStatus::LoopAllLine: vDir = {-1, 0, 0}; break;
        case ObstacleStatus::Up: vDir = {0, 1, 0}; break;
        case ObstacleStatus::Default: break;
    }
}

void SkyModeObstacleControl::clearStatus() {
    bMove = false;
    obsStatus = ObstacleStatus::Default;
    vDir = glm::vec3(0);
}

void SkyModeObstacleControl::fixedUpdate() {
    if (!bMove || obsStatus == ObstacleStatus::Default) return;
    engine::Transform& t = transform();
    const float dt = engine::Time::fixedDeltaTime();
    glm::vec3 p = t.position();
    switch (obsStatus) {
        case ObstacleStatus::Right:
        case ObstacleStatus::Left: {
            p += vDir * fSpeed * dt;
            const float end = originPos.x + vDir.x;
            if (vDir.x > 0 ? p.x >= end : p.x <= end) {
                p = originPos + vDir;
                bMove = false;
            }
            break;
        }
        case ObstacleStatus::Up: {
            p += vDir * 0.5f * fSpeed * dt;
            // Half the speed over half the distance: at fSpeed 2 the rise of 0.5 takes half a
            // second, as long as a slide.
            if (p.y >= originPos.y + 0.5f * vDir.y) {
                p = originPos + 0.5f * vDir;
                bMove = false;
            }
            break;
        }
        case ObstacleStatus::LoopRightLeft:
        case ObstacleStatus::LoopLeftRight: {
            p += vDir * fSpeed * dt;
            const float end = originPos.x + vDir.x;
            if (vDir.x < 0 ? p.x <= end : p.x >= end) {
                p = originPos + vDir;
                // The goal is measured from originPos, so after the flip it lies on the other
                // side: from x 1 the swing runs between 0 and 2.
                vDir = -vDir;
            }
            break;
        }
        case ObstacleStatus::LoopAllLine: {
            p += vDir * fSpeed * dt;
            // The sweep turns at fixed track positions, not at a distance from originPos; an iXcnt
            // of 5 would give 2 and -2.
            const float edge = static_cast<float>(SkyModeGameConfig::iXcnt - 1) / 2;
            if (vDir.x < 0 && p.x <= -edge) {
                p.x = -edge;
                vDir = -vDir;
            } else if (vDir.x > 0 && p.x >= edge) {
                p.x = edge;
                vDir = -vDir;
            }
            break;
        }
        case ObstacleStatus::Default: break;
    }
    t.setPosition(p);
}
