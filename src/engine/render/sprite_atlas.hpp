// Sprites as the screen sees them: our SVG art rasterized at the size it is drawn at on the real
// output, packed onto a few large textures so that many sprites go out in one draw call. A sprite
// drawn much larger than its last raster gets a sharper one; sizes come in steps of half an octave,
// so zooming does not rasterize every frame.
#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

struct AtlasImage {
    SDL_Texture* texture = nullptr;
    glm::vec2 uv0{0}, uv1{1};
    glm::ivec2 pixels{0};
};

class SpriteAtlas {
public:
    SpriteAtlas(SDL_Renderer* sdl, std::filesystem::path spriteDir);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // A raster at least `pixels` on its longer side; null, after one error naming it, when the sprite
    // does not exist. An empty name is "no sprite" and draws nothing without complaint.
    const AtlasImage* image(std::string_view name, float pixels);
    bool has(std::string_view name);
    // Size of the art as drawn, in its own pixels; zero when missing.
    glm::vec2 sourceSize(std::string_view name);

    // White shapes made here, for tinting: a rounded rectangle whose corners have this radius in
    // pixels (for nine-slice drawing), and a soft round dot.
    const AtlasImage* roundedBox(int radiusPixels);
    const AtlasImage* softDot();
    const AtlasImage* disc();

    // Called before a frame's drawing: starts the pages afresh when they have grown too many.
    void beginFrame();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int rasterCount() const { return rasters_; }

    // Steps of the raster size: the smallest step not below `pixels`.
    static int sizeStep(float pixels);

private:
    struct Source {
        bool missing = false;
        bool reported = false;
        std::string svg;
        glm::vec2 size{0};
        std::map<int, AtlasImage> rasters;
    };
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        SDL_Texture* texture;
        std::vector<Shelf> shelves;
        int nextY = 0;
    };

    Source* source(std::string_view name, bool reportMissing);
    AtlasImage place(SDL_Surface* surface);
    // Places a picture painted here under its key, and lets the painted surface go.
    const AtlasImage* keepPainted(std::string_view key, cairo_surface_t* painted);
    SDL_Texture* newTexture(int w, int h);
    void clearRasters();

    SDL_Renderer* sdl_;
    std::filesystem::path dir_;
    std::map<std::string, Source, std::less<>> sources_;
    std::map<std::string, AtlasImage, std::less<>> generated_;
    std::vector<Page> pages_;
    std::vector<SDL_Texture*> loose_;  // rasters too large for a page
    int rasters_ = 0;
};

// The natural size of an SVG from its root element, or zero if it names none.
glm::vec2 svgNaturalSize(std::string_view svg);

}  // namespace engine
