// The kill banner with the announcer's voices, and the text line of short messages.
#include "arena/match/fight_manager.hpp"
#include "config/game_config.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/fight_hud_parts.hpp"

namespace scenes::hud {

using namespace engine;

namespace {
constexpr glm::vec2 kBannerSize{600, 118};
constexpr float kNameWidth = 230;
}  // namespace

void buildKillBanner(GameObject& canvas, FightManager& fm) {
    // Below the upper row of counters, which stands below the status line.
    GameObject& banner =
        box(canvas, "showSoundMsgPanel", {0.5f, 0}, kBannerSize, {0, kTopRow + kPillSize.y + 12});
    Image& ribbon = banner.addComponent<Image>("hud/banner");
    ribbon.slice = 40;
    ribbon.raycastTarget = false;
    fm.showSoundMsgPanel = Ref<GameObject>(banner);
    popInWhenShown(banner);

    GameObject& term = box(banner, "term", {0.5f, 0}, {kBannerSize.x - 60, 52}, {0, 6});
    Label& msg = label(term, "msgLabel", "", 40);
    msg.style.color = kGold;
    msg.style.outlineWidth = 4;
    fm.msgLabel = Ref<Label>(msg);

    // The killer comes first in reading order: on the left, and on the right in Arabic.
    GameObject& names = box(banner, "names", {0.5f, 1}, {kBannerSize.x - 40, 46}, {0, -10});
    const bool rtl = GameConfig::isArabicLanguage();
    auto side = [&](const char* name, bool left) -> Label& {
        Label& l = label(names, name, "", 24, left ? HAlign::Right : HAlign::Left);
        l.gameObject()
            .getComponent<RectTransform>()
            ->anchors({left ? 0.0f : 1.0f, 0}, {left ? 0.0f : 1.0f, 1})
            .setPivot({left ? 0.0f : 1.0f, 0.5f})
            .size({kNameWidth, 0});
        return l;
    };
    Label& win = side("winNameLabel", !rtl);
    Label& lose = side("loseNameLabel", rtl);
    GameObject& swords = box(names, "swords", {0.5f, 0.5f}, {42, 42});
    Image& icon = swords.addComponent<Image>("hud/icon_swords");
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    fm.winNameLabel = Ref<Label>(win);
    fm.loseNameLabel = Ref<Label>(lose);

    static constexpr std::pair<Ref<AudioClip> FightManager::*, const char*> kVoices[] = {
        {&FightManager::firstBloodAC, "announce_first_blood"},
        {&FightManager::doubleKillAC, "announce_double_kill"},
        {&FightManager::tripleKillAC, "announce_triple_kill"},
        {&FightManager::quatreKillAC, "announce_quatre_kill"},
        {&FightManager::pentaKillAC, "announce_penta_kill"},
        {&FightManager::killingSpreeAC, "announce_killing_spree"},
        {&FightManager::dominatingAC, "announce_dominating"},
        {&FightManager::rampageAC, "announce_rampage"},
        {&FightManager::unstoppableAC, "announce_unstoppable"},
        {&FightManager::godLikeAC, "announce_god_like"},
        {&FightManager::legendaryAC, "announce_legendary"},
    };
    for (auto [field, name] : kVoices) fm.*field = clip(name);
}

void buildTextLine(GameObject& canvas, FightManager& fm) {
    // Two short lines over the lower middle of the field, clear of the joystick and the run button,
    // and below the relive card, so "Not enough rubies!" reads over the dimmed field.
    GameObject& line = box(canvas, "simpleTextMsg", {0.5f, 1}, {640, 84}, {0, -40});
    Label& text = label(line, "simpleTextLabel", "", 26);
    text.style.valign = VAlign::Bottom;
    fm.simpleTextLabel = Ref<Label>(text);
}

}  // namespace scenes::hud
