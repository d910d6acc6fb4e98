// A clip: keyframed tracks over time that an animator state plays. Each track drives one thing on
// the animator's object or on a child named by its path. Moves, scales, turns and tints are
// relative to what the object rests at, so one clip serves a plane at scale 0.6 and a panel at 1.
//
//   Clip(0.3f).scale({{0, 0.8f}, {0.18f, 1.05f, Ease::QuadOut}, {0.3f, 1}}).fade({{0, 0}, {0.18f, 1}})
#pragma once

#include "engine/anim/ease.hpp"
#include "engine/core/color.hpp"

#include <glm/glm.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

template <class V>
struct Key {
    float time;
    V value;
    Ease ease = Ease::Linear;  // the curve of the stretch that arrives at this key
};

// What a track drives. Colour and alpha both multiply the rest colour of the Tintables.
enum class Channel { Position, Scale, Rotation, Color, Alpha, Active, Sprite };

struct Track {
    Channel channel = Channel::Position;
    std::string path;          // child path ("panel/title") from the animator's object; empty for itself
    std::vector<float> times;  // in order; two keys at one time make a jump
    std::vector<glm::vec4> values;
    std::vector<Ease> eases;
    std::vector<std::string> sprites;

    // Numeric channels: the value at t, held before the first key and after the last.
    glm::vec4 sample(float t) const;
    // Active and sprite tracks step: the key in force at t.
    std::size_t keyAt(float t) const;
};

class Clip {
public:
    Clip() = default;
    // Without a length the clip lasts until its last key.
    explicit Clip(float length) : length_(length) {}

    Clip& loop(bool on = true) {
        loop_ = on;
        return *this;
    }

    // Offsets from the local position the object rests at.
    Clip& move(std::vector<Key<glm::vec3>> keys) { return move("", std::move(keys)); }
    Clip& move(std::string path, std::vector<Key<glm::vec3>> keys);
    // Factors of the rest scale, the same on every axis.
    Clip& scale(std::vector<Key<float>> keys) { return scale("", std::move(keys)); }
    Clip& scale(std::string path, std::vector<Key<float>> keys);
    // Factors of the rest scale per axis, for squash and stretch.
    Clip& stretch(std::string path, std::vector<Key<glm::vec3>> keys);
    // Degrees about z added to the rest rotation; positive turns counterclockwise.
    Clip& rotate(std::vector<Key<float>> keys) { return rotate("", std::move(keys)); }
    Clip& rotate(std::string path, std::vector<Key<float>> keys);
    // Multiplies the colour of every Tintable on the target and below it.
    Clip& tint(std::vector<Key<Color>> keys) { return tint("", std::move(keys)); }
    Clip& tint(std::string path, std::vector<Key<Color>> keys);
    // Multiplies their alpha: 0 is invisible, 1 is as they rest.
    Clip& fade(std::vector<Key<float>> keys) { return fade("", std::move(keys)); }
    Clip& fade(std::string path, std::vector<Key<float>> keys);
    // Shows and hides a child.
    Clip& active(std::string path, std::vector<Key<bool>> keys);
    // Swaps the picture of the target's SpriteSlot.
    Clip& sprite(std::string path, std::vector<Key<std::string>> keys);

    float length() const;
    bool looping() const { return loop_; }
    const std::vector<Track>& tracks() const { return tracks_; }

private:
    Track& add(Channel channel, std::string path);
    template <class V, class F>
    Clip& numeric(Channel channel, std::string path, std::vector<Key<V>>& keys, F toVec4);

    std::vector<Track> tracks_;
    float length_ = -1;
    bool loop_ = false;
};

}  // namespace engine
