// The look of every screen: one palette, one set of sizes, and builders for the pieces that
// screens are made of (buttons, panels, badges, texts, the shade behind a dialog). A screen asks for
// a kind of button or text, never for a colour or a font size of its own.
#pragma once

#include "engine/anim/animator_builder.hpp"
#include "engine/core/color.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Scene;
}

namespace scenes::theme {

// Palette.
inline constexpr engine::Color kInk = engine::rgb(0x2e3a4e);       // text on the light panels
inline constexpr engine::Color kInkSoft = engine::rgb(0x5d6a80);   // the lesser text there
inline constexpr engine::Color kLight = engine::kWhite;            // text on buttons and dark pills
inline constexpr engine::Color kShade = engine::rgba(0x17202e8c);  // what lies behind a dialog
inline constexpr engine::Color kFader = engine::rgb(0x101722);     // the screen between scenes
inline constexpr engine::Color kGreenRim = engine::rgba(0x1e6a30d0);
inline constexpr engine::Color kBlueRim = engine::rgba(0x1b528ad0);
inline constexpr engine::Color kRedRim = engine::rgba(0x8a261cd0);
inline constexpr engine::Color kDarkRim = engine::rgba(0x0d1420e0);

// Sizes, in logical pixels.
inline constexpr glm::vec2 kButtonSize{240, 96};
inline constexpr glm::vec2 kSmallButtonSize{200, 84};
inline constexpr glm::vec2 kLargeButtonSize{360, 120};  // the one main action of a screen
inline constexpr float kButtonSlice = 34;               // the rounded ends keep their shape when stretched
inline constexpr float kPanelSlice = 40;
inline constexpr float kToastSlice = 28;
inline constexpr float kBadgeSize = 112;
inline constexpr float kGap = 24;
inline constexpr float kDialogWidth = 600;

// Text.
enum class Text {
    Title,    // the head of a dialog
    Body,     // what a dialog says
    Caption,  // a button's word
    Notice,   // a toast
    Heading,  // a screen's name
};

enum class ButtonKind {
    Go,    // green: yes, play, the way forward
    Calm,  // blue: no, back, the other choice
    Stop,  // red: leaving, giving up
};

engine::TextStyle textStyle(Text kind);

// A label filling its object, in the style of its kind.
engine::Label& text(engine::GameObject& parent, std::string name, std::string content, Text kind);

// A button of that kind with its caption, named after what it does; the caption grows with the
// button's height. It clicks when tapped.
engine::Button& button(engine::GameObject& parent, std::string name, std::string caption, ButtonKind kind,
                       glm::vec2 size = kButtonSize);

// A light rounded panel, stretched to its size.
engine::GameObject& panel(engine::GameObject& parent, std::string name, glm::vec2 size);

// A round badge of a colour with a white mark on it ("question", "info", "pause", "star", "door").
engine::GameObject& badge(engine::GameObject& parent, const std::string& colour, const std::string& mark);

// A badge of that size that is a button, named after the operation it calls.
engine::Button& badgeButton(engine::GameObject& parent, std::string name, const std::string& colour,
                            const std::string& mark, float size);

// A full-screen dim that takes the taps meant for what lies beneath.
engine::GameObject& shade(engine::GameObject& parent);

// A screen canvas.
engine::GameObject& canvas(engine::Scene& scene, std::string name, int sortOrder = 0);

// Where an object sits: anchored at a point of its parent (fractions from the top left), its
// centre that many pixels from it.
void place(engine::GameObject& o, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0});

// A label of a size and colour, placed as `place` places objects.
engine::Label& label(engine::GameObject& parent, std::string name, std::string text, glm::vec2 anchor,
                     glm::vec2 size, glm::vec2 offset, float fontSize, engine::Color colour, bool bold);

// A picture that keeps its shape and takes no taps, placed as `place` places objects.
engine::Image& picture(engine::GameObject& parent, std::string name, std::string sprite, glm::vec2 anchor,
                       glm::vec2 size, glm::vec2 offset);

// How panels and dialogs come and go: rest in "Idle", pop in on "show", shrink away on "hide". The
// shade fades while the panel at `panelPath` grows and shrinks.
engine::AnimatorBuilder popAnimator(const std::string& panelPath);
inline constexpr float kHideSeconds = 0.2f;

}  // namespace scenes::theme
