/*
 * Turns named SVG files and a few shapes painted with Cairo into textures, and hands out pointers
 * to where each picture lies. A request goes through source, which reads the file once, then to a
 * raster cached by size step; on a miss, rasterize and place produce it. Painted shapes take the
 * same last step through keepPainted. The pointers refer to map entries and stay good until
 * clearRasters, which beginFrame may call, so fetch them anew each frame.
 */
#include "engine/render/sprite_atlas.hpp"

#include "engine/core/log.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPad = 1;
constexpr int kMaxPages = 12;
// Limits for the longer side of a raster. The largest steps exceed a page, so place gives those
// rasters a texture of their own.
constexpr int kMinStep = 4, kMaxStep = 2048;

// Reads a number from a quoted attribute of a tag, or gives 0 when there is none. A match must
// follow whitespace, so looking for width skips stroke-width, and must be followed by an equals
// sign and a quote. Text after the number is ignored: 24px reads as 24.
float attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        const bool wordStart = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t';
        std::size_t p = at + name.size();
        at = p;
        if (!wordStart) continue;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        ++p;
        float v = 0;
        auto [end, ec] = std::from_chars(tag.data() + p, tag.data() + tag.size(), v);
        if (ec == std::errc() && end != tag.data() + p) return v;
        return 0;
    }
    return 0;
}

// Cairo draws premultiplied; SDL blends straight alpha.
void unpremultiply(cairo_surface_t* s) {
    // Cairo must finish pending drawing before its pixels are touched directly, and be told
    // afterwards that they changed.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* px = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = px[x];
            const std::uint32_t a = p >> 24;
            // Alpha 0 would divide by zero, and at 255 both forms are equal.
            if (a == 0 || a == 255) continue;
            auto ch = [&](int shift) {
                // Adding a / 2 rounds to nearest: alpha 128 with a stored channel of 64 gives
                // (16320 + 64) / 128 = 128.
                return std::min<std::uint32_t>(255, (((p >> shift) & 0xff) * 255 + a / 2) / a);
            };
            px[x] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
        }
    }
    cairo_surface_mark_dirty(s);
}

// Copies a Cairo picture into a new SDL surface that the caller must free, changing the Cairo
// pixels to straight alpha on the way. Both formats hold a pixel as one 32-bit word with alpha on
// top, so rows copy unchanged, but one at a time because the two strides may differ.
SDL_Surface* surfaceOf(cairo_surface_t* s) {
    unpremultiply(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    const unsigned char* src = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<unsigned char*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch,
                    src + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(w) * 4);
    return out;
}

// SDL_image leaves the stream open; it is closed here.
SDL_Surface* rasterize(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

}  // namespace

// Prefers width and height when both are positive, then falls back to the last two numbers of the
// viewBox. Only the root tag is searched, so sizes on inner shapes do not count.
glm::vec2 svgNaturalSize(std::string_view svg) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return {0, 0};
    const std::size_t close = svg.find('>', open);
    const std::string_view tag =
        svg.substr(open, close == std::string_view::npos ? svg.size() - open : close - open);
    const float w = attribute(tag, "width"), h = attribute(tag, "height");
    if (w > 0 && h > 0) return {w, h};
    const std::size_t vb = tag.find("viewBox");
    if (vb != std::string_view::npos) {
        std::size_t q = tag.find_first_of("\"'", vb);
        if (q != std::string_view::npos) {
            std::istringstream in(std::string(tag.substr(q + 1)));
            float x = 0, y = 0, vw = 0, vh = 0;
            in >> x >> y >> vw >> vh;
            if (vw > 0 && vh > 0) return {vw, vh};
        }
    }
    return {0, 0};
}

int SpriteAtlas::sizeStep(float pixels) {
    // Written as a negated comparison so that NaN also ends up at the smallest step.
    if (!(pixels > kMinStep)) return kMinStep;
    if (pixels >= kMaxStep) return kMaxStep;
    // Counts half octaves above the smallest step: 50 pixels gives 2 * log2(12.5) = 7.29, rounded
    // up to k = 8, which is step 64. The small subtraction keeps a size that is already a step,
    // such as 64, from being pushed to the next by rounding error.
    const int k = static_cast<int>(std::ceil(2.0 * std::log2(pixels / kMinStep) - 1e-6));
    return std::min(kMaxStep, static_cast<int>(std::lround(kMinStep * std::pow(2.0, k / 2.0))));
}

SpriteAtlas::SpriteAtlas(SDL_Renderer* sdl, std::filesystem::path spriteDir)
    : sdl_(sdl), dir_(std::move(spriteDir)) {}

// The textures belong to the SDL renderer, so the atlas has to be destroyed before it.
SpriteAtlas::~SpriteAtlas() { clearRasters(); }

// Frees the textures and forgets every raster, which leaves AtlasImage pointers handed out earlier
// dangling. The sources keep their SVG text and size, so pictures are made again on demand without
// reading files.
void SpriteAtlas::clearRasters() {
    for (Page& p : pages_) SDL_DestroyTexture(p.texture);
    for (SDL_Texture* t : loose_) SDL_DestroyTexture(t);
    pages_.clear();
    loose_.clear();
    for (auto& [name, s] : sources_) s.rasters.clear();
    generated_.clear();
    rasters_ = 0;
}

