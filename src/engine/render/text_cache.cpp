/*
 * Lays text out with Pango, paints it with Cairo and keeps the pictures as SDL textures. One Pango
 * layout is shared by measure, fittedSize and render, and each call to lay overwrites it, so its
 * extents must be read before the next. Drawing a label first finds the font size in logical
 * pixels, then lays the text out again at the output's scale. Measurements and fitted sizes are
 * cached until their tables grow too big, while textures are dropped by age, counted in the frames
 * that endFrame reports.
 */
#include "engine/render/text_cache.hpp"

#include "engine/core/log.hpp"

#include <SDL2/SDL.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {
namespace {

// Colour tags as the game writes them (<color=#ff8800>...</color>) become Pango spans; Pango's own
// markup passes through.
std::string toPangoMarkup(std::string_view in) {
    std::string out;
    out.reserve(in.size() + 16);
    std::size_t i = 0;
    while (i < in.size()) {
        // Near the end of the text the comparison sees a shorter piece and simply fails, so it
        // cannot read past the end.
        if (in.compare(i, 7, "<color=") == 0) {
            const std::size_t end = in.find('>', i);
            if (end != std::string_view::npos) {
                std::string value(in.substr(i + 7, end - i - 7));
                // The value may come with or without double quotes; they are removed here because
                // the span adds its own.
                value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
                out += "<span foreground=\"" + value + "\">";
                i = end + 1;
                continue;
            }
        }
        // An opening tag that never ends is copied as it stands. Pango then rejects the markup and
        // lay shows the raw text.
        if (in.compare(i, 8, "</color>") == 0) {
            out += "</span>";
            i += 8;
            continue;
        }
        out += in[i++];
    }
    return out;
}

std::string hexColor(const Color& c) {
    // Clamped first, so each channel yields exactly two hex digits: 0.5 becomes 128, written 80.
    auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", b(c.r), b(c.g), b(c.b), b(c.a));
}

// Builds the cache key from the style values that affect the result. Colours count only for
// rendered pictures, since sizes do not depend on them. The text goes last, so a separator inside
// it cannot be confused with the fields before it.
std::string styleKey(std::string_view text, const TextStyle& s, glm::vec2 box, float scale, bool withColor) {
    std::string key =
        fmt::format("{}|{}|{}{}|{}|{}|{}|{}|{}|{}|{}|{}|", s.size, s.bold, static_cast<int>(s.align),
                    static_cast<int>(s.valign), s.wrap, s.fit, s.markup, box.x, box.y, scale, s.outlineWidth,
                    withColor ? hexColor(s.color) + hexColor(s.outline) : std::string());
    key.append(text);
    return key;
}

}  // namespace

struct TextCache::Impl {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    PangoLayout* layout = nullptr;

    Impl() {
        fontMap = pango_cairo_font_map_new();
        context = pango_font_map_create_context(fontMap);
        // Unhinted metrics make sizes scale in proportion, so text measured in logical pixels fits
        // the same when it is drawn at the window's real pixel size.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(context, 96);
        layout = pango_layout_new(context);
    }
    ~Impl() {
        g_object_unref(layout);
        g_object_unref(context);
        g_object_unref(fontMap);
    }

    // Lays the text out at `size` pixels; width > 0 wraps there.
    void lay(std::string_view text, const TextStyle& style, float size, float width) {
        PangoFontDescription* font = pango_font_description_from_string(kFontFamilies);
        // An absolute size is in pixels, so the context's resolution does not scale it. Sizes
        // under one pixel are raised to one.
        pango_font_description_set_absolute_size(font, std::max(1.0f, size) * PANGO_SCALE);
        pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);

