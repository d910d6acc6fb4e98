#include "scenes/skins.hpp"

#include "engine/core/color.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/scene.hpp"

#include <array>

namespace scenes {
namespace {

using namespace engine;

// The key "blue" has always been sold as "Yellow", and it looks it.
constexpr std::array<SkinLook, 13> kSkins = {{
    {"red", "red", 1},
    {"green", "green", 1},
    {"blue", "yellow", 1},
    {"zhongGuoXin", "rocket", 2},
    {"caoMao", "worker", 2},
    {"huangShuLang", "wolf", 2},
    {"mengMianCiKe", "soldier", 2},
    {"jueDiJingLong", "king", 2},
    {"meiYingLong", "rose", 2},
    {"kongTianShi", "angel", 2},
    {"changE", "lover", 2},
    {"baXiGouGou", "dog", 2},
    {"xiBanYaLaoHu", "tiger", 2},
}};

constexpr Color kNameColor = rgb(0xffffff);
constexpr Color kNameOutline = rgba(0x1b2a1fcc);
constexpr float kNameOutlineWidth = 0.02f;

std::string art(std::string_view key, std::string_view picture) {
    const SkinLook* look = skinLook(key);
    if (!look) return {};
    return "skins/" + std::string(look->look) + "/" + std::string(picture);
}

}  // namespace

std::span<const SkinLook> skinLooks() { return kSkins; }

const SkinLook* skinLook(std::string_view key) {
    for (const SkinLook& s : kSkins)
        if (key == s.key) return &s;
    return nullptr;
}

std::string headSprite(std::string_view key) { return art(key, "head"); }
std::string segmentSprite(std::string_view key, int number) {
    return art(key, "body" + std::to_string(number));
}
std::string shopPictureSprite(std::string_view key) { return art(key, "shop"); }

GameObject& buildSkinTemplate(Scene& scene, const SkinLook& look) {
    GameObject& skin = scene.createTemplate(std::string("skin_") + look.key);

    GameObject& root = scene.create("headAll", &skin);
    GameObject& head = scene.create("head", &root);
    head.setTag("Player");
    auto& face = head.addComponent<SpriteRenderer>(headSprite(look.key), glm::vec2(kHeadSize));
    face.sortingOrder = kHeadSortingOrder;

    // The root never turns, so the name stays upright above the head.
    GameObject& name = scene.create("name", &root);
    name.transform().setLocalPosition({0, kNameLift, 0});
    auto& label = name.addComponent<TextMesh>("default", kNameSize);
    label.tint = kNameColor;
    label.outline = kNameOutline;
    label.outlineWidth = kNameOutlineWidth;
    label.valign = VAlign::Bottom;

    for (int i = 1; i <= look.segmentPictures; ++i) {
        GameObject& segment = scene.create("bodyItem" + std::to_string(i), &skin);
        segment.setTag("body");
        GameObject& picture = scene.create("bodybg", &segment);
        picture.addComponent<SpriteRenderer>(segmentSprite(look.key, i), glm::vec2(kSegmentSize));
    }
    return skin;
}

}  // namespace scenes
