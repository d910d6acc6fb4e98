// The calls that the dialogs, buttons and the sound player make into the template's utilities and
// its stored preferences: the interstitial request of an opening dialog, scene loading by number,
// the store page and the sound switch. One place, so that each is made the same way everywhere.
#pragma once

#include <string>

namespace common_calls {

// Counts the game and may show an interstitial advert.
void showInterstitialAd();
// The scene with that number, at once or behind the screen fader.
void loadScene(int sceneIndex, bool useScreenFader);
// Sends the player to the store page to rate the game.
void rateGame();

bool getBool(const std::string& key, bool defaultValue);
void setBool(const std::string& key, bool value);

}  // namespace common_calls
