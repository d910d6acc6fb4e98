// Labels laid out by Pango and drawn by Cairo, kept as textures for as long as they are shown:
// laying out and drawing one costs about 0.2 ms, far too much to do for every label every frame.
// One family list covers Latin, Chinese, kana and Arabic, so any mix of them shares a line, with
// right-to-left runs ordered as they should be.
#pragma once

#include "engine/render/painter.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The families tried in turn for every character.
inline constexpr const char* kFontFamilies = "Quicksand, WenQuanYi Micro Hei, Noto Sans Arabic, Noto Sans";

struct TextImage {
    SDL_Texture* texture = nullptr;
    glm::ivec2 pixels{0};
    // Where the image goes, in logical pixels, relative to the top left of the rectangle it was laid
    // out for, and how large it is there.
    glm::vec2 offset{0};
    glm::vec2 size{0};
    float fontSize = 0;  // after fitting
};

class TextCache {
public:
    // Without a renderer it can still measure.
    explicit TextCache(SDL_Renderer* sdl);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The size the text takes in logical pixels; maxWidth <= 0 keeps it on one line.
    glm::vec2 measure(std::string_view text, const TextStyle& style, float maxWidth);
    // The font size the text gets in a rectangle of this size: smaller than the style's when it
    // has to shrink to fit.
    float fittedSize(std::string_view text, const TextStyle& style, glm::vec2 box);
    // The label placed in a rectangle of `box` logical pixels, drawn at `pixelScale` output pixels
    // per logical pixel; alignment is already applied. Null for empty text.
    const TextImage* render(std::string_view text, const TextStyle& style, glm::vec2 box, float pixelScale);

    // Forgets labels not used in the last few seconds.
    void endFrame(std::uint64_t frame);
    std::size_t cachedLabels() const { return images_.size(); }

    // The families of kFontFamilies that fontconfig does not know.
    static std::vector<std::string> missingFonts();

private:
    struct Impl;
    void forget(std::uint64_t usedBefore);
    struct Entry {
        TextImage image;
        std::uint64_t lastUsed = 0;
    };
    std::unique_ptr<Impl> impl_;
    SDL_Renderer* sdl_;
    std::unordered_map<std::string, Entry> images_;
    std::unordered_map<std::string, glm::vec2> measures_;
    std::unordered_map<std::string, float> fits_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
