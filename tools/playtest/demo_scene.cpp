/*
 * Registers a scene named "demo", built wholly in code: a title, a button that counts its taps, a
 * locked button and a text field. The two helpers make the labels and buttons, and the rest is
 * placed by hand under one canvas.
 */
#include "demo_scene.hpp"

#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"

#include <string>

namespace playtest {
namespace {

using namespace engine;

// The anchor is the middle of the parent's width, so an x of 0 centres on it. The box is one and a
// half times the text size high: 108 for size 72.
Label& label(GameObject& parent, std::string name, std::string text, glm::vec2 at, float size) {
    GameObject& o = createUiObject(std::move(name), parent);
    o.getComponent<RectTransform>()->anchor({0.5f, 0}).size({900, size * 1.5f}).at(at);
    return o.addComponent<Label>(std::move(text), size);
}

Button& button(GameObject& parent, std::string name, std::string text, glm::vec2 at, Color colour) {
    GameObject& o = createUiObject(std::move(name), parent);
    o.getComponent<RectTransform>()->anchor({0.5f, 0}).size({320, 96}).at(at);
    Image& back = o.addComponent<Image>();
    back.tint = colour;
    back.cornerRadius = 24;
    Button& b = o.addComponent<Button>();
    // The caption is a child stretched over the whole button, so it follows the button's size.
    GameObject& caption = createUiObject("caption", o);
    caption.getComponent<RectTransform>()->stretch();
    Label& l = caption.addComponent<Label>(std::move(text), 40);
    l.style.bold = true;
    return b;
}

}  // namespace

void registerDemoScene(Runtime& runtime) {
    // Nothing is built here; the function is kept under the name and makes the objects when the
    // scene is loaded.
    runtime.registerScene("demo", [](Scene& s) {
        GameObject& root = s.create("DemoCanvas");
        root.addComponent<RectTransform>();
        root.addComponent<Canvas>();
        GameObject& shade = createUiObject("background", root);
        shade.getComponent<RectTransform>()->stretch();
        shade.addComponent<Image>().tint = rgb(0x2d6a8f);

        label(root, "title", "Brackenloop", {0, 120}, 72).style.bold = true;
        Label& counter = label(root, "counter", "Taps: 0", {0, 230}, 40);
        // The callback outlives this function, so it holds a Ref and looks the label up at each
        // tap.
        Ref<Label> counterRef(counter);

        Button& play = button(root, "jumpClassicMode", "Play", {0, 360}, rgb(0x43b649));
        // Shared with the callback, which keeps the number alive after the builder returns. Each
        // build of the scene makes a new one and counts from 0.
        auto taps = std::make_shared<int>(0);
        play.onClick.add(play, [counterRef, taps] {
            // The number goes up before it is shown, so the first tap reads "Taps: 1".
            if (Label* l = counterRef.get()) l->setText("Taps: " + std::to_string(++*taps));
        });
        // Rows stand 120 apart and buttons are 96 high, which leaves 24 between this one and the
        // play button.
        button(root, "lockedMode", "Locked", {0, 480}, rgb(0x8a8f98)).interactable = false;

        GameObject& field = createUiObject("input", root);
        field.getComponent<RectTransform>()->anchor({0.5f, 0}).size({560, 80}).at({0, 600});
        Image& fieldBack = field.addComponent<Image>();
        fieldBack.tint = rgba(0xffffff33);
        fieldBack.cornerRadius = 16;
        InputField& f = field.addComponent<InputField>();
        f.placeholder = "Your name";
        f.maxLength = 16;
    });
}

}  // namespace playtest