        // Pango counts 1024 units to a pixel, so 100 pixels becomes 102400; -1 turns wrapping off.
        pango_layout_set_width(layout, width > 0 ? static_cast<int>(width * PANGO_SCALE) : -1);
        // Breaks between words, and inside a word only when it is too long for a line.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        bool done = false;
        if (style.markup) {
            const std::string markup = toPangoMarkup(text);
            GError* error = nullptr;
            // Parsed once beforehand because setting bad markup on the layout gives no error back
            // to the caller. Text that fails is shown plainly below.
            if (pango_parse_markup(markup.c_str(), static_cast<int>(markup.size()), 0, nullptr, nullptr,
                                   nullptr, &error)) {
                pango_layout_set_markup(layout, markup.c_str(), static_cast<int>(markup.size()));
                done = true;
            } else {
                Log::warnf("text markup not understood ({}): {}", error ? error->message : "?", text);
                if (error) g_error_free(error);
            }
        }
        if (!done) {
            // The layout is shared, and setting text leaves attributes in place, so spans from an
            // earlier marked-up text would otherwise colour this one.
            pango_layout_set_attributes(layout, nullptr);
            pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        }
        // Left means left in every language: Pango swaps left and right for a paragraph that runs
        // right to left, so ask it the other way round there.
        PangoLayoutLine* first = pango_layout_get_line_readonly(layout, 0);
        const bool rtl = first && first->resolved_dir == PANGO_DIRECTION_RTL;
        // For Left in right-to-left text this is true != true, so false: Pango is asked for right,
        // and its swap puts the text on the left. The first line's direction decides for the whole
        // text.
        const bool left = (style.align == HAlign::Left) != rtl;
        pango_layout_set_alignment(layout, style.align == HAlign::Center ? PANGO_ALIGN_CENTER
                                           : left                        ? PANGO_ALIGN_LEFT
                                                                         : PANGO_ALIGN_RIGHT);
    }

    // Logical extents in pixels.
    PangoRectangle logical() const {
        PangoRectangle ink, log;
        pango_layout_get_extents(layout, &ink, &log);
        return log;
    }
    PangoRectangle ink() const {
        PangoRectangle ink, log;
        pango_layout_get_extents(layout, &ink, &log);
        return ink;
    }
    static glm::vec2 sizeOf(const PangoRectangle& r) {
        return {static_cast<float>(r.width) / PANGO_SCALE, static_cast<float>(r.height) / PANGO_SCALE};
    }
};

TextCache::TextCache(SDL_Renderer* sdl) : impl_(std::make_unique<Impl>()), sdl_(sdl) {
    // Shared by all caches, so the fonts are checked and warned about once per run.
    static bool checked = false;
    if (!checked) {
        checked = true;
        for (const std::string& family : missingFonts())
            Log::warnf("font \"{}\" is not installed; some text will fall back to another font", family);
    }
}

// The textures must go while their SDL renderer still exists, so the cache has to be destroyed
// before it.
TextCache::~TextCache() {
    for (auto& [key, e] : images_)
        if (e.image.texture) SDL_DestroyTexture(e.image.texture);
}

std::vector<std::string> TextCache::missingFonts() {
    std::vector<std::string> wanted = {"Quicksand", "WenQuanYi Micro Hei", "Noto Sans Arabic"};
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoFontFamily** families = nullptr;
    int n = 0;
    pango_font_map_list_families(map, &families, &n);
    std::vector<std::string> missing;
    for (const std::string& w : wanted) {
        bool found = false;
        for (int i = 0; i < n && !found; ++i)
            found = g_ascii_strcasecmp(pango_font_family_get_name(families[i]), w.c_str()) == 0;
        if (!found) missing.push_back(w);
    }
    // Only the array is ours to free; the families in it belong to the font map.
    g_free(families);
    return missing;
}

