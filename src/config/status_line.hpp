// The status line: one line of short notices near the top of the screen, over every scene, for
// five seconds after it is set. The log-in's progress and errors, busy servers, short rubies,
// rewards and chat lines all go here. Only one notice exists at a time; a new one replaces it at
// once. The texts are class-wide, so a notice given before the line is on screen still shows.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/rect.hpp"
#include "engine/ui/widget.hpp"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

class StatusLine : public engine::Behaviour<StatusLine, engine::Widget> {
public:
    static constexpr float kShowSeconds = 5.0f;
    // A notice of this many characters or more is cut to this many and followed by "......".
    static constexpr std::size_t kMaxChars = 50;

    static inline engine::ClassState<engine::Ref<StatusLine>> instance{};
    // The last notice and when it was given, in seconds of the game clock.
    static inline engine::ClassState<std::string> labelMsg{};
    static inline engine::ClassState<float> lastChangeMsgTime{0.0f};

    static void info(const std::string& text);
    // The same as info; callers use it for error texts.
    static void err(const std::string& text);

    // Whether a notice is on screen now, and its text as drawn.
    static bool showing();
    static std::string shownText();
    // The notice as it is drawn: cut by characters, never through one.
    static std::string cut(std::string_view text);
    // Where the line sits and how big its text is on a screen of this size.
    static int fontSize(glm::vec2 screen);
    static engine::Rect lineRect(glm::vec2 screen);
    // All that a notice may cover: the line's own rows, across the screen less a margin at each
    // side. Every screen keeps its controls and figures out of it.
    static engine::Rect bandRect(glm::vec2 screen);

    // The status line on the interface's overlay, made the first time.
    static StatusLine& ensure(engine::GameObject& overlay);

    StatusLine() { raycastTarget = false; }
    void awake() override;
    void draw(engine::Painter& painter, const engine::DrawContext& at) override;
    void shownTexts(std::vector<std::string>& out) const override;
};
