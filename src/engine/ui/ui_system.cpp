/*
 * Lays the canvases out as a flat list of nodes, and from that list draws, finds what a tap hits,
 * passes input to widgets and answers questions about controls. walk() writes nodes_ depth first
 * with the state inherited from panels already resolved, so a parent comes before its children and
 * a later node lies on top. A frame runs the layout, then pointer, wheel, keys and typed text,
 * then the widgets' updates. Steps that may change the interface set stale_, and input steps call
 * ensureLayout() before they search the nodes.
 */
#include "engine/ui/ui_system.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/panel_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"
#include "engine/ui/selectable.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

UiSystem* UiSystem::current_ = nullptr;

namespace {

// Rectangles that do not meet give a width or height of 0, never a negative one.
Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Holds for a turn about z alone, where z and w are the sine and cosine of half the angle.
float zDegrees(const glm::quat& q) { return glm::degrees(2 * std::atan2(q.z, q.w)); }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Calls into widgets are guarded like every other hook: a throwing listener is logged and the
// interface goes on.
void guard(const char* what, Widget& w, const std::function<void()>& fn) { Runtime::guarded(what, w, fn); }

}  // namespace

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {
    // A system made while another is current does not replace it, and its destructor then leaves
    // current_ alone.
    if (!current_) current_ = this;
    runtime_.addSystem(this);
}

UiSystem::~UiSystem() {
    runtime_.removeSystem(this);
    if (current_ == this) current_ = nullptr;
}

UiSystem* UiSystem::current() { return current_; }

glm::vec2 UiSystem::measureText(std::string_view text, const TextStyle& style, float maxWidth) {
    if (current_ && current_->measurer_) return current_->measurer_->measureText(text, style, maxWidth);
    const float width = 0.5f * style.size * static_cast<float>(utf8Length(text));
    const float lines = maxWidth > 0 && width > maxWidth ? std::ceil(width / maxWidth) : 1;
    return {maxWidth > 0 ? std::min(width, maxWidth) : width, lines * style.size * 1.2f};
}

GameObject& UiSystem::overlay() {
    // Made on first use, and again when the reference no longer yields an object.
    if (GameObject* o = overlay_.get()) return *o;
    GameObject& o = runtime_.persistentScene().create("Overlay");
    o.addComponent<RectTransform>();
    o.addComponent<Canvas>().sortOrder = Canvas::kOverlayOrder;
    overlay_ = Ref<GameObject>(o);
    stale_ = true;
    return o;
}

// Layout

const UiSystem::Parts& UiSystem::partsOf(const GameObject& o) {
    const Handle h = o.handle();
    // The index fills the high 32 bits of the key and the generation the low ones, so an object
    // that reuses an index under a new generation gets an entry of its own. layout() takes the key
    // apart the same way to drop dead entries.
    Parts& p = parts_[(std::uint64_t(h.index) << 32) | h.generation];
    const auto& comps = o.components();
    // The entry holds as long as the component handles are the same in the same order. This spares
    // the casts below on most layouts; adding or removing a component rebuilds it.
    bool same = p.handles.size() == comps.size();
    for (std::size_t i = 0; same && i < comps.size(); ++i) same = p.handles[i] == comps[i]->handle();
    if (same) return p;
    p = Parts{};
    for (auto& c : comps) {
        // Recorded even for a component being destroyed, because the comparison above covers the
        // whole list. A component can also start being destroyed after it was cached, which is why
        // walk() asks destroying() again.
        p.handles.push_back(c->handle());
        if (c->destroying()) continue;
        if (auto* r = dynamic_cast<RectTransform*>(c.get()); r && !p.rect) p.rect = r;
        if (dynamic_cast<Canvas*>(c.get())) p.canvas = true;
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get())) p.groups.emplace_back(c.get(), g);
        auto* w = dynamic_cast<Widget*>(c.get());
        if (!w) continue;
        p.widgets.push_back(w);
        if (auto* panel = dynamic_cast<PanelGroup*>(w)) p.panels.push_back(panel);
        if (auto* s = dynamic_cast<Selectable*>(w); s && !p.selectable) p.selectable = s;
    }
    return p;
}

