// The colour game's own skins, apart from the coin skins of the main shop: a skin gives the
// snake's head its shape and face. Skins are bought with rubies in the mode's shop, or won one at
// a time by watching a video; what is owned and what is worn are kept on the device. The skin
// names name the shop items, the head pictures and, with "Face" after them, the face pictures.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <string>
#include <vector>

namespace engine {
class Label;
}

class ColorSkinMgr : public engine::Behaviour<ColorSkinMgr> {
public:
    static constexpr const char* kHaveKey = "COLOR_HAVE_SKIN_DESC";
    static constexpr const char* kUseKey = "COLOR_USE_SKIN";
    static constexpr const char* kDefaultSkin = "iconSnake";
    static constexpr int kPrice = 15;

    static inline engine::ClassState<engine::Ref<ColorSkinMgr>> _instance{};
    static inline engine::ClassState<std::string> cUseSkin{};
    static inline engine::ClassState<std::string> cHaveSkinDesc{};
    static inline engine::ClassState<int> iNextFreeSkinIndex{0};

    std::vector<std::string> arrHaveSkin;
    // Shop items in shop order, each named by its skin, with the children "HadBuy", "InUse" and
    // "NotBuy".
    std::vector<engine::Ref<engine::GameObject>> arrUIAllSkin;
    // Picture names; the last part of each is the skin's name, or for faces the name and "Face".
    std::vector<std::string> arrImageAllSkinHead;
    std::vector<std::string> arrImageAllSkinFace;
    engine::Ref<engine::Label> rubyText;

    void restoreSkinDesc();
    void restoreUseSkin();
    void addSkin(const std::string& cSkin);
    void setUseSkin(const std::string& cSkin);
    bool owns(const std::string& cSkin) const;
    void refreshSkinDlg();
    void clickSkinBtn(const std::string& cSkin);
    std::string getUseSkinHead() const;
    std::string getUseSkinFace() const;
    std::string getNextFreeSkinNameForVideo();
    engine::GameObject* findShopItem(const std::string& cSkin) const;
    // Shows only the named one of an item's three marks.
    static void showOnly(engine::GameObject& item, const char* mark);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
};