glm::vec2 TextCache::measure(std::string_view text, const TextStyle& style, float maxWidth) {
    if (text.empty()) return {0, 0};
    const std::string key = styleKey(text, style, {maxWidth, 0}, 1, false);
    if (auto it = measures_.find(key); it != measures_.end()) return it->second;
    TextStyle plain = style;
    plain.wrap = maxWidth > 0;
    impl_->lay(text, plain, style.size, maxWidth > 0 ? maxWidth : 0);
    glm::vec2 size = Impl::sizeOf(impl_->logical());
    // The outline adds its width on both sides of each axis.
    size += 2 * style.outlineWidth;
    // Results are returned by value, so emptying the whole table at once leaves no caller with a
    // dangling pointer.
    if (measures_.size() > 4096) measures_.clear();
    return measures_[key] = size;
}

// Finds a font size, no larger than the style's and in logical pixels, at which the text fits the
// box. It works at scale 1, so the same answer serves any output scale. The search ends when the
// text fits, after 24 tries, or at size 4, where the text may still overflow.
float TextCache::fittedSize(std::string_view text, const TextStyle& style, glm::vec2 box) {
    if (!style.fit || box.x <= 0 || box.y <= 0 || text.empty()) return style.size;
    const std::string key = styleKey(text, style, box, 1, false);
    if (auto it = fits_.find(key); it != fits_.end()) return it->second;
    const float width = style.wrap ? box.x - 2 * style.outlineWidth : 0;
    const glm::vec2 room = box - 2 * style.outlineWidth;
    float size = style.size;
    for (int i = 0; i < 24 && size > 4; ++i) {
        impl_->lay(text, style, size, width);
        glm::vec2 got = Impl::sizeOf(impl_->logical());
        // A single line fits when what it draws fits. Its logical height is the tallest font's
        // line, and the Arabic face's is twice its size: by that, Arabic would come out at half
        // the size of the same caption in English.
        if (!style.wrap) got.y = std::min(got.y, Impl::sizeOf(impl_->ink()).y);
        if (got.x <= room.x + 0.01f && got.y <= room.y + 0.01f) break;
        // One line shrinks in proportion; wrapped text rewraps, so creep down.
        const float ratio = std::min(room.x / std::max(got.x, 1.0f), room.y / std::max(got.y, 1.0f));
        size = style.wrap ? size * std::clamp(std::sqrt(std::max(ratio, 0.0f)), 0.5f, 0.95f)
                          : size * std::clamp(ratio * 0.99f, 0.3f, 0.99f);
    }
    size = std::max(size, 4.0f);
    if (fits_.size() > 4096) fits_.clear();
    return fits_[key] = size;
}