void UiSystem::layout() {
    nodes_.clear();
    widgets_.clear();
    const glm::vec2 size = Input::screenSize();
    screen_ = Rect{0, 0, size.x, size.y};
    // Forget the objects that are gone, now and then.
    if (++layouts_ % 600 == 0)
        std::erase_if(parts_, [](const auto& kv) {
            const Handle h{static_cast<std::uint32_t>(kv.first >> 32), static_cast<std::uint32_t>(kv.first)};
            return HandleTable::get(h) == nullptr;
        });
    // The order of drawList() is the order of drawing, so a later canvas is on top and is hit
    // first.
    for (Canvas* c : Canvas::drawList())
        walk(c->gameObject(), -1, screen_, {0, 0}, {1, 1}, Inherited{}, true);
    stale_ = false;
}

// offset and scale map the parent's unscaled space to the screen. `in` is passed by value, so what
// a panel changes in it reaches the panel's own subtree and not its siblings.
void UiSystem::walk(GameObject& o, int parent, const Rect& parentLayout, glm::vec2 offset, glm::vec2 scale,
                    Inherited in, bool isCanvas) {
    // No node is made and no child visited, so the whole subtree drops out of drawing, taps and
    // status questions.
    if (!o.activeSelf() || o.destroying() || o.isTemplate()) return;
    const Parts& parts = partsOf(o);
    RectTransform* rt = parts.rect;
    Rect layout = parentLayout;
    // A canvas nested in another starts again from the full screen, but it keeps the opacity, clip
    // and tint it inherits.
    if (isCanvas || parts.canvas) {
        layout = screen_;
        offset = {0, 0};
        scale = {1, 1};
        if (rt) rt->layoutAsScreen(screen_);
    } else if (rt) {
        rt->layoutIn(parentLayout, offset, scale);
        layout = rt->layoutRect();
        offset = rt->screenOffset();
        scale = rt->screenScale();
    }
    auto toScreen = [&](const Rect& r) {
        const glm::vec2 a = offset + scale * glm::vec2(r.x, r.y);
        const glm::vec2 b = offset + scale * glm::vec2(r.x + r.w, r.y + r.h);
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };

    Node n;
    n.object = &o;
    n.selectable = parts.selectable;
    n.parent = parent;
    n.rect = toScreen(layout);
    n.hasClip = in.hasClip;
    n.clip = in.clip;
    // The node's widgets are the range from firstWidget to endWidget in widgets_. They are added
    // before the children are walked, which keeps the range in one piece.
    n.firstWidget = static_cast<std::uint32_t>(widgets_.size());
    for (Widget* w : parts.widgets) {
        if (w->destroying() || !w->enabled()) continue;
        widgets_.push_back(w);
        w->laidOut_ = n.rect;
    }
    n.endWidget = static_cast<std::uint32_t>(widgets_.size());
    for (PanelGroup* p : parts.panels) {
        if (p->destroying() || !p->enabled()) continue;
        n.ownAlpha = std::clamp(p->drawnAlpha(), 0.0f, 1.0f);
        in.alpha *= n.ownAlpha;
        // alpha follows the fade and serves the drawing; targetAlpha multiplies the values as set
        // and serves the status questions. A panel just shown may still be drawn at 0 while its
        // target is already 1.
        in.targetAlpha *= std::clamp(p->alpha, 0.0f, 1.0f);
        // fadedBy, hiddenBy and disabledBy keep the first panel met on the way down from the
        // canvas; statusOf() names it in its reason.
        if (p->alpha <= 0.001f && !in.fadedBy) in.fadedBy = &o;
        // Input and controls can only be switched off on the way down: a panel inside a
        // switched-off one cannot turn them on again.
        if (!p->blocksRaycasts && in.blocks) {
            in.blocks = false;
            in.hiddenBy = &o;
        }
        if (!p->interactable && in.interactable) {
            in.interactable = false;
            in.disabledBy = &o;
        }
    }
    // Comes after the panels, since the grey of a disabled control depends on in.interactable. The
    // tint multiplies into `in`, so the children take it too.
    if (Selectable* s = parts.selectable; s && s->enabled() && !s->destroying())
        in.tint *= s->feedbackTint(in.interactable);
    // Summed for drawing only; the rectangles and the hit test take no account of it.
    in.rotation += zDegrees(o.transform().localRotation());

    // Runs before the children are walked, because a group sets the rectangles they are then laid
    // out with.
    for (auto& [owner, g] : parts.groups) {
        if (owner->destroying() || !owner->enabled()) continue;
        if (g->arrangeChildren(layout) && rt) {
            rt->layoutIn(parentLayout, offset, scale);  // it changed its own size
            layout = rt->layoutRect();
            n.rect = toScreen(layout);
            for (Widget* w : widgetsOf(n)) w->laidOut_ = n.rect;
            g->arrangeChildren(layout);
        }
        Rect clip;
        // n.clip was copied earlier, so this clip limits the children and not the node itself. A
        // clip within a clip leaves only what both show.
        if (g->clipRect(clip)) {
            n.clipsChildren = true;
            n.childClip = clip;
            in.clip = in.hasClip ? intersect(in.clip, clip) : clip;
            in.hasClip = true;
        }
    }
    n.alpha = in.alpha;
    n.targetAlpha = in.targetAlpha;
    n.blocks = in.blocks;
    n.interactable = in.interactable;
    n.tint = in.tint;
    n.rotation = in.rotation;
    n.hiddenBy = in.hiddenBy;
    n.fadedBy = in.fadedBy;
    n.disabledBy = in.disabledBy;

    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(n);
    for (GameObject* child : o.children()) walk(*child, index, layout, offset, scale, in, false);
    // Looked up by index because the children's pushes may have moved the storage. end is one past
    // the last descendant: the subtree is index to end - 1, and nodes_[i].end skips to what
    // follows it.
    nodes_[static_cast<std::size_t>(index)].end = nodes_.size();
}

