// What the shell's services reach beyond their own floor: the game server, the status line, terms,
// balances, toasts, the game configuration and the arena's result screen. Each owner registers its
// part here (the app wires what lies below this floor), so nothing here includes a higher floor.
// A link nobody set logs a warning when it is used and does nothing else.
#pragma once

#include "engine/core/class_state.hpp"

#include <functional>
#include <string>

namespace shell {

struct ServiceLinks {
    // The in event "publicAvatarRPC" with [call, data, "cell"].
    std::function<void(const std::string& call, const std::string& data)> publicAvatarRPC;
    // The app-wide status line, in green for 5 s.
    std::function<void(const std::string& text)> info;
    // A term in the player's language, by its English text; unset, the English text itself.
    std::function<std::string(const std::string& english)> term;
    // Asks the server for the 10 coins of a watched video; unset, "addGoldMoney" "10" is sent.
    std::function<void()> addGoldMoneybyVideo;
    // The extra coins of the tripled result reward: base reward x (multiplier - 1).
    std::function<int()> tripledRewardExtra;
    // Rate-prompt thresholds of the game configuration, set by the newcomer advert string.
    std::function<void(int)> setCanCommentMinGameCnt;
    std::function<void(int)> setMinCommentClassicModeLength;
    std::function<void(int)> setMinCommentPveRoyaleModeRank;
    // Adds to a currency's balance (index 2: rubies).
    std::function<void(int index, float value)> creditBalance;
    std::function<void(const std::string& text, float seconds)> showToast;
};

inline engine::ClassState<ServiceLinks> links;

// The links, used as the services use them.
void publicAvatarRPC(const std::string& call, const std::string& data);
void showInfo(const std::string& text);
std::string term(const std::string& english);

}  // namespace shell
