#include "scenes/skins.hpp"

#include "arena/creation/head_name.hpp"
#include "arena/snake/body.hpp"
#include "arena/snake/body_manager.hpp"
#include "arena/snake/head.hpp"
#include "arena/tags.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/color.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/sphere_collider.hpp"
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

// The round part of the head and segment art fills 27/64 of the picture's width on each side of
// its centre; the colliders are that circle, so a contact is seen where the art touches.
constexpr float kArtRadius = 27.0f / 64.0f;
// The root's sphere, which bot brains sense as "detect"; the bot spawner widens it for bots.
constexpr float kRootSenseRadius = 0.5f;

engine::Ref<engine::AudioClip> clipOf(const char* name) {
    return engine::Audio::exists() ? engine::Audio::current().clip(name) : engine::Ref<engine::AudioClip>();
}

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
    root.setTag(std::string(tags::detect));
    root.addComponent<SphereCollider>(kRootSenseRadius, true);
    GameObject& head = scene.create("head", &root);
    head.setTag(std::string(tags::player));
    auto& face = head.addComponent<SpriteRenderer>(headSprite(look.key), glm::vec2(kHeadSize));
    face.sortingOrder = kHeadSortingOrder;
    head.addComponent<SphereCollider>(kHeadSize * kArtRadius, true);
    auto& controller = head.addComponent<::head>();
    controller.enemyDieMusic = clipOf("snake_kill");
    controller.endMusic = clipOf("snake_over");
    head.addComponent<AudioSource>();
    auto& bodyManager = head.addComponent<BodyManager>();

    // The root never turns, so the name stays upright above the head.
    GameObject& name = scene.create("name", &root);
    name.transform().setLocalPosition({0, kNameLift, 0});
    auto& label = name.addComponent<TextMesh>("default", kNameSize);
    label.tint = kNameColor;
    label.outline = kNameOutline;
    label.outlineWidth = kNameOutlineWidth;
    label.valign = VAlign::Bottom;
    label.sortingOrder = kNameSortingOrder;
    name.addComponent<HeadName>();

    for (int i = 1; i <= look.segmentPictures; ++i) {
        GameObject& segment = scene.create("bodyItem" + std::to_string(i), &skin);
        segment.setTag(std::string(tags::body));
        segment.addComponent<body>();
        segment.addComponent<SphereCollider>(kSegmentSize * kArtRadius, true);
        GameObject& picture = scene.create("bodybg", &segment);
        picture.addComponent<SpriteRenderer>(segmentSprite(look.key, i), glm::vec2(kSegmentSize));
        if (i == 1) bodyManager.defaultBodyPrefab = engine::Ref<GameObject>(segment);
    }
    return skin;
}

}  // namespace scenes