// Drawing

void UiSystem::draw(Painter& painter) {
    layout();
    // Stepping by end goes from one canvas to the next; drawNode() draws what lies within.
    for (std::size_t i = 0; i < nodes_.size(); i = nodes_[i].end) drawNode(painter, i);
}

void UiSystem::drawNode(Painter& painter, std::size_t i) {
    const Node& n = nodes_[i];
    // alpha is a product down the tree, so nothing below this node would show either.
    if (n.alpha <= 0) return;
    const bool fade = n.ownAlpha < 1;
    // Only the node's own share is pushed. The ancestors' shares are still in force here, so
    // pushing n.alpha would count them twice.
    if (fade) painter.pushOpacity(n.ownAlpha);
    for (Widget* w : widgetsOf(n)) w->draw(painter, DrawContext{n.rect, n.tint, n.rotation});
    // Pushed after the node's own widgets, so only the children are clipped. Clip and opacity are
    // popped in the reverse order of their pushes.
    if (n.clipsChildren) painter.pushClip(n.childClip);
    for (std::size_t j = i + 1; j < n.end; j = nodes_[j].end) drawNode(painter, j);
    if (n.clipsChildren) painter.popClip();
    if (fade) painter.popOpacity();
}

// Hit testing

int UiSystem::hitNode(glm::vec2 p) const {
    // Runs backwards because the last node is the topmost. A node counts only if one of its
    // widgets is a raycastTarget; a Label starts with that off, so a tap on it falls through to
    // what is beneath.
    for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
        const Node& n = nodes_[static_cast<std::size_t>(i)];
        if (!n.blocks || !n.rect.contains(p) || (n.hasClip && !n.clip.contains(p))) continue;
        for (const Widget* w : widgetsOf(n))
            if (w->raycastTarget) return i;
    }
    return -1;
}

std::pair<Widget*, int> UiSystem::handlerOf(int node) const {
    // Climbs from the node that was hit, so a tap on a child that handles no pointer goes to the
    // control around it.
    for (int i = node; i >= 0; i = nodes_[static_cast<std::size_t>(i)].parent)
        for (Widget* w : widgetsOf(nodes_[static_cast<std::size_t>(i)]))
            if (w->handlesPointer()) return {w, i};
    return {nullptr, -1};
}

// Gives -1 for a widget that is not in the current layout, such as one that is disabled or whose
// object is inactive. Only the pointer is compared.
int UiSystem::nodeOf(const Widget* w) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        for (const Widget* x : widgetsOf(nodes_[i]))
            if (x == w) return static_cast<int>(i);
    return -1;
}

