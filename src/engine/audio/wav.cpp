/*
 * Turns 16-bit mono samples into WAV bytes and WAV files into such samples. The writing side fills
 * a fixed 44-byte header and then the samples through one moving cursor, so its calls must stay in
 * file order. The reading side lets SDL load and convert the file, and touches the caller's
 * samples only once all of that has succeeded.
 */
#include "engine/audio/wav.hpp"

#include <SDL.h>

#include <cstring>

namespace engine {
namespace {
// Little-endian fields written in place: the buffer is sized once, up front.
struct Writer {
    std::uint8_t* at;
    void u16(std::uint16_t v) {
        *at++ = static_cast<std::uint8_t>(v & 0xff);
        *at++ = static_cast<std::uint8_t>(v >> 8);
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v & 0xffff));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    void tag(const char* t) {
        std::memcpy(at, t, 4);
        at += 4;
    }
};
}  // namespace

std::vector<std::uint8_t> wavBytes(const Pcm& pcm) {
    const auto dataSize = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    std::vector<std::uint8_t> out(44 + static_cast<std::size_t>(dataSize));
    Writer w{out.data()};
    w.tag("RIFF");
    // This size leaves out the first 8 bytes of the file: 100 samples give 200 data bytes, 236
    // here and 244 in all.
    w.u32(36 + dataSize);
    w.tag("WAVE");
    w.tag("fmt ");
    w.u32(16);
    w.u16(1);  // integer samples
    w.u16(1);  // mono
    w.u32(Pcm::kRate);
    w.u32(Pcm::kRate * 2);
    w.u16(2);
    w.u16(16);
    w.tag("data");
    w.u32(dataSize);
    for (std::int16_t s : pcm.samples) w.u16(static_cast<std::uint16_t>(s));
    return out;
}

bool readWav(const std::filesystem::path& file, Pcm& pcm, std::string& error) {
    SDL_AudioSpec source;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &source, &buffer, &length)) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_S16SYS, 1, Pcm::kRate) <
        0) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return false;
    }
    // SDL converts in place and the data may grow on the way, so the buffer holds len_mult times
    // the source length.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return false;
    }
    // len_cvt holds the result's size only after a conversion; otherwise the loaded length stands.
    // The halving below drops an odd last byte.
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    pcm.samples.resize(bytes / 2);
    std::memcpy(pcm.samples.data(), work.data(), pcm.samples.size() * 2);
    return true;
}

}  // namespace engine
