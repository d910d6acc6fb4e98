// The full-screen card that the house adverts show: one of the game's modes with its picture, a
// title and a line about it, an "Advert" badge and the close button, and for a video a bar that
// fills over its three seconds. Laid out for the screen's shape at the time it is shown.
#pragma once

#include "engine/core/handle.hpp"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Label;
class Button;
}  // namespace engine

namespace standins {

struct HouseCard {
    std::string picture;   // sprite of the mode
    unsigned backdrop;     // 0xRRGGBB behind it
    const char* title[3];  // en, zh, ar
    const char* line[3];
};

// The cards, one per mode, in the order they are shown.
const HouseCard* houseCards(int& count);

class AdvertCard {
public:
    // Builds the card under `overlay`; `onClose` runs when the close button is tapped.
    AdvertCard(engine::GameObject& overlay, const HouseCard& card, bool video, double videoSeconds,
               std::function<void()> onClose);
    ~AdvertCard();
    AdvertCard(const AdvertCard&) = delete;
    AdvertCard& operator=(const AdvertCard&) = delete;

    // A video's progress in seconds; at the end it says the reward was earned.
    void setProgress(double elapsed, double total);

private:
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::Image> fill_;
    engine::Ref<engine::Label> countdown_;
    engine::Ref<engine::Button> close_;
    int language_ = 0;
    int shownSecond_ = -1;
};

}  // namespace standins
