// The client's copy of what the game server holds for the player: the skins owned, the skin in
// use and the gold. The server's property updates write it; the shop and the snake's dressing read
// it. Nothing here is saved on the device.
#pragma once

#include "engine/core/class_state.hpp"

#include <set>
#include <string>

class userGameData {
public:
    // The server's text of the owned skins, a JSON list of skin keys.
    static inline engine::ClassState<std::string> hadSkinListJson{"{}"};
    static inline engine::ClassState<std::set<std::string>> hadSkin{
        std::set<std::string>{"red", "green", "blue"}};
    static inline engine::ClassState<std::string> useSkin{"red"};
    static inline engine::ClassState<int> goldMoney{0};

    static bool checkHadSkin(const std::string& skinName);
    static bool checkUseSkin(const std::string& skinName);
    // Rebuilds the owned skins from hadSkinListJson. An empty object counts as no skins; a text
    // that is neither a list nor that is logged and leaves the owned skins as they were.
    static void convertHadSkinListJson();
    // Asks the server to add 10 gold for a watched video.
    static void addGoldMoneybyVideo();
    static const std::string& getUseSkin() { return useSkin; }
    static int getGoldMoney() { return goldMoney; }
};
