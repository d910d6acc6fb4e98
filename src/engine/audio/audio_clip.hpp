// A sound the game can play: samples with a name. Clips belong to the mixer, which loads each
// once; sources and scene content hold Ref<AudioClip>.
#pragma once

#include "engine/audio/pcm.hpp"
#include "engine/object/object.hpp"

#include <string>

namespace engine {

class AudioClip : public Object {
public:
    AudioClip(std::string name, Pcm pcm) : name_(std::move(name)), pcm_(std::move(pcm)) {}
    AudioClip(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return pcm_.seconds(); }
    const Pcm& pcm() const { return pcm_; }

private:
    std::string name_;
    Pcm pcm_;
};

}  // namespace engine
