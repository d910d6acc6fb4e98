// WAV files: the mixer hands clips to the sound device as WAV in memory, and a recorded sound in
// assets/sounds may be a WAV file, turned into the mixer's own sample format when it is read.
#pragma once

#include "engine/audio/pcm.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

std::vector<std::uint8_t> wavBytes(const Pcm& pcm);
// False, with the reason in `error`, when the file cannot be read or converted.
bool readWav(const std::filesystem::path& file, Pcm& pcm, std::string& error);

}  // namespace engine
