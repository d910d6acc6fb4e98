// The thirteen snake skins as templates for the skin catalogue: each an object whose child
// "headAll" is a snake (a head with eyes and a name label) and whose children "bodyItem1".. are
// its segments, drawn by our own art under skins/<look>/.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

// Sizes in world units, as the skins are drawn at body scale 1.
inline constexpr float kHeadSize = 0.28f;
// The body manager halves a segment at body scale 1, so its picture is made twice as large.
inline constexpr float kSegmentSize = 0.52f;
inline constexpr float kNameSize = 0.2f;
inline constexpr float kNameLift = 0.3f;
inline constexpr int kHeadSortingOrder = 10001;
// Names read over every snake's body and head, and over the spawn shield.
inline constexpr int kNameSortingOrder = 10003;

struct SkinLook {
    const char* key;   // the catalogue's key
    const char* look;  // the art's folder under skins/
    int segmentPictures;
};

// Every skin, in catalogue order.
std::span<const SkinLook> skinLooks();
const SkinLook* skinLook(std::string_view key);

// Sprite names of a skin's art; empty for a key that is not a skin.
std::string headSprite(std::string_view key);
std::string segmentSprite(std::string_view key, int number);  // number from 1
std::string shopPictureSprite(std::string_view key);

// The template of one skin, made dormant in `scene`.
engine::GameObject& buildSkinTemplate(engine::Scene& scene, const SkinLook& look);

}  // namespace scenes
