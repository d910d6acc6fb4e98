#include "scenes/mode_table.hpp"

#include "config/localized_terms.hpp"
#include "shell/screens/extra_main_menu.hpp"

namespace scenes {
namespace {

// clang-format off
const ModeLine kModes[] = {
    {"jumpClassicMode", &ExtraMainMenu::jumpClassicMode, "menu/mode_classic", &LocalizedTerms::Endless_Mode,
     "Eat to grow long. Make other snakes run into you, and never run into them.", Controls::Arena},
    {"jumpLimitMode", &ExtraMainMenu::jumpLimitMode, "menu/mode_limit", &LocalizedTerms::Time_Mode,
     "Grow as long as you can before the clock runs out.", Controls::Arena},
    {"jumpPvpFreeMode", &ExtraMainMenu::jumpPvpFreeMode, "menu/mode_online", &LocalizedTerms::Online_Mode,
     "Meet other players on the server. Cut them off to win their length.", Controls::Arena},
};
// clang-format on

}  // namespace

std::span<const ModeLine> modeLines() { return kModes; }

}  // namespace scenes
