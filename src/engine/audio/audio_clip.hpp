// A sound the game can play: samples with a name. Clips belong to the mixer, which loads each
// once; sources and scene content hold Ref<AudioClip>.
//
// A clip may still be in the making when it is handed out: a synthesized sound is made on a worker
// thread while the scene that asked for it goes on loading. Its length is known from the start;
// only the samples are waited for, the first time they are read.
#pragma once

#include "engine/audio/pcm.hpp"
#include "engine/object/object.hpp"

#include <future>
#include <string>

namespace engine {

class AudioClip : public Object {
public:
    AudioClip(std::string name, Pcm pcm)
        : name_(std::move(name)), samples_(pcm.samples.size()), pcm_(ready(std::move(pcm))) {}
    // Samples that a worker is still making; there will be `samples` of them.
    AudioClip(std::string name, std::size_t samples, std::shared_future<Pcm> pcm)
        : name_(std::move(name)), samples_(samples), pcm_(std::move(pcm)) {}
    AudioClip(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return static_cast<float>(samples_) / Pcm::kRate; }
    bool empty() const { return samples_ == 0; }
    // Waits for the samples if they are still being made.
    const Pcm& pcm() const { return pcm_.get(); }

private:
    static std::shared_future<Pcm> ready(Pcm pcm) {
        std::promise<Pcm> made;
        made.set_value(std::move(pcm));
        return made.get_future().share();
    }

    std::string name_;
    std::size_t samples_;
    std::shared_future<Pcm> pcm_;
};

}  // namespace engine
