// A row of tab buttons over as many pages: one page shows, its button looks selected.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <string>
#include <vector>

namespace engine {
class Image;
}

class TabBehaviour : public engine::Behaviour<TabBehaviour> {
public:
    std::vector<engine::Ref<engine::Image>> tabButtons;
    std::vector<engine::Ref<engine::GameObject>> tabContents;
    std::string selectedSprite, unselectedSprite;
    int currentTab = 0;

    void start() override;
    void SetCurrentTab(int index);
    void TabChanged(int index);
    int GetCurrentTabIndex() const { return currentTab; }

    virtual void TabVisible(int /*index*/) {}
    virtual void TabSelected(int index);
    virtual void TabUnselected(int index);
};