// The panels' settings apply to every widget; a Selectable also has its own switch. A list, which
// is none, needs only the panels' consent.
bool UiSystem::usable(const Widget* w, int node) const {
    if (!w || node < 0) return false;
    const Node& n = nodes_[static_cast<std::size_t>(node)];
    if (!n.interactable || !n.blocks) return false;
    if (auto* s = dynamic_cast<const Selectable*>(w)) return s->interactable;
    return true;
}

Widget* UiSystem::hitTest(glm::vec2 point) {
    ensureLayout();
    const int i = hitNode(point);
    if (i < 0) return nullptr;
    for (Widget* w : widgetsOf(nodes_[static_cast<std::size_t>(i)]))
        if (w->raycastTarget) return w;
    return nullptr;
}

bool UiSystem::pointerTaken() const { return static_cast<bool>(pressed_); }

bool UiSystem::overInterface(glm::vec2 point) { return hitTest(point) != nullptr; }

// The frame

void UiSystem::beforeFrame() {
    // Done whatever stale_ says, because changes made elsewhere do not all set it; moving a
    // RectTransform is one.
    layout();
    // A press on something that has gone away or been hidden is over.
    if (Widget* w = pressed_.get(); w && nodeOf(w) < 0) {
        // Cleared first, so a listener that asks pointerTaken() during the cancel gets false.
        pressed_.reset();
        guard("pointerCancel", *w, [w] { w->pointerCancel(); });
    }
    // The order matters. A tap moves the focus before this frame's text is handed out, and keys
    // come before text so that the Return that ends an edit still finds the field focused and does
    // not also press a control bound to it.
    handlePointer();
    handleWheel();
    handleKeys();
    handleText();
    // Widgets turned on by a listener just now get their first update next frame.
    std::vector<Ref<Widget>> all;
    // References are gathered first, since an update may destroy a widget or cause a layout that
    // refills nodes_.
    for (const Node& n : nodes_)
        for (Widget* w : widgetsOf(n)) all.emplace_back(w);
    const float dt = static_cast<float>(Time::kFrame);
    for (const Ref<Widget>& r : all)
        if (Widget* w = r.get()) guard("uiUpdate", *w, [w, dt] { w->uiUpdate(dt); });
    stale_ = true;
}

void UiSystem::handlePointer() {
    const glm::vec2 p = Input::pointerPosition();
    if (Input::pointerPressedThisFrame())
        press(p);
    else if (Input::pointerHeld() && p != lastPos_)
        drag(p);
    // Not an else branch: a press and release within one frame both run, so a quick tap still
    // clicks. lastPos_ moves on only afterwards, because release() takes its delta from it.
    if (Input::pointerReleasedThisFrame()) release(p);
    lastPos_ = p;
}

void UiSystem::press(glm::vec2 p) {
    ensureLayout();
    pressed_.reset();
    scrollCandidate_.reset();
    pressPos_ = lastPos_ = p;
    const int hit = hitNode(p);
    auto [handler, node] = hit >= 0 ? handlerOf(hit) : std::pair<Widget*, int>{nullptr, -1};
    const bool ok = usable(handler, node);
    // Focus follows taps: a field takes it, a tap anywhere else ends the edit.
    auto* field = dynamic_cast<InputField*>(handler);
    if (field && ok)
        focus(field);
    else if (focused_)
        focus(nullptr);
    ensureLayout();
    if (!handler || !ok) return;
    // A control inside a list remembers the nearest list above it, which drag() may hand the press
    // over to. A list that was pressed itself needs no such candidate.
    if (!dynamic_cast<ScrollList*>(handler)) {
        for (int i = nodes_[static_cast<std::size_t>(node)].parent; i >= 0;
             i = nodes_[static_cast<std::size_t>(i)].parent) {
            for (Widget* w : widgetsOf(nodes_[static_cast<std::size_t>(i)]))
                if (auto* list = dynamic_cast<ScrollList*>(w)) scrollCandidate_ = Ref<ScrollList>(list);
            if (scrollCandidate_) break;
        }
    }
    pressed_ = Ref<Widget>(handler);
    const PointerEvent e{p, p, {0, 0}};
    guard("pointerDown", *handler, [handler, e] { handler->pointerDown(e); });
    stale_ = true;
}

