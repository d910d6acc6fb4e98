#include "engine/audio/wav.hpp"

#include <SDL.h>

#include <cstring>

namespace engine {
namespace {
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
void tag(std::vector<std::uint8_t>& out, const char* t) { out.insert(out.end(), t, t + 4); }
}  // namespace

std::vector<std::uint8_t> wavBytes(const Pcm& pcm) {
    const auto dataSize = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    tag(out, "RIFF");
    put32(out, 36 + dataSize);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // integer samples
    put16(out, 1);  // mono
    put32(out, Pcm::kRate);
    put32(out, Pcm::kRate * 2);
    put16(out, 2);
    put16(out, 16);
    tag(out, "data");
    put32(out, dataSize);
    for (std::int16_t s : pcm.samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool readWav(const std::filesystem::path& file, Pcm& pcm, std::string& error) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, Pcm::kRate) < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return false;
    }
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return false;
    }
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    pcm.samples.resize(bytes / 2);
    std::memcpy(pcm.samples.data(), work.data(), pcm.samples.size() * 2);
    return true;
}

}  // namespace engine
