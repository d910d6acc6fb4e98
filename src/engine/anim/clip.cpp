/*
 * Turns lists of typed keys into tracks of parallel arrays and reads them back at a given time.
 * The numeric builders convert their values to vec4 and share one routine that sorts the keys and
 * appends a track; sprite keys are handled separately. Both lookups are binary searches, so they
 * rely on that sorting.
 */
#include "engine/anim/clip.hpp"

#include <algorithm>

namespace engine {
namespace {
template <class V>
void sortKeys(std::vector<Key<V>>& keys) {
    // Stable, so two keys at one time keep the order they were given in; that order decides which
    // value a jump leaves and which it lands on.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key<V>& a, const Key<V>& b) { return a.time < b.time; });
}
}  // namespace

glm::vec4 Track::sample(float t) const {
    if (times.empty()) return glm::vec4(0);
    if (t <= times.front()) return values.front();
    // Finds the first key strictly later than t. At a jump this passes both keys of equal time, so
    // the divisor below stays above zero.
    const auto next = std::upper_bound(times.begin(), times.end(), t);
    if (next == times.end()) return values.back();
    const auto j = static_cast<std::size_t>(next - times.begin());
    const std::size_t i = j - 1;
    const float u = (t - times[i]) / (times[j] - times[i]);
    // The ease belongs to the key being approached. From 0.8 at 0 to 1.05 at 0.18 under QuadOut, t
    // = 0.09 gives u = 0.5, eased 0.75, value 0.9875.
    return glm::mix(values[i], values[j], eased(eases[j], u));
}

std::size_t Track::keyAt(float t) const {
    // A track without keys also gives 0, so check for that before indexing with the result.
    const auto next = std::upper_bound(times.begin(), times.end(), t);
    return next == times.begin() ? 0 : static_cast<std::size_t>(next - times.begin()) - 1;
}

Track& Clip::add(Channel channel, std::string path) {
    Track& t = tracks_.emplace_back();
    t.channel = channel;
    t.path = std::move(path);
    return t;
}

template <class V, class F>
Clip& Clip::numeric(Channel channel, std::string path, std::vector<Key<V>>& keys, F toVec4) {
    if (keys.empty()) return *this;
    sortKeys(keys);
    Track& t = add(channel, std::move(path));
    for (const Key<V>& k : keys) {
        t.times.push_back(k.time);
        t.values.push_back(toVec4(k.value));
        t.eases.push_back(k.ease);
    }
    return *this;
}

Clip& Clip::move(std::string path, std::vector<Key<glm::vec3>> keys) {
    return numeric(Channel::Position, std::move(path), keys, [](glm::vec3 v) { return glm::vec4(v, 0); });
}

Clip& Clip::scale(std::string path, std::vector<Key<float>> keys) {
    return numeric(Channel::Scale, std::move(path), keys, [](float v) { return glm::vec4(v, v, v, 1); });
}

Clip& Clip::stretch(std::string path, std::vector<Key<glm::vec3>> keys) {
    return numeric(Channel::Scale, std::move(path), keys, [](glm::vec3 v) { return glm::vec4(v, 1); });
}

Clip& Clip::rotate(std::string path, std::vector<Key<float>> keys) {
    return numeric(Channel::Rotation, std::move(path), keys, [](float v) { return glm::vec4(v, 0, 0, 0); });
}

Clip& Clip::tint(std::string path, std::vector<Key<Color>> keys) {
    return numeric(Channel::Color, std::move(path), keys, [](Color v) { return v; });
}

Clip& Clip::fade(std::string path, std::vector<Key<float>> keys) {
    return numeric(Channel::Alpha, std::move(path), keys, [](float v) { return glm::vec4(v, 0, 0, 0); });
}

Clip& Clip::active(std::string path, std::vector<Key<bool>> keys) {
    return numeric(Channel::Active, std::move(path), keys,
                   [](bool v) { return glm::vec4(v ? 1 : 0, 0, 0, 0); });
}

Clip& Clip::sprite(std::string path, std::vector<Key<std::string>> keys) {
    if (keys.empty()) return *this;
    sortKeys(keys);
    Track& t = add(Channel::Sprite, std::move(path));
    for (Key<std::string>& k : keys) {
        t.times.push_back(k.time);
        // Filler that keeps values as long as times; the names sit in sprites under the same
        // index.
        t.values.emplace_back(0);
        t.eases.push_back(k.ease);
        t.sprites.push_back(std::move(k.value));
    }
    return *this;
}

float Clip::length() const {
    // Negative means no length was given; an explicit 0 counts as one.
    if (length_ >= 0) return length_;
    float end = 0;
    for (const Track& t : tracks_)
        if (!t.times.empty()) end = std::max(end, t.times.back());
    return end;
}

}  // namespace engine