void SpriteAtlas::beginFrame() {
    // Done only between frames, since geometry already built in a frame refers to these textures.
    // Loose textures are not counted here but are dropped along with the pages.
    if (static_cast<int>(pages_.size()) > kMaxPages) {
        Log::infof("sprite atlas had {} pages; rasterizing afresh", pages_.size());
        clearRasters();
    }
}

// Finds or loads the record for a name. Failures are stored too, so a file that was missing once
// is not looked for again. A record returned here has a positive width and height, which image
// relies on when it divides by the longer side. With reportMissing false the failure stays
// unlogged, and a later call that does report can still log it.
SpriteAtlas::Source* SpriteAtlas::source(std::string_view name, bool reportMissing) {
    if (name.empty()) return nullptr;
    auto it = sources_.find(name);
    // The path is made only when a file is read or named: every sprite drawn looks itself up here
    // each frame.
    auto path = [&] { return dir_ / (std::string(name) + ".svg"); };
    if (it == sources_.end()) {
        Source s;
        std::ifstream in(path(), std::ios::binary);
        if (in) {
            std::ostringstream buf;
            buf << in.rdbuf();
            s.svg = buf.str();
            s.size = svgNaturalSize(s.svg);
            if (s.size.x <= 0 || s.size.y <= 0) {
                // With no usable size in the text, SDL_image picks one for a request of 0 by 0,
                // and that becomes the sprite's size.
                SDL_Surface* probe = rasterize(s.svg, 0, 0);
                if (probe) {
                    s.size = {probe->w, probe->h};
                    SDL_FreeSurface(probe);
                }
            }
        }
        s.missing = s.size.x <= 0 || s.size.y <= 0;
        it = sources_.emplace(std::string(name), std::move(s)).first;
    }
    Source& s = it->second;
    if (s.missing && reportMissing && !s.reported) {
        // Once per name: a missing sprite drawn every frame must not flood the log.
        s.reported = true;
        Log::errorf("sprite \"{}\" cannot be drawn: {} is missing or unreadable", name, path().string());
    }
    return s.missing ? nullptr : &s;
}

bool SpriteAtlas::has(std::string_view name) { return source(name, false) != nullptr; }

glm::vec2 SpriteAtlas::sourceSize(std::string_view name) {
    Source* s = source(name, true);
    return s ? s->size : glm::vec2(0);
}

const AtlasImage* SpriteAtlas::image(std::string_view name, float pixels) {
    Source* s = source(name, true);
    if (!s) return nullptr;
    const int step = sizeStep(pixels);
    if (auto it = s->rasters.find(step); it != s->rasters.end()) return &it->second;
    const float longer = std::max(s->size.x, s->size.y);
    // The longer side gets the whole step and the other keeps the proportion: art of 200 by 100 at
    // step 64 becomes 64 by 32. Very thin art still gets one pixel.
    const int w = std::max(1, static_cast<int>(std::lround(s->size.x / longer * step)));
    const int h = std::max(1, static_cast<int>(std::lround(s->size.y / longer * step)));
    SDL_Surface* raster = rasterize(s->svg, w, h);
    if (!raster) {
        Log::errorf("sprite \"{}\" could not be rasterized: {}", name, IMG_GetError());
        // Later requests for this name then stop in source instead of trying to rasterize again.
        s->missing = true;
        return nullptr;
    }
    AtlasImage img = place(raster);
    SDL_FreeSurface(raster);
    return &s->rasters.emplace(step, img).first->second;
}

