// A running game without a window for the common services: the runtime and interface of the
// interface tests, a silent mixer, and a data folder of its own for the stored preferences.
#pragma once

#include "../engine/ui_fixture.hpp"
#include "../netclient/log_capture.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/storage/storage.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

struct ServicesFixture : UiFixture {
    std::filesystem::path dir;
    std::unique_ptr<engine::Storage> storage;
    engine::Audio audio{false};
    LogCapture log;

    ServicesFixture() {
        std::string templ = (std::filesystem::temp_directory_path() / "bl-services-XXXXXX").string();
        dir = mkdtemp(templ.data());
        storage = engine::Storage::open(dir);
        audio.setClock([this] { return rt.realTime(); });
    }
    ~ServicesFixture() override {
        storage.reset();
        std::filesystem::remove_all(dir);
    }

    // A clip of `seconds` of quiet tone.
    engine::Ref<engine::AudioClip> clip(const std::string& name, float seconds = 0.2f) {
        engine::Pcm pcm;
        pcm.samples.assign(static_cast<std::size_t>(seconds * engine::Pcm::kRate), 1000);
        return audio.addClip(name, std::move(pcm));
    }
    // Frames until `seconds` of game time have passed.
    void seconds(float s) { frame(static_cast<int>(s * 60 + 0.5f)); }
};

}  // namespace testing_support
