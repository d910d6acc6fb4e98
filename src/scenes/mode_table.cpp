/*
 * Keeps the menu's modes in one constant table and hands it out as a read-only view. A line ties a
 * button's name to the ExtraMainMenu method it calls, and the two are written separately, so they
 * must be changed together. Captions are functions, so a name is looked up when a caller asks for
 * it and not when the table is made. Lines that leave out the last field get a null decorate,
 * which a caller has to check before calling it.
 */
#include "scenes/mode_table.hpp"

#include "config/localized_terms.hpp"
#include "scenes/mode_cards.hpp"
#include "shell/screens/extra_main_menu.hpp"

namespace scenes {
namespace {

// The caption field takes a function without arguments, so the lookup by key is wrapped in one.
std::string mergeCaption() { return LocalizedTerms::Get("Merge Planes"); }

// clang-format off
const ModeLine kModes[] = {
    {"jumpClassicMode", &ExtraMainMenu::jumpClassicMode, "menu/mode_classic", &LocalizedTerms::Endless_Mode,
     "Eat to grow long. Make other snakes run into you, and never run into them.", Controls::Arena},
    {"jumpLimitMode", &ExtraMainMenu::jumpLimitMode, "menu/mode_limit", &LocalizedTerms::Time_Mode,
     "Grow as long as you can before the clock runs out.", Controls::Arena},
    {"jumpPvpFreeMode", &ExtraMainMenu::jumpPvpFreeMode, "menu/mode_online", &LocalizedTerms::Online_Mode,
     "Meet other players on the server. Cut them off to win their length.", Controls::Arena},
    {"jumpPveRoyaleMode", &ExtraMainMenu::jumpPveRoyaleMode, "menu/mode_royale", &LocalizedTerms::Battle_Royale,
     "Be the last snake left. Pick up items, and stay out of the closing danger zone.", Controls::ArenaItems},
    {"jumpPveBlockMode", &ExtraMainMenu::jumpPveBlockMode, "menu/mode_block", &LocalizedTerms::Blocks,
     "Drag to steer. Eat numbered balls to grow, and break blocks with your length.", Controls::Swipe},
    {"jumpSkyMode", &ExtraMainMenu::jumpSkyMode, "menu/mode_sky", &LocalizedTerms::Sky_Mode,
     "Drag to steer. Jump the gaps, eat the fruit and dodge the blocks.", Controls::Swipe},
    {"jumpColorMode", &ExtraMainMenu::jumpColorMode, "menu/mode_color", &LocalizedTerms::Color_Mode,
     "Drag to steer. Eat the blocks of your own colour, dodge the others, and cross a line to change colour.", Controls::Swipe, &colorModeHint},
    {"jumpMergeModeButton", &ExtraMainMenu::jumpMergeModeButton, "menu/mode_merge", &mergeCaption,
     "Buy planes, drag two alike together to merge them, and fly them round the road for coins.", Controls::Planes, &mergeDial},
};
// clang-format on

}  // namespace

// The view covers a static array, so it stays valid for the whole run, and its length follows the
// table.
std::span<const ModeLine> modeLines() { return kModes; }

}  // namespace scenes
