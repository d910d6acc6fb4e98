/*
 * Turns a label into one textured quad in output pixels. Collecting stores the object's matrix and
 * queues an item if a rough sphere around the text is in view; drawing reads that stored matrix
 * again, has the text laid out and projects the four corners. So a label must be collected before
 * it is drawn. The two functions at the end read label texts and draw nothing.
 */
#include "engine/render/text_mesh.hpp"

#include "engine/object/game_object.hpp"
#include "engine/render/sprite_atlas.hpp"

#include <algorithm>

namespace engine {

void TextMesh::collect(const View& view, std::vector<DrawItem>& out) {
    if (text.empty() || tint.a <= 0 || size <= 0) return;
    matrix_ = drawMatrix();
    const glm::vec3 centre = view.toCamera(glm::vec3(matrix_[3]));
    // Labels are short; a generous sphere saves laying them out to cull them.
    const float radius = size * maxScale(matrix_) * (2 + 0.6f * static_cast<float>(text.size()));
    // Four bytes at size 0.5 and scale 1 give a radius of 0.5 * (2 + 2.4) = 2.2 world units. A
    // multibyte character counts once per byte, which only widens the sphere.
    if (!view.visible(centre, radius)) return;
    out.push_back(item(view.sortDepth(centre)));
}

void TextMesh::draw(const View& view, Renderer& r, const DrawItem&) {
    const glm::vec3 origin = view.toCamera(glm::vec3(matrix_[3]));
    if (!view.orthographic && origin.z < view.nearClip) return;
    const float scaleY = glm::length(glm::vec3(matrix_[1]));
    // Em height in output pixels at the label's depth: size 0.5 in a flat view with half height 5
    // on 720 logical pixels, at pixel scale 1, gives 0.5 * 72 = 36.
    const float wanted = size * scaleY * view.unitsToPixels(origin.z);
    if (wanted < 2) return;
    // Drawn at a size step at least as large as on the output, so zooming re-lays it out rarely.
    const float px = static_cast<float>(SpriteAtlas::sizeStep(wanted));
    TextStyle style;
    style.size = px;
    // Alpha stays out of the style and goes into the quad's tint below, so a fade asks for the
    // same image each frame.
    style.color = {tint.r, tint.g, tint.b, 1};
    style.bold = bold;
    style.align = align;
    style.valign = valign;
    style.fit = false;
    style.markup = markup;
    style.outline = outline;
    // World units to image pixels: a width of 0.05 at size 0.5 with px 40 becomes 4.
    style.outlineWidth = outlineWidth / size * px;
    const TextImage* img = r.text().render(text, style, {0, 0}, 1);
    if (!img) return;
    // Image pixels to local units: px pixels make one em of `size` units; y goes up in the world.
    const float f = size / px;
    const float x0 = img->offset.x * f, x1 = (img->offset.x + img->size.x) * f;
    const float y0 = -img->offset.y * f, y1 = -(img->offset.y + img->size.y) * f;
    const glm::vec3 local[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    glm::vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 cam = view.toCamera(glm::vec3(matrix_ * glm::vec4(local[i], 1)));
        // Dividing by a depth near zero or behind the camera would throw corners far off, so one
        // such corner drops the whole label.
        if (!view.orthographic && cam.z < view.nearClip) return;
        corners[i] = view.toPixels(cam);
    }
    r.quad(img->texture, Blend::Normal, corners, {0, 0}, {1, 1}, toColor32({1, 1, 1, tint.a}));
}

std::vector<std::string> shownWorldTexts() {
    std::vector<const TextMesh*> labels;
    for (Renderable* r : Renderable::listed())
        if (auto* t = dynamic_cast<const TextMesh*>(r); t && !t->text.empty() && t->tint.a > 0)
            labels.push_back(t);
    std::sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return a->order() < b->order(); });
    std::vector<std::string> out;
    out.reserve(labels.size());
    for (const TextMesh* t : labels) out.push_back(t->text);
    return out;
}

std::optional<std::string> worldTextOf(const GameObject& object) {
    if (const auto* t = object.getComponentInChildren<TextMesh>()) return t->text;
    return std::nullopt;
}

}  // namespace engine
