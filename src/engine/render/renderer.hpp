// The drawing surface shared by the world and the interface: where the logical screen lies in the
// output (pixel scale and letterbox), the clip, and one batch of triangles that goes to SDL as a
// single call for as long as the texture and blend stay the same.
#pragma once

#include "engine/core/rect.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/render/text_cache.hpp"
#include "engine/render/vertex.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Renderer {
public:
    // sdl stays owned by the caller and must outlive this.
    Renderer(SDL_Renderer* sdl, std::filesystem::path spriteDir);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }

    // Fits the logical screen into the output, centred, keeping its shape.
    void setLayout(glm::vec2 logicalSize, glm::ivec2 outputPixels);
    glm::vec2 logicalSize() const { return logical_; }
    glm::ivec2 outputPixels() const { return output_; }
    float pixelScale() const { return scale_; }
    glm::vec2 toPixels(glm::vec2 logical) const { return origin_ + logical * scale_; }
    glm::vec2 toLogical(glm::vec2 pixels) const { return (pixels - origin_) / scale_; }
    // The logical screen in output pixels.
    Rect screenPixels() const { return {origin_.x, origin_.y, logical_.x * scale_, logical_.y * scale_}; }

    // Clears the whole output to black; the letterbox bars stay so.
    void beginFrame();
    // Sends what is batched and lets the text cache forget labels unused for a while.
    void endFrame();

    void fill(const Rect& pixels, const Color& color);
    // Triangles in output pixels. texture null draws vertex colours only.
    void draw(SDL_Texture* texture, Blend blend, const Vertex* vertices, int count, const int* indices,
              int indexCount);
    // A quad with corners in order top-left, top-right, bottom-right, bottom-left.
    void quad(SDL_Texture* texture, Blend blend, const glm::vec2 corners[4], glm::vec2 uv0, glm::vec2 uv1,
              Color32 color);
    // Restricts drawing to a rectangle of output pixels (always inside the logical screen).
    void setClip(const std::optional<Rect>& pixels);
    void flush();

    SpriteAtlas& atlas() { return *atlas_; }
    TextCache& text() { return *text_; }
    std::uint64_t frameNumber() const { return frame_; }
    // Draw calls sent in the last frame, for benchmarks and tuning.
    int drawCalls() const { return lastDrawCalls_; }

private:
    SDL_Renderer* sdl_;
    std::unique_ptr<SpriteAtlas> atlas_;
    std::unique_ptr<TextCache> text_;
    glm::vec2 logical_{1280, 720};
    glm::ivec2 output_{1280, 720};
    float scale_ = 1;
    glm::vec2 origin_{0};

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* texture_ = nullptr;
    Blend blend_ = Blend::Normal;
    bool clipsWholeOutput_ = true;
    std::uint64_t frame_ = 0;
    int drawCalls_ = 0, lastDrawCalls_ = 0;
};

}  // namespace engine
