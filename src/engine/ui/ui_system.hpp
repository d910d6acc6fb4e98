// The interface system. Each frame before the rules run it lays out every canvas, finds the
// topmost target under the pointer and hands presses, drags and releases to the controls, keys to
// bound controls, and typed text to the focused field. The platform calls draw() after the world,
// so the interface lies above every scene. It also answers the test driver: which controls a tap
// would reach now, why a named one would not, and every text on screen.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/runtime.hpp"

#include <glm/glm.hpp>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class InputField;
class LayoutGroup;
class PanelGroup;
class RectTransform;
class ScrollList;
class Selectable;
class Widget;

// Whether a tap on a named control would reach it, and if not, why.
struct ControlStatus {
    enum class Problem { None, Missing, Hidden, Disabled, Covered };
    Problem problem = Problem::Missing;
    std::string reason;     // e.g. "is hidden: panel \"MENU_CG\" takes no input"
    std::string coveredBy;  // the object on top, when covered
    glm::vec2 centre{0};    // on screen
    bool tappable() const { return problem == Problem::None; }
};

class UiSystem : public System {
public:
    // Moves the pointer this far (pixels) from where it went down and a list takes the press.
    static constexpr float kDragThreshold = 12;

    explicit UiSystem(Runtime& runtime);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* current();

    void beforeFrame() override;
    void draw(Painter& painter);

    // Text is measured by the painter the interface is drawn with, so that preferred sizes match
    // what is drawn; until the platform sets it, by a rough rule of half the size a character.
    // The painter must outlive the system or be unset first.
    void setMeasurer(Painter* painter) { measurer_ = painter; }
    static glm::vec2 measureText(std::string_view text, const TextStyle& style, float maxWidth);

    // The canvas above every scene, kept across scene loads.
    GameObject& overlay();

    InputField* focusedField() const;
    void focus(InputField* field);  // nullptr ends the edit
    bool wantsTextInput() const { return focusedField() != nullptr; }
    // A control, list or joystick holds the current press: the world should leave it alone.
    bool pointerTaken() const;
    bool overInterface(glm::vec2 point);
    // The topmost pointer target at a point, or none.
    Widget* hitTest(glm::vec2 point);

    // For the test driver. Each lays out afresh first.
    std::vector<std::string> tappableControls();
    ControlStatus controlStatus(std::string_view name);
    std::vector<std::string> shownTexts();
    // Each control and each text on screen now, with where it stands: for checks that nothing
    // the player needs lies under something else.
    struct ShownPart {
        const GameObject* object = nullptr;
        Rect rect;
        bool control = false;
    };
    std::vector<ShownPart> shownParts();

private:
    // What an object holds that the interface cares about, found once and kept while its list of
    // components stays the same, so that a frame does not search every object's components.
    struct Parts {
        std::vector<Handle> handles;
        RectTransform* rect = nullptr;
        bool canvas = false;
        std::vector<Widget*> widgets;
        std::vector<std::pair<Component*, LayoutGroup*>> groups;
        std::vector<PanelGroup*> panels;
        Selectable* selectable = nullptr;
    };
    struct Node {
        GameObject* object = nullptr;
        Selectable* selectable = nullptr;  // enabled or not
        int parent = -1;
        std::size_t end = 0;                           // one past the last node of its subtree
        Rect rect;                                     // on screen
        std::uint32_t firstWidget = 0, endWidget = 0;  // its enabled widgets in widgets_
        float alpha = 1;                               // drawn opacity, with the panels above
        float ownAlpha = 1;                            // this object's panel's share of it
        float targetAlpha = 1;                         // the opacity the panels are heading for
        bool blocks = true;                            // the pointer may hit it
        bool interactable = true;
        bool hasClip = false;
        Rect clip;
        bool clipsChildren = false;
        Rect childClip;
        Color tint = kWhite;
        float rotation = 0;
        const GameObject *hiddenBy = nullptr, *fadedBy = nullptr,
                         *disabledBy = nullptr;  // the panel that does it
    };
    struct Inherited {
        float alpha = 1, targetAlpha = 1;
        bool blocks = true, interactable = true, hasClip = false;
        Rect clip;
        Color tint = kWhite;
        float rotation = 0;
        const GameObject *hiddenBy = nullptr, *fadedBy = nullptr, *disabledBy = nullptr;
    };

    const Parts& partsOf(const GameObject& o);
    void layout();
    void ensureLayout() {
        if (stale_) layout();
    }
    void walk(GameObject& o, int parent, const Rect& parentLayout, glm::vec2 offset, glm::vec2 scale,
              Inherited in, bool isCanvas);
    void drawNode(Painter& painter, std::size_t i);
    int hitNode(glm::vec2 p) const;
    std::pair<Widget*, int> handlerOf(int node) const;
    int nodeOf(const Widget* w) const;
    bool usable(const Widget* w, int node) const;
    ControlStatus statusOf(int node) const;

    void handlePointer();
    void press(glm::vec2 p);
    void drag(glm::vec2 p);
    void release(glm::vec2 p);
    void handleWheel();
    void handleKeys();
    void handleText();

    static UiSystem* current_;
    Runtime& runtime_;
    Painter* measurer_ = nullptr;
    std::vector<Node> nodes_;
    std::vector<Widget*> widgets_;
    std::span<Widget* const> widgetsOf(const Node& n) const {
        return {widgets_.data() + n.firstWidget, widgets_.data() + n.endWidget};
    }
    std::unordered_map<std::uint64_t, Parts> parts_;
    std::uint64_t layouts_ = 0;
    bool stale_ = true;
    Rect screen_{};
    Ref<GameObject> overlay_;
    Ref<Widget> pressed_;
    Ref<ScrollList> scrollCandidate_;
    Ref<InputField> focused_;
    glm::vec2 pressPos_{0}, lastPos_{0};
    std::vector<std::pair<std::string, Ref<Selectable>>> keyHolds_;
};

}  // namespace engine