void UiSystem::drag(glm::vec2 p) {
    Widget* w = pressed_.get();
    if (!w) return;
    PointerEvent e{p, pressPos_, p - lastPos_};
    if (ScrollList* list = scrollCandidate_.get(); list && glm::length(p - pressPos_) > kDragThreshold) {
        // The finger is scrolling the list the control lies in, not pressing the control.
        scrollCandidate_.reset();
        // From here the release goes to the list, so the control gets a cancel and no click.
        pressed_ = Ref<Widget>(static_cast<Widget*>(list));
        guard("pointerCancel", *w, [w] { w->pointerCancel(); });
        // Covers the whole way since the press, not just this frame's step, so the list catches up
        // with the finger. Pressed at y 300 and now at 260, it is -40 and asks the list to scroll
        // 40 further.
        e.delta = p - pressPos_;
        guard("pointerDrag", *list, [list, e] {
            list->pointerDown(PointerEvent{e.pressPosition, e.pressPosition, {0, 0}});
            list->pointerDrag(e);
        });
        stale_ = true;
        return;
    }
    guard("pointerDrag", *w, [w, e] { w->pointerDrag(e); });
    stale_ = true;
}

void UiSystem::release(glm::vec2 p) {
    Widget* w = pressed_.get();
    pressed_.reset();
    scrollCandidate_.reset();
    if (!w) return;
    ensureLayout();
    const int hit = hitNode(p);
    const auto [over, node] = hit >= 0 ? handlerOf(hit) : std::pair<Widget*, int>{nullptr, -1};
    // A click needs the release to find the same handler as the press, and that handler still
    // usable. Sliding off, or a panel opening on top meanwhile, makes it a release with over
    // false.
    const bool click = over == w && usable(w, node);
    const PointerEvent e{p, pressPos_, p - lastPos_};
    guard("pointerUp", *w, [w, e, click] { w->pointerUp(e, click); });
    stale_ = true;
}

void UiSystem::handleWheel() {
    const float notches = Input::wheelDelta();
    if (notches == 0) return;
    ensureLayout();
    // The innermost list under the pointer takes the wheel and the climb stops there, even when
    // that list is already at its end.
    for (int i = hitNode(Input::pointerPosition()); i >= 0; i = nodes_[static_cast<std::size_t>(i)].parent)
        for (Widget* w : widgetsOf(nodes_[static_cast<std::size_t>(i)]))
            if (auto* list = dynamic_cast<ScrollList*>(w)) {
                // With the default step of 60, a wheel delta of -2 scrolls 120 pixels towards the
                // end.
                list->scrollBy(-notches * list->wheelStep);
                stale_ = true;
                return;
            }
}

void UiSystem::handleKeys() {
    // Held keys let go of their controls whatever has happened to them since.
    for (auto it = keyHolds_.begin(); it != keyHolds_.end();) {
        // The hold lasts while the key stays down and the control exists. keyReleased() is asked
        // as well, so a key let go and pressed again within one frame still ends it.
        if (!Input::keyReleased(it->first) && Input::key(it->first) && it->second) {
            ++it;
            continue;
        }
        if (Selectable* s = it->second.get()) {
            const PointerEvent e{s->screenRect().center(), s->screenRect().center(), {0, 0}};
            // A key has no finger that could slide off, so its release counts as over the control.
            guard("pointerUp", *s, [s, e] { s->pointerUp(e, true); });
            stale_ = true;
        }
        it = keyHolds_.erase(it);
    }
    // Stands after the loop above, so a held key is let go even while a field has the focus.
    if (focused_ || !Input::anyKeyPressed()) return;  // typing is not pressing controls
    ensureLayout();
    // The topmost tappable control bound to a key that went down takes it.
    std::vector<std::string> taken;
    // Controls are chosen first and called afterwards, since a listener may cause a new layout and
    // nodes_ must not change under the loop.
    std::vector<std::pair<Ref<Selectable>, KeyMode>> fire;
    for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
        Selectable* s = nodes_[static_cast<std::size_t>(i)].selectable;
        if (!s || s->key.empty() || !Input::keyPressed(s->key.key)) continue;
        if (std::find(taken.begin(), taken.end(), s->key.key) != taken.end()) continue;
        if (!statusOf(i).tappable()) continue;
        // Marked only once a tappable control is found, so a covered or disabled one does not use
        // the key up for another control beneath it.
        taken.push_back(s->key.key);
        fire.emplace_back(Ref<Selectable>(s), s->key.mode);
    }
    for (auto& [ref, mode] : fire) {
        Selectable* s = ref.get();
        if (!s) continue;
        const PointerEvent e{s->screenRect().center(), s->screenRect().center(), {0, 0}};
        guard("pointerDown", *s, [s, e] { s->pointerDown(e); });
        // In Hold mode the release comes from the first loop in a later frame. Otherwise it
        // follows at once, with the reference asked again because pointerDown may have destroyed
        // the control.
        if (mode == KeyMode::Hold)
            keyHolds_.emplace_back(s->key.key, ref);
        else if (Selectable* again = ref.get())
            guard("pointerUp", *again, [again, e] { again->pointerUp(e, true); });
        stale_ = true;
    }
}

