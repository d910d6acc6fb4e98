/*
 * Keeps one page active and its button marked: SetCurrentTab adds the click sound and hands over
 * to TabChanged, which runs the virtual hooks over the pages.
 */
#include "modes/merge/tab_behaviour.hpp"

#include "config/sound.hpp"
#include "engine/ui/image.hpp"

void TabBehaviour::start() {
    // With no active page currentTab stays one past the last index, so it matches no page.
    currentTab = static_cast<int>(tabContents.size());
    for (std::size_t i = 0; i < tabContents.size(); ++i)
        if (tabContents[i] && tabContents[i]->activeSelf()) {
            currentTab = static_cast<int>(i);
            break;
        }
}

void TabBehaviour::SetCurrentTab(int index) {
    Sound::PlayButton(Sound::Button::Default);
    TabChanged(index);
}

void TabBehaviour::TabChanged(int index) {
    // Set before the hooks run, so an override that reads currentTab sees the new tab.
    currentTab = index;
    for (int i = 0; i < static_cast<int>(tabContents.size()); ++i) {
        TabVisible(i);
        if (i == index)
            TabSelected(i);
        else
            TabUnselected(i);
    }
}

void TabBehaviour::TabSelected(int index) {
    if (engine::GameObject* page = tabContents[index].get()) page->setActive(true);
    // There may be fewer buttons than pages; the page still switches.
    if (index < static_cast<int>(tabButtons.size()))
        if (engine::Image* b = tabButtons[index].get()) b->setSprite(selectedSprite);
}

void TabBehaviour::TabUnselected(int index) {
    if (engine::GameObject* page = tabContents[index].get()) page->setActive(false);
    if (index < static_cast<int>(tabButtons.size()))
        if (engine::Image* b = tabButtons[index].get()) b->setSprite(unselectedSprite);
}
