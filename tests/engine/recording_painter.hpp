// A painter for tests: it draws nothing and writes down every call, and measures text as half
// its size a character on one line, so layouts can be checked to the pixel.
#pragma once

#include "engine/render/painter.hpp"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

namespace testing_support {

class RecordingPainter : public engine::Painter {
public:
    struct Call {
        std::string what;  // "sprite", "box", "text", "clip", "unclip", "opacity", "unopacity"
        std::string name;  // sprite name or text
        engine::Rect rect;
        engine::Color color{1};
        float value = 0;  // fill amount, or opacity
    };
    std::vector<Call> calls;

    void sprite(std::string_view name, const engine::Rect& rect, const engine::SpriteDraw& how) override {
        calls.push_back({"sprite", std::string(name), rect, how.tint, how.fillAmount});
    }
    void box(const engine::Rect& rect, const engine::Color& color, float) override {
        calls.push_back({"box", "", rect, color, 0});
    }
    void text(std::string_view text, const engine::Rect& rect, const engine::TextStyle& style) override {
        calls.push_back({"text", std::string(text), rect, style.color, style.size});
    }
    glm::vec2 measureText(std::string_view text, const engine::TextStyle& style, float maxWidth) override {
        const float w = 0.5f * style.size * static_cast<float>(text.size());
        if (maxWidth > 0 && w > maxWidth) {
            return {maxWidth, std::ceil(w / maxWidth) * style.size};
        }
        return {w, style.size};
    }
    glm::vec2 spriteSize(std::string_view) override { return {64, 32}; }
    bool hasSprite(std::string_view name) override { return name.rfind("ui/", 0) == 0; }
    void pushClip(const engine::Rect& rect) override { calls.push_back({"clip", "", rect, {}, 0}); }
    void popClip() override { calls.push_back({"unclip", "", {}, {}, 0}); }
    void pushOpacity(float alpha) override { calls.push_back({"opacity", "", {}, {}, alpha}); }
    void popOpacity() override { calls.push_back({"unopacity", "", {}, {}, 0}); }

    const Call* find(std::string_view what, std::string_view name) const {
        for (const Call& c : calls)
            if (c.what == what && c.name == name) return &c;
        return nullptr;
    }
    // The texts drawn, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            if (c.what == "text") out.push_back(c.name);
        return out;
    }
};

}  // namespace testing_support