void UiSystem::handleText() {
    InputField* f = focused_.get();
    if (!f) return;
    ensureLayout();
    // A field that was hidden or disabled while focused loses the focus, and this frame's text
    // does not reach it.
    if (!usable(f, nodeOf(f))) {
        focus(nullptr);
        return;
    }
    if (!Input::typedText().empty()) guard("type", *f, [f] { f->type(Input::typedText()); });
    if (Input::backspacePressed()) guard("backspace", *f, [f] { f->backspace(); });
    // Checked last, so text typed in the same frame as Return is in the field before the edit
    // ends.
    if (Input::keyPressed("Return") || Input::keyPressed("KP Enter")) focus(nullptr);
    stale_ = true;
}

InputField* UiSystem::focusedField() const { return focused_.get(); }

void UiSystem::focus(InputField* field) {
    InputField* old = focused_.get();
    // A tap on the field that already has the focus does not end its edit.
    if (old == field) return;
    // Changed before the old field is told, so a listener that asks focusedField() gets the new
    // one.
    focused_ = Ref<InputField>(field);
    if (old) guard("onEndEdit", *old, [old] { old->setFocused(false); });
    if (field) field->setFocused(true);
    stale_ = true;
}

// Questions of the test driver

ControlStatus UiSystem::statusOf(int node) const {
    const Node& n = nodes_[static_cast<std::size_t>(node)];
    ControlStatus st;
    st.centre = n.rect.center();
    auto fail = [&](ControlStatus::Problem p, std::string why) {
        st.problem = p;
        st.reason = std::move(why);
        return st;
    };
    // The first cause that applies gives the reason. The hit test at the end would also fail for a
    // hidden or clipped control, so the more telling causes are asked first. walk() sets hiddenBy
    // together with blocks, so there is a panel to name here.
    if (!n.blocks)
        return fail(ControlStatus::Problem::Hidden,
                    "is hidden: panel " + quoted(n.hiddenBy->name()) + " takes no input");
    // fadedBy is null when no single panel is near 0 but their product is: two panels at 0.03 give
    // 0.0009.
    if (n.targetAlpha <= 0.001f)
        return fail(ControlStatus::Problem::Hidden,
                    !n.fadedBy ? "is hidden: transparent"
                               : "is hidden: panel " + quoted(n.fadedBy->name()) + " is transparent");
    if (n.rect.w < 1 || n.rect.h < 1)
        return fail(ControlStatus::Problem::Hidden, "is hidden: it has no size");
    // The centre stands for the whole control: one that is half off the screen or half scrolled
    // away passes as long as its centre is in view.
    if (!screen_.contains(st.centre))
        return fail(ControlStatus::Problem::Hidden, "is hidden: off the screen");
    if (n.hasClip && !n.clip.contains(st.centre))
        return fail(ControlStatus::Problem::Hidden, "is hidden: scrolled out of view");
    const Selectable* s = n.selectable;
    if (s && (!s->enabled() || !s->interactable))
        return fail(ControlStatus::Problem::Disabled, "is disabled");
    if (!n.interactable)
        return fail(ControlStatus::Problem::Disabled,
                    "is disabled: panel " + quoted(n.disabledBy->name()) + " has its controls off");
    const int hit = hitNode(st.centre);
    if (hit < 0) return fail(ControlStatus::Problem::Disabled, "is disabled: it takes no taps");
    // node to end - 1 is the control with its descendants, so a hit on its own child is not a
    // cover. A hit below node means the tap went through the control to something beneath.
    if (hit < node || static_cast<std::size_t>(hit) >= n.end) {
        st.coveredBy = nodes_[static_cast<std::size_t>(hit)].object->name();
        return fail(ControlStatus::Problem::Covered, "is covered by " + quoted(st.coveredBy));
    }
    st.problem = ControlStatus::Problem::None;
    return st;
}

