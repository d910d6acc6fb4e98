// The main menu: the portrait hub with the player's name, coins and rubies and a button for every
// mode and screen. It gives a newcomer without rubies a small gift and shows the rate button once
// enough games have been played in this run.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <string>

namespace engine {
class Label;
class Image;
}  // namespace engine

class ExtraMainMenu : public engine::Behaviour<ExtraMainMenu> {
public:
    // The mode the delayed landscape start enters; read when the wait is over.
    static inline engine::ClassState<int> iDelayEnterMode{0};
    // The wait between turning the screen and starting a landscape mode.
    static constexpr float kLandscapeDelay = 0.2f;
    static constexpr int kNewbeeRubies = 3;

    engine::Ref<engine::Label> NameLabel, GoldNumLabel, RubyNumLabel;
    engine::Ref<engine::Image> MergeModeCdObj;
    engine::Ref<engine::GameObject> NewbeeRewardObj;
    engine::Ref<engine::GameObject> CommentBtnObj, MentionCommentRedObj;

    // Modes.
    void jumpClassicMode();
    void jumpLimitMode();
    void jumpPvpFreeMode();
    void jumpPveRoyaleMode();
    void jumpPveBlockMode();
    void jumpColorMode();
    void jumpSkyMode();
    void jumpMergeModeButton();
    // Screens.
    void achievement();
    void jumpName();
    void jumpHelp();
    void jumpShop();
    void jumpChat();
    void jumpCommentButton();

    void Exit();
    void clickGetNewbeeRewardBtn();
    bool canEnterGame() const;
    void enterHengpingMode(int iMode);

    void start() override;
    void update() override;

private:
    void refreshBalances();
    // The player's name as the profile holds it now: the log-in may name a new player.
    void refreshName();
    std::string shownName_;
    void checkCommentButton();
    static void startNow(int mode);
};
