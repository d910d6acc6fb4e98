/*
 * Gathers triangles into one batch and hands it to SDL when the texture or blend changes, the
 * batch grows too large, or something else must happen in order. draw() and quad() only append,
 * while fill(), setClip() and endFrame() flush first, so earlier triangles are painted earlier and
 * under their own clip. setLayout() belongs before beginFrame(), which derives the frame's clip
 * from it.
 */
#include "engine/render/renderer.hpp"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstddef>

namespace engine {

// flush() passes the Vertex array to SDL as SDL_Vertex without converting it, so the layouts must
// agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {
SDL_BlendMode sdlBlend(Blend b) {
    switch (b) {
        case Blend::Additive: return SDL_BLENDMODE_ADD;
        case Blend::Opaque: return SDL_BLENDMODE_NONE;
        case Blend::Normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, std::filesystem::path spriteDir)
    : sdl_(sdl),
      atlas_(std::make_unique<SpriteAtlas>(sdl, std::move(spriteDir))),
      text_(std::make_unique<TextCache>(sdl)) {
    // Room for 1024 quads at 4 vertices and 6 indices each. flush() clears the vectors but keeps
    // their capacity.
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

Renderer::~Renderer() = default;

// The smaller ratio wins: 1280x720 in 1920x1200 gives a scale of 1.5 and an origin of (0, 60),
// leaving 60-pixel bars above and below.
void Renderer::setLayout(glm::vec2 logicalSize, glm::ivec2 outputPixels) {
    logical_ = logicalSize;
    output_ = outputPixels;
    scale_ = std::min(static_cast<float>(outputPixels.x) / logicalSize.x,
                      static_cast<float>(outputPixels.y) / logicalSize.y);
    // Written as a negation so that NaN is caught too.
    if (!(scale_ > 0)) scale_ = 1;
    // Whole pixels for the origin keep 1:1 drawing exact when the scale is 1.
    origin_ = glm::floor((glm::vec2(outputPixels) - logicalSize * scale_) * 0.5f);
}

void Renderer::beginFrame() {
    ++frame_;
    lastDrawCalls_ = drawCalls_;
    drawCalls_ = 0;
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    setClip(std::nullopt);
}

void Renderer::endFrame() {
    flush();
    lastDrawCalls_ = drawCalls_;
    text_->endFrame(frame_);
}

void Renderer::fill(const Rect& r, const Color& color) {
    // A plain rectangle takes SDL's own fill, far quicker than two triangles in software.
    flush();
    const Color32 c = toColor32(color);
    // An opaque fill of the whole output is a clear, which costs next to nothing even in software.
    if (c.a == 255 && r.x <= 0 && r.y <= 0 && r.x + r.w >= static_cast<float>(output_.x) &&
        r.y + r.h >= static_cast<float>(output_.y) && clipsWholeOutput_) {
        SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(sdl_);
        ++drawCalls_;
        return;
    }
    SDL_SetRenderDrawBlendMode(sdl_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    const SDL_FRect rect{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(sdl_, &rect);
    ++drawCalls_;
}

// Only the texture pointer is kept, so the texture must live until the next flush. The vertices
// and indices are copied.
void Renderer::draw(SDL_Texture* texture, Blend blend, const Vertex* vertices, int count, const int* indices,
                    int indexCount) {
    if (count <= 0 || indexCount <= 0) return;
    if (texture != texture_ || blend != blend_ || vertices_.size() + static_cast<std::size_t>(count) > 60000)
        flush();
    texture_ = texture;
    blend_ = blend;
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    // Callers number indices from 0 for their own vertices; with 8 already batched, 0, 1, 2 become
    // 8, 9, 10.
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void Renderer::quad(SDL_Texture* texture, Blend blend, const glm::vec2 corners[4], glm::vec2 uv0,
                    glm::vec2 uv1, Color32 color) {
    const Vertex v[4] = {{corners[0], color, {uv0.x, uv0.y}},
                         {corners[1], color, {uv1.x, uv0.y}},
                         {corners[2], color, {uv1.x, uv1.y}},
                         {corners[3], color, {uv0.x, uv1.y}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    draw(texture, blend, v, 4, kQuad, 6);
}

// Pending triangles belong to the old clip and go out first. The rectangle is cut to the logical
// screen, and no overlap leaves a size of zero.
void Renderer::setClip(const std::optional<Rect>& pixels) {
    flush();
    Rect r = screenPixels();
    if (pixels) {
        const float x0 = std::max(r.x, pixels->x), y0 = std::max(r.y, pixels->y);
        const float x1 = std::min(r.x + r.w, pixels->x + pixels->w),
                    y1 = std::min(r.y + r.h, pixels->y + pixels->h);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Rounds outwards so that partly covered edge pixels stay drawable: 10.4 to 15.6 becomes 10 to
    // 16.
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const SDL_Rect clip{x0, y0, static_cast<int>(std::ceil(r.x + r.w)) - x0,
                        static_cast<int>(std::ceil(r.y + r.h)) - y0};
    // A clear ignores the clip, so it stands in for a fill only while the clip is the whole output.
    clipsWholeOutput_ =
        clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= output_.x && clip.y + clip.h >= output_.y;
    SDL_RenderSetClipRect(sdl_, &clip);
}

void Renderer::flush() {
    if (!indices_.empty()) {
        // SDL takes the blend mode from the texture if there is one, otherwise from the renderer's
        // draw state.
        if (texture_) {
            SDL_SetTextureBlendMode(texture_, sdlBlend(blend_));
        } else {
            SDL_SetRenderDrawBlendMode(sdl_, sdlBlend(blend_));
        }
        SDL_RenderGeometry(sdl_, texture_, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    // Done even without indices, so the next draw() starts counting its base from 0.
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