SDL_Texture* SpriteAtlas::newTexture(int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    // A new texture's contents are undefined, so it is filled with clear pixels before parts of it
    // are used.
    std::vector<std::uint32_t> clear(static_cast<std::size_t>(w) * h, 0);
    SDL_UpdateTexture(t, nullptr, clear.data(), w * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Copies a surface into a page, or into its own texture when too large, and returns where it lies.
// The caller keeps ownership of the surface passed in.
AtlasImage SpriteAtlas::place(SDL_Surface* surface) {
    ++rasters_;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    const int w = argb->w, h = argb->h;
    const int pw = w + 2 * kPad, ph = h + 2 * kPad;
    AtlasImage img;
    img.pixels = {w, h};
    // With a pad of 1 on each side, a picture up to 1022 pixels wide and high fits a page. A
    // larger one fills its own texture without a pad and keeps the default texture coordinates, 0
    // to 1.
    if (pw > kPageSize || ph > kPageSize) {
        SDL_Texture* t = newTexture(w, h);
        SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch);
        loose_.push_back(t);
        img.texture = t;
        SDL_FreeSurface(argb);
        return img;
    }
    // Shelf packing: the first shelf of a fitting height with room, else a new shelf, else a new page.
    Page* page = nullptr;
    // A shelf takes a picture of at least 70% of its height, to limit the space wasted above small
    // ones: a shelf 66 high accepts padded heights from 47 to 66. Pages are tried in order, and
    // opening a shelf on an earlier page comes before using one on a later page.
    Shelf* shelf = nullptr;
    for (Page& p : pages_) {
        for (Shelf& s : p.shelves)
            if (ph <= s.height && ph * 10 >= s.height * 7 && s.x + pw <= kPageSize) {
                page = &p;
                shelf = &s;
                break;
            }
        if (shelf) break;
        if (p.nextY + ph <= kPageSize) {
            p.shelves.push_back({p.nextY, ph, 0});
            p.nextY += ph;
            page = &p;
            // Taken after the push, because growing the vector may move its shelves.
            shelf = &p.shelves.back();
            break;
        }
    }
    if (!shelf) {
        pages_.push_back(Page{newTexture(kPageSize, kPageSize), {}, ph});
        page = &pages_.back();
        page->shelves.push_back({0, ph, 0});
        shelf = &page->shelves.back();
    }
    const SDL_Rect at{shelf->x + kPad, shelf->y + kPad, w, h};
    // The pad repeats the image's own edge, so filtering at a sprite's rim never mixes in the
    // clear black beside it: an opaque edge stays its colour, and tiles meet without a dark seam.
    std::vector<std::uint32_t> padded(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph));
    // Clamping the source row and column fills the border: column 0 of the padded copy reads
    // column 0 of the picture, and so does column 1.
    for (int y = 0; y < ph; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) +
            static_cast<std::ptrdiff_t>(std::clamp(y - kPad, 0, h - 1)) * argb->pitch);
        for (int x = 0; x < pw; ++x)
            padded[static_cast<std::size_t>(y) * static_cast<std::size_t>(pw) + static_cast<std::size_t>(x)] =
                row[std::clamp(x - kPad, 0, w - 1)];
    }
    const SDL_Rect padRect{shelf->x, shelf->y, pw, ph};
    // Moves past the padded width only after both rectangles have been taken from the old
    // position.
    shelf->x += pw;
    SDL_UpdateTexture(page->texture, &padRect, padded.data(), pw * 4);
    SDL_FreeSurface(argb);
    img.texture = page->texture;
    // The coordinates leave out the pad: a picture 64 wide at the start of a shelf spans 1/1024 to
    // 65/1024.
    img.uv0 = glm::vec2(at.x, at.y) / static_cast<float>(kPageSize);
    img.uv1 = glm::vec2(at.x + w, at.y + h) / static_cast<float>(kPageSize);
    return img;
}

const AtlasImage* SpriteAtlas::roundedBox(int radius) {
    // The radius is clamped before the key is made, so out-of-range requests share the entry of
    // the nearest limit.
    radius = std::clamp(radius, 0, 256);
    const std::string key = "box:" + std::to_string(radius);
    if (auto it = generated_.find(key); it != generated_.end()) return &it->second;
    // A wide straight middle: the software renderer draws nothing of a part that a clip leaves
    // less than one source pixel of, so a stretched middle needs pixels to spare.
    const int size = 2 * radius + 34;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    const double r = radius, x0 = 0, y0 = 0, x1 = size, y1 = size;
    if (radius == 0) {
        cairo_rectangle(cr, 0, 0, size, size);
    } else {
        cairo_new_sub_path(cr);
        // Four quarter circles, clockwise from the top right as y points down; Cairo joins them
        // with the straight sides.
        cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
        cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_destroy(cr);
    return keepPainted(key, s);
}

// Takes ownership of the Cairo surface. The picture is converted, copied into the atlas and
// stored, and both temporary surfaces are freed.
const AtlasImage* SpriteAtlas::keepPainted(std::string_view key, cairo_surface_t* painted) {
    SDL_Surface* surface = surfaceOf(painted);
    cairo_surface_destroy(painted);
    AtlasImage img = place(surface);
    SDL_FreeSurface(surface);
    return &generated_.emplace(std::string(key), img).first->second;
}

const AtlasImage* SpriteAtlas::softDot() {
    if (auto it = generated_.find("dot"); it != generated_.end()) return &it->second;
    constexpr int kSize = 64;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(s);
    cairo_pattern_t* g =
        cairo_pattern_create_radial(kSize / 2.0, kSize / 2.0, 0, kSize / 2.0, kSize / 2.0, kSize / 2.0);
    // White throughout, with only alpha falling: full at the centre, 0.8 at 45% of the radius and
    // none at the rim, so a tint sets the colour.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_destroy(cr);
    return keepPainted("dot", s);
}

const AtlasImage* SpriteAtlas::disc() {
    if (auto it = generated_.find("disc"); it != generated_.end()) return &it->second;
    constexpr int kSize = 64;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    // One pixel short of the half width, leaving the smoothed edge room inside the picture.
    cairo_arc(cr, kSize / 2.0, kSize / 2.0, kSize / 2.0 - 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_destroy(cr);
    return keepPainted("disc", s);
}

}  // namespace engine