ControlStatus UiSystem::controlStatus(std::string_view name) {
    layout();
    ControlStatus first;
    bool any = false;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        if (!n.selectable || n.object->name() != name) continue;
        ControlStatus st = statusOf(static_cast<int>(i));
        // Several controls may share a name. One that can be tapped wins; failing that, the first
        // one found gives the problem.
        if (st.tappable()) return st;
        if (!any) first = st;
        any = true;
    }
    if (any) return first;
    // Not on a canvas now: say whether it exists at all.
    for (Scene* s : {&runtime_.persistentScene(), runtime_.activeScene()}) {
        if (!s) continue;
        for (auto& o : s->objects()) {
            if (o->name() != name || o->isTemplate() || o->destroying() || !o->getComponent<Selectable>())
                continue;
            first.problem = ControlStatus::Problem::Hidden;
            if (o->activeInHierarchy()) {
                first.reason = "is hidden: it is on no canvas";
            } else {
                const GameObject* off = o.get();
                // Goes on up to the root, so the outermost inactive object is named: the one to
                // switch on first.
                for (const GameObject* p = o.get(); p; p = p->parent())
                    if (!p->activeSelf()) off = p;
                first.reason = off == o.get() ? "is hidden: it is not active"
                                              : "is hidden: " + quoted(off->name()) + " is not active";
            }
            return first;
        }
    }
    first.problem = ControlStatus::Problem::Missing;
    first.reason = "does not exist";
    return first;
}

std::vector<std::string> UiSystem::tappableControls() {
    layout();
    std::vector<std::string> out;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const std::string& name = nodes_[i].object->name();
        if (!nodes_[i].selectable) continue;
        // A shared name is listed once, and the cheap name check spares statusOf() for the
        // repeats.
        if (std::find(out.begin(), out.end(), name) != out.end()) continue;
        if (statusOf(static_cast<int>(i)).tappable()) out.push_back(name);
    }
    return out;
}

std::vector<std::string> UiSystem::shownTexts() {
    layout();
    std::vector<std::string> out;
    for (const Node& n : nodes_) {
        // Goes by the target opacity, so text in a panel that is fading out is already gone from
        // the answer. Any overlap with the screen and the clip is enough here, whereas statusOf()
        // asks for the centre.
        if (n.targetAlpha <= 0.001f || !n.rect.overlaps(screen_)) continue;
        if (n.hasClip && !n.rect.overlaps(n.clip)) continue;
        for (const Widget* w : widgetsOf(n)) w->shownTexts(out);
    }
    return out;
}

std::vector<UiSystem::ShownPart> UiSystem::shownParts() {
    layout();
    std::vector<ShownPart> out;
    std::vector<std::string> texts;
    for (const Node& n : nodes_) {
        if (n.targetAlpha <= 0.001f || !n.rect.overlaps(screen_)) continue;
        if (n.hasClip && !n.rect.overlaps(n.clip)) continue;
        texts.clear();
        for (const Widget* w : widgetsOf(n)) w->shownTexts(texts);
        const bool control = n.selectable != nullptr;
        const bool text =
            std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); });
        // A node counts if it holds a control or some text that is not empty; bare panels and
        // pictures are left out.
        if (control || text) out.push_back({n.object, n.rect, control});
    }
    return out;
}

}  // namespace engine
