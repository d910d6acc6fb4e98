// Which fields a volatile position update carries after the entity's id. The 23 variants are the
// combinations below, each named by its suffix.
#pragma once

#include <array>
#include <string_view>

namespace Net::PositionFields {

enum : unsigned { XZ = 1, Y = 2, YAW = 4, PITCH = 8, ROLL = 16 };

struct Variant {
    std::string_view suffix;
    unsigned fields;
};

inline constexpr std::array<Variant, 23> kVariants = {{
    {"ypr", YAW | PITCH | ROLL},
    {"yp", YAW | PITCH},
    {"yr", YAW | ROLL},
    {"pr", PITCH | ROLL},
    {"y", YAW},
    {"p", PITCH},
    {"r", ROLL},
    {"xz", XZ},
    {"xz_ypr", XZ | YAW | PITCH | ROLL},
    {"xz_yp", XZ | YAW | PITCH},
    {"xz_yr", XZ | YAW | ROLL},
    {"xz_pr", XZ | PITCH | ROLL},
    {"xz_y", XZ | YAW},
    {"xz_p", XZ | PITCH},
    {"xz_r", XZ | ROLL},
    {"xyz", XZ | Y},
    {"xyz_ypr", XZ | Y | YAW | PITCH | ROLL},
    {"xyz_yp", XZ | Y | YAW | PITCH},
    {"xyz_yr", XZ | Y | YAW | ROLL},
    {"xyz_pr", XZ | Y | PITCH | ROLL},
    {"xyz_y", XZ | Y | YAW},
    {"xyz_p", XZ | Y | PITCH},
    {"xyz_r", XZ | Y | ROLL},
}};

}  // namespace Net::PositionFields