const TextImage* TextCache::render(std::string_view text, const TextStyle& style, glm::vec2 box,
                                   float pixelScale) {
    // A cache without a renderer can still measure and fit text, but has nothing to make textures
    // with.
    if (text.empty() || !sdl_) return nullptr;
    const std::string key = styleKey(text, style, box, pixelScale, true);
    if (auto it = images_.find(key); it != images_.end()) {
        // Marks the picture as in use, which keeps forget from dropping it.
        it->second.lastUsed = frame_;
        return &it->second.image;
    }
    // Has to come before the layout below, because fitting may lay the same shared layout out at
    // other sizes.
    const float size = fittedSize(text, style, box);
    const float width = style.wrap && box.x > 0 ? box.x - 2 * style.outlineWidth : 0;
    impl_->lay(text, style, size * pixelScale, width * pixelScale);
    PangoRectangle ink, log;
    pango_layout_get_pixel_extents(impl_->layout, &ink, &log);
    // Room for the outline plus a pixel for smoothed edges: an outline of 1.5 at scale 2 gives 3 +
    // 1 = 4.
    const int pad = static_cast<int>(std::ceil(style.outlineWidth * pixelScale)) + 1;
    // The bitmap covers both the ink and the logical box, since glyphs can reach outside their
    // logical box and the box can be larger than the ink.
    const int x0 = std::min(ink.x, log.x) - pad, y0 = std::min(ink.y, log.y) - pad;
    const int x1 = std::max(ink.x + ink.width, log.x + log.width) + pad;
    const int y1 = std::max(ink.y + ink.height, log.y + log.height) + pad;
    const int w = std::max(1, x1 - x0), h = std::max(1, y1 - y0);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    // Moves the corner of that area, often at negative coordinates, to the bitmap's pixel (0, 0).
    cairo_translate(cr, -x0, -y0);
    pango_cairo_update_layout(cr, impl_->layout);
    if (style.outlineWidth > 0 && style.outline.a > 0) {
        pango_cairo_layout_path(cr, impl_->layout);
        // A stroke is centred on the glyph's edge, so it is drawn at twice the width. The inner
        // half is then covered by the fill, which must therefore come second.
        cairo_set_line_width(cr, 2 * style.outlineWidth * pixelScale);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, style.outline.r, style.outline.g, style.outline.b, style.outline.a);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 0, 0);
    // Alpha is left to the draw, so fading a label does not draw it again.
    cairo_set_source_rgba(cr, style.color.r, style.color.g, style.color.b, 1);
    pango_cairo_show_layout(cr, impl_->layout);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied alpha; the texture wants it straight.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a != 0 && a != 255) {
                auto ch = [&](int s) {
                    return std::min<std::uint32_t>(255, (((p >> s) & 0xff) * 255 + a / 2) / a);
                };
                p = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
            }
            pixels[static_cast<std::size_t>(y) * w + x] = p;
        }
    }
    cairo_surface_destroy(surface);
    SDL_Texture* texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) {
        Log::errorf("text texture {}x{} could not be made: {}", w, h, SDL_GetError());
        // Nothing is stored on failure, so the next request tries again.
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    TextImage img;
    img.texture = texture;
    img.pixels = {w, h};
    img.fontSize = size;
    // Back in logical pixels: a bitmap 200 wide at scale 2 is shown 100 wide.
    img.size = glm::vec2(w, h) / pixelScale;
    // The text's box is its logical extents widened by the outline; it is aligned in the rectangle.
    // Wrapped text is aligned line by line by Pango inside the rectangle's width.
    const float ow = style.outlineWidth;
    const glm::vec2 textBox = glm::vec2(log.width, log.height) / pixelScale + 2 * ow;
    // Where the layout's own origin falls inside the rectangle. Subtracting the logical offset
    // makes the text box, not the origin, line up with the rectangle's edge.
    glm::vec2 origin{ow, ow - log.y / pixelScale};
    if (width <= 0) {
        float at = 0;
        // Text 60 wide without an outline in a box of 100 starts at 20. Text wider than the box
        // gets a negative start and sticks out equally on both sides.
        if (style.align == HAlign::Center) at = (box.x - textBox.x) / 2;
        if (style.align == HAlign::Right) at = box.x - textBox.x;
        origin.x = at + ow - log.x / pixelScale;
    }
    if (style.valign == VAlign::Middle) origin.y += (box.y - textBox.y) / 2;
    if (style.valign == VAlign::Bottom) origin.y += box.y - textBox.y;
    // From the layout's origin to the bitmap's corner: with the text starting at 20 and x0 = -1 at
    // scale 1, the picture is placed at 19.
    img.offset = origin + glm::vec2(x0, y0) / pixelScale;

    if (images_.size() > 768) forget(frame_);  // far too many at once: keep only this frame's
    // Looked up after forget, which may erase entries.
    Entry& e = images_[key];
    e.image = img;
    e.lastUsed = frame_;
    return &e.image;
}

void TextCache::endFrame(std::uint64_t frame) {
    frame_ = frame;
    // About three seconds unused; checked once a second unless the cache is crowded.
    if (frame % 60 == 0 || images_.size() >= 512) forget(frame > 180 ? frame - 180 : 0);
}

// Destroys each stale texture before erasing its entry, which holds only a raw pointer. A
// TextImage pointer from render dangles once its entry is gone, so ask for it again each frame.
void TextCache::forget(std::uint64_t usedBefore) {
    for (auto it = images_.begin(); it != images_.end();) {
        if (it->second.lastUsed < usedBefore) {
            if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
