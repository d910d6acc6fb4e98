/*
 * Builds the templates for the four Royale items and the bots' two sensors, then the item part of
 * the HUD, and hands references to them to the objects that use them. Item templates go to the
 * RoyaleSpawn director, sensor templates to EnemySpawn and HUD parts to FightManager. Each of
 * these receivers is looked up by name and its wiring is skipped when it isn't found, so they and
 * the "FightHud" canvas have to exist before buildRoyaleItems runs. Presses of the item button go
 * back the other way, through FightManager's global instance.
 */
#include "scenes/royale_items.hpp"

#include "arena/food/pull_food.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/tags.hpp"
#include "bots/enemy_spawn.hpp"
#include "bots/royale_enemy_ai.hpp"
#include "config/game_config.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "royale/items/bat.hpp"
#include "royale/items/bat_reach_circle.hpp"
#include "royale/items/bomb.hpp"
#include "royale/items/fire.hpp"
#include "royale/items/telescope.hpp"
#include "royale/royale_spawn.hpp"
#include "scenes/fight_hud_parts.hpp"
#include "scenes/fight_parts.hpp"
#include "scenes/royale_world.hpp"

#include <string>

namespace scenes {

using namespace engine;

namespace {

// --- World sizes, in units (a snake's head is 0.28 across) ---
constexpr float kLyingSize = 0.36f;
// Smaller than half the lying picture (0.36 / 2 = 0.18), so the picture overlaps a little before
// the collider is reached.
constexpr float kItemRadius = 0.13f;
constexpr float kFireSize = 0.4f;
constexpr float kBombSize = 0.36f;
constexpr float kBatSize = 0.52f;
// The circles are drawn at the true reach: the blast's radius around the landing point, and the
// bat's reach around the user's head once the circle's own scale is applied.
constexpr float kBlastDiameter = 2 * Bomb::fExplodeDistance;
constexpr float kReachDiameter = 2 * Bat::fAttackDistance / Bat::kAttackCircleScale;

// Sensors of a Royale bot, at body scale 1. The big circle sees what comes close enough to dodge
// or to sprint for; the far detector sees items and heads worth a walk or a throw.
constexpr float kBigCircleRadius = 1.2f;
constexpr float kRemoteDetectRadius = 2.2f;

// Lying items and the ground circles stay below zero, with circles one step above items. Flying
// items and bursts are above 10000 but still below the grass (10100) and the danger zone's shade
// (10200) of the Royale map, so both of those cover them.
constexpr int kLyingOrder = -4;
constexpr int kCircleOrder = -3;
constexpr int kFlyingOrder = 10004;
constexpr int kBurstOrder = 10005;

constexpr Color kFireBurst = rgb(0xffb12a), kFireBurstHot = rgb(0xfff1a0);
constexpr Color kBatBurst = rgb(0x9a6cff), kBatBurstPale = rgb(0xe6d8ff);
constexpr Color kBombBurst = rgb(0xff6a2a), kBombBurstHot = rgb(0xffe27a), kBombFuse = rgb(0xff9a3a);

// The name given here matters: child() later finds the sprite by it.
GameObject& sprite(Scene& scene, GameObject& parent, const char* name, const char* look, float size,
                   int order) {
    GameObject& o = scene.create(name, &parent);
    o.addComponent<SpriteRenderer>(look, glm::vec2(size)).sortingOrder = order;
    return o;
}

// A trail of glowing dots that stay behind where the thrown item passed.
GameObject& trail(Scene& scene, GameObject& parent, Color from, Color to, float size) {
    // The child is called "movePS" whatever the item is, so a caller that needs another name must
    // rename it before looking it up.
    GameObject& o = scene.create("movePS", &parent);
    auto& ps = o.addComponent<ParticleSystem>();
    ps.loop = true;
    // At 40 dots a second, each living 0.25 to 0.45 seconds, about 10 to 18 dots are alive at
    // once.
    ps.rateOverTime = 40;
    ps.lifetime = {0.25f, 0.45f};
    ps.speed = {0.05f, 0.25f};
    ps.startSize = {size * 0.5f, size};
    ps.sizeOverLife = {1, 0.1f};
    ps.startColor = from;
    ps.startColorMax = to;
    ps.additive = true;
    ps.sortingOrder = kFlyingOrder - 1;
    return o;
}

// An explosion: a short flash, sparks of the item's colours that fly out and fade, and a puff of
// smoke; the clone is removed when the last of them is gone.
struct BurstLook {
    int sparks;
    float reach;  // how far the sparks fly, in units
    Color hot, edge;
};

// Emits all its particles in one burst at time 0. Only what the three parts share is set here; the
// caller fills in life, speed, size and colour through the returned reference.
ParticleSystem& burstPart(Scene& scene, GameObject& parent, const char* name, int count) {
    GameObject& o = scene.create(name, &parent);
    auto& ps = o.addComponent<ParticleSystem>();
    ps.duration = 0.1f;
    ps.bursts = {{0, count}};
    ps.sortingOrder = kBurstOrder;
    return ps;
}

// Speeds and the flash's size are multiples of look.reach, so one recipe serves both the small
// bursts (0.5) and the bomb's, which passes its real blast distance. Spark and smoke sizes are
// fixed and don't grow with it.
GameObject& burstTemplate(Scene& scene, const char* name, const BurstLook& look) {
    GameObject& o = scene.createTemplate(name);
    ParticleSystem& flash = burstPart(scene, o, "flash", 1);
    flash.lifetime = {0.18f, 0.22f};
    flash.speed = {0, 0};
    // For a reach of 0.5 the base size is 0.8 units, and the size curve takes it from 0.48 to 1.04
    // as it fades.
    flash.startSize = glm::vec2(look.reach * 1.6f);
    flash.sizeOverLife = {0.6f, 1.3f};
    flash.startColor = flash.startColorMax = look.hot;
    flash.colorOverLife = {{0, kWhite}, {1, rgba(0xffffff00)}};
    flash.additive = true;

    ParticleSystem& sparks = burstPart(scene, o, "sparks", look.sparks);
    sparks.lifetime = {0.35f, 0.6f};
    // Speed divided by the drag of 5 gives 0.5 to 1 times the reach, so the drag and these two
    // factors have to change together to keep sparks within the reach.
    sparks.speed = {look.reach * 2.5f, look.reach * 5.0f};
    sparks.drag = 5;
    sparks.startSize = {0.08f, 0.2f};
    sparks.sizeOverLife = {1, 0.2f};
    sparks.startColor = look.hot;
    sparks.startColorMax = look.edge;
    sparks.colorOverLife = {{0, kWhite}, {0.7f, kWhite}, {1, rgba(0xffffff00)}};

    // Integer division: 28 sparks give 7 puffs and 70 give 17. A look with fewer than 4 sparks
    // would have no smoke.
    ParticleSystem& smoke = burstPart(scene, o, "smoke", look.sparks / 4);
    smoke.lifetime = {0.5f, 0.8f};
    smoke.speed = {look.reach * 0.3f, look.reach * 0.9f};
    smoke.drag = 2;
    smoke.startSize = {0.2f, 0.4f};
    smoke.sizeOverLife = {0.8f, 1.6f};
    smoke.startColor = rgba(0x5a5a66b0);
    smoke.startColorMax = rgba(0x8a8a96a0);
    smoke.colorOverLife = {{0, kWhite}, {1, rgba(0xffffff00)}};
    // One step lower than burstPart set it, so the smoke stays behind the flash and sparks.
    smoke.sortingOrder = kBurstOrder - 1;
    return o;
}

// The base shared by the four items: tag, pick-up collider, PullFood and the picture shown while
// lying. The callers add their own children and behaviour to the returned template.
GameObject& itemRoot(Scene& scene, const char* name, std::string_view tag, const char* look) {
    GameObject& item = scene.createTemplate(name);
    item.setTag(std::string(tag));
    item.addComponent<SphereCollider>(kItemRadius, true);
    item.addComponent<PullFood>();
    sprite(scene, item, "stopSprite", look, kLyingSize, kLyingOrder);
    return item;
}

// Looks a part up by the exact name it was created with, so a name changed in one place must be
// changed in the other.
Ref<GameObject> child(GameObject& o, const char* name) { return Ref<GameObject>(o.find(name)); }

void buildItemTemplates(Scene& scene) {
    GameObject& fire = itemRoot(scene, "fireItem", tags::fire, "fireCircle");
    sprite(scene, fire, "moveSprite", "items/fire_fly", kFireSize, kFlyingOrder);
    trail(scene, fire, kFireBurst, kFireBurstHot, 0.2f);
    Fire& f = fire.addComponent<Fire>();
    f.stopSprite = child(fire, "stopSprite");
    f.moveSprite = child(fire, "moveSprite");
    f.movePS = child(fire, "movePS");
    f.littleExplodePS =
        Ref<GameObject>(burstTemplate(scene, "fireExplode", {28, 0.5f, kFireBurstHot, kFireBurst}));

    GameObject& bomb = itemRoot(scene, "bombItem", tags::bomb, "bombCircle");
    sprite(scene, bomb, "usedSprite", "items/bomb_lit", kBombSize, kFlyingOrder);
    // The circle lies under the snakes, so the ones in danger stand out on it.
    sprite(scene, bomb, "usedCircle", "items/blast_ring", kBlastDiameter, kCircleOrder);
    // trail() names its object "movePS"; the rename has to come before child(bomb, "usedPS")
    // below, which would not find it otherwise.
    GameObject& sparks = trail(scene, bomb, kBombBurstHot, kBombFuse, 0.12f);
    sparks.setName("usedPS");
    // About 0.137 and 0.144 units from the centre, close to the corner of a picture whose half
    // size is 0.18.
    sparks.transform().setLocalPosition({kBombSize * 0.38f, kBombSize * 0.4f, 0});
    Bomb& b = bomb.addComponent<Bomb>();
    b.stopSprite = child(bomb, "stopSprite");
    b.usedSprite = child(bomb, "usedSprite");
    b.usedCircle = child(bomb, "usedCircle");
    b.usedPS = child(bomb, "usedPS");
    b.bigExplodePS = Ref<GameObject>(
        burstTemplate(scene, "bombExplode", {70, Bomb::fExplodeDistance, kBombBurstHot, kBombBurst}));

    GameObject& bat = itemRoot(scene, "batItem", tags::bat, "bianfuCircle");
    sprite(scene, bat, "moveSprite", "items/bat_fly", kBatSize, kFlyingOrder);
    trail(scene, bat, kBatBurst, kBatBurstPale, 0.14f);
    Bat& t = bat.addComponent<Bat>();
    t.stopSprite = child(bat, "stopSprite");
    t.moveSprite = child(bat, "moveSprite");
    t.movePS = child(bat, "movePS");
    t.littleExplodePS =
        Ref<GameObject>(burstTemplate(scene, "batExplode", {28, 0.5f, kBatBurstPale, kBatBurst}));
    // The reach circle is a template of its own, not a child of the bat, and the bat only refers
    // to it.
    GameObject& reach = scene.createTemplate("checkBatAttackCircle");
    reach.addComponent<SpriteRenderer>("items/reach_ring", glm::vec2(kReachDiameter)).sortingOrder =
        kCircleOrder;
    reach.addComponent<BatReachCircle>();
    t.checkBatAttackCircle = Ref<GameObject>(reach);

    GameObject& telescope = itemRoot(scene, "telescopeItem", tags::telescope, "wangYuanJingCircle");
    telescope.addComponent<Telescope>();

    // The director is inactive outside Royale. builtObject checks only the name and that the
    // object is no template, so it finds the director in either state.
    if (GameObject* director = builtObject(scene, kRoyaleSpawnName))
        if (auto* spawn = director->getComponent<RoyaleSpawn>()) {
            spawn->firePrefab = Ref<GameObject>(fire);
            spawn->bombPrefab = Ref<GameObject>(bomb);
            spawn->batPrefab = Ref<GameObject>(bat);
            spawn->telescopePrefab = Ref<GameObject>(telescope);
        }
}

void buildSensors(Scene& scene) {
    GameObject& big = scene.createTemplate("bigCircleDetect");
    big.addComponent<SphereCollider>(kBigCircleRadius, true);
    big.addComponent<BigCircleDetect>();
    GameObject& remote = scene.createTemplate("remoteDetectItem");
    remote.addComponent<SphereCollider>(kRemoteDetectRadius, true);
    remote.addComponent<EnemyAIRemoteDetect>();
    // The spawner gets the templates, not live sensors; without an EnemySpawn they stay in the
    // scene unassigned.
    if (GameObject* o = scene.find("EnemySpawn"))
        if (auto* spawn = o->getComponent<EnemySpawn>()) {
            spawn->bigCircleDetectPrefab = Ref<GameObject>(big);
            spawn->remoteDetectItemPrefab = Ref<GameObject>(remote);
        }
}

// --- HUD, in logical pixels of the 1280x720 screen ---
// The item button stands above the run button, where the thumb that runs also throws; the next
// two items wait to its left, smaller, and the count sits on its rim.
constexpr float kItemButtonSize = 124;
// The item button and the waiting queue both add these 190 pixels to their upward offset, so a
// change here moves them together.
constexpr float kRunButtonSpan = 150 + 40;
constexpr float kNextIconSize = 78;
constexpr float kQueueIconSize = 52;
constexpr glm::vec2 kBannerSize{460, 70};
constexpr float kBannerTop = 210;
constexpr float kBannerNameWidth = 180;

Image& icon(GameObject& parent, const char* name, glm::vec2 anchor, float size, glm::vec2 offset,
            const char* look) {
    GameObject& o = hud::box(parent, name, anchor, {size, size}, offset);
    Image& img = o.addComponent<Image>(look);
    img.preserveAspect = true;
    img.raycastTarget = false;
    return img;
}

void buildItemButton(GameObject& canvas, FightManager& fm) {
    GameObject& button = hud::box(canvas, "useItemBtnPress", {1, 1}, {kItemButtonSize, kItemButtonSize},
                                  {-hud::kMargin - 53, -hud::kMargin - 40 - kRunButtonSpan});
    button.addComponent<Image>("hud/item_button").preserveAspect = true;
    Button& b = button.addComponent<Button>();
    b.bindKey("E", KeyMode::Hold);
    // The manager is looked up at each press instead of capturing fm, so a press with no manager
    // present does nothing.
    b.onPress.add(b, [] {
        if (FightManager* m = FightManager::_instance->get()) m->useItemBtnPress();
    });
    b.onRelease.add(b, [] {
        if (FightManager* m = FightManager::_instance->get()) m->useItemBtnRelease();
    });
    fm.arrRoyaleShowObj.emplace_back(button);
    addPlayHint(button, PlayHint::Item);

    // Slot 0 is the item the button throws next.
    GameObject& next =
        icon(button, "bagSlot0", {0.5f, 0.5f}, kNextIconSize, {0, 0}, "fireCircle").gameObject();
    // The bag is filled in slot order: this icon must be added before the two from the loop below,
    // so that index and slot number agree.
    fm.arrRoyaleItemBag.emplace_back(next);

    GameObject& cd = hud::box(button, "cdRate", {0.5f, 0.5f}, {kItemButtonSize, kItemButtonSize});
    Image& shade = cd.addComponent<Image>("hud/cooldown");
    shade.fill = FillMode::Radial;
    // Starts empty, so no shade covers the button until a cool-down fills it.
    shade.fillAmount = 0;
    shade.raycastTarget = false;
    fm.cdRateObj = Ref<GameObject>(cd);

    GameObject& count = hud::box(button, "royaleItemNum", {1, 0}, {50, 38}, {6, -6});
    Image& back = count.addComponent<Image>("hud/pill");
    back.slice = 18;
    back.raycastTarget = false;
    fm.royaleItemNumLabel = Ref<Label>(hud::label(count, "royaleItemNumLabel", "0", 24));

    // The 36 is half the height difference between button and queue, (124 - 52) / 2, which puts
    // their centres level.
    GameObject& queue =
        hud::box(canvas, "bagQueue", {1, 1}, {2 * kQueueIconSize + 12, kQueueIconSize},
                 {-hud::kMargin - 53 - kItemButtonSize - 8, -hud::kMargin - 40 - kRunButtonSpan - 36});
    // The queue hangs from the canvas, not from the button, so it needs its own entry in the show
    // list; the count, shade and first slot go with their parent.
    fm.arrRoyaleShowObj.emplace_back(queue);
    for (int i = 1; i <= 2; ++i) {
        // Slot 1 is at x = 0, the right end next to the button, and slot 2 at -64. With a 52-pixel
        // icon that fills the queue's width of 116 exactly.
        const float x = -static_cast<float>(i - 1) * (kQueueIconSize + 12);
        GameObject& slotBack =
            icon(queue, "slotBack", {1, 0.5f}, kQueueIconSize, {x, 0}, "hud/bag_slot").gameObject();
        GameObject& slot = icon(slotBack, ("bagSlot" + std::to_string(i)).c_str(), {0.5f, 0.5f},
                                kQueueIconSize - 8, {0, 0}, "fireCircle")
                               .gameObject();
        // Only the inner icon goes into the bag list; its backing plate is a separate object.
        fm.arrRoyaleItemBag.emplace_back(slot);
    }

    // The icon of a picked-up item pops up over the button.
    Image& picked = icon(button, "collectItemSprite", {0.5f, 0}, 64, {0, -40}, "fireCircle");
    fm.collectItemSprite = Ref<GameObject>(picked.gameObject());
    picked.gameObject().setActive(false);
}

// Builds the line "thrower, item, victim" and leaves it hidden, with its panel, both names and the
// item picture referenced from the manager.
void buildItemKillBanner(GameObject& canvas, FightManager& fm) {
    GameObject& banner = hud::box(canvas, "soundMsgForRoyalePanel", {0.5f, 0}, kBannerSize, {0, kBannerTop});
    Image& ribbon = banner.addComponent<Image>("hud/banner");
    ribbon.slice = 34;
    ribbon.raycastTarget = false;
    hud::popInWhenShown(banner);
    fm.soundMsgForRoyalePanel = Ref<GameObject>(banner);

    // The thrower comes first in reading order, as on the kill banner.
    const bool rtl = GameConfig::isArabicLanguage();
    // Makes one name label against the left or right end, as tall as the banner, with its text
    // aligned toward the middle. In the 460-pixel banner the names span 22 to 202 and 258 to 438,
    // so the 54-pixel item picture at 203 to 257 just fits between them.
    auto side = [&](const char* name, bool left) -> Label& {
        Label& l = hud::label(banner, name, "", 24, left ? HAlign::Right : HAlign::Left);
        l.gameObject()
            .getComponent<RectTransform>()
            ->anchors({left ? 0.0f : 1.0f, 0}, {left ? 0.0f : 1.0f, 1})
            .setPivot({left ? 0.0f : 1.0f, 0.5f})
            .size({kBannerNameWidth, 0})
            .at({left ? 22.0f : -22.0f, 0});
        return l;
    };
    // With Arabic, rtl is true, so the winner's label goes to the right end and the loser's to the
    // left.
    fm.winNameForRoyaleLabel = Ref<Label>(side("winNameForRoyaleLabel", !rtl));
    fm.loseNameForRoyaleLabel = Ref<Label>(side("loseNameForRoyaleLabel", rtl));
    fm.itemRoyaleSprite =
        Ref<Image>(icon(banner, "itemRoyaleSprite", {0.5f, 0.5f}, 54, {0, 0}, "bombCircle"));
    banner.setActive(false);
}

}  // namespace

void buildRoyaleItems(Scene& scene) {
    buildItemTemplates(scene);
    buildSensors(scene);
    GameObject* manager = scene.find("FightManager");
    FightManager* fm = manager ? manager->getComponent<FightManager>() : nullptr;
    GameObject* canvas = scene.find("FightHud");
    // Without the manager or the canvas only the HUD is left out; the templates above are already
    // built and wired.
    if (!fm || !canvas) return;
    buildItemButton(*canvas, *fm);
    buildItemKillBanner(*canvas, *fm);
}

}  // namespace scenes
