/*
 * Keeps the object tree and its components in step with the runtime. Changes to activity, parent
 * or components are written to the object first and then reported to the Runtime, except on
 * templates or when no Runtime exists. Copying builds the whole object tree, clones the
 * components, redirects handles that pointed into the original, and only then registers the
 * components and finishes creation. Destruction is handed to the Runtime as a mark, at once or
 * through a timer.
 */
#include "engine/object/game_object.hpp"

#include "engine/scene/runtime.hpp"

#include <algorithm>
#include <map>

namespace engine {

// instantiate sets a list here before it clones components and clears it afterwards; in between,
// the list gathers the handles that may need redirecting.
void setRemapList(std::vector<Handle*>* list);

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go before the transform's links are gone; children are owned by the scene.
    components_.clear();
}

// One inactive ancestor is enough to make the object inactive, whatever its own flag says.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // The state is compared before and after the change, because the flag alone does not decide
    // it: switching on a child of an inactive parent stores the flag but reports nothing.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    if (isTemplate_ || !Runtime::exists()) return;
    const bool isActive = activeInHierarchy();
    if (wasActive && !isActive) Runtime::current().objectDeactivated(*this);
    if (!wasActive && isActive) Runtime::current().objectActivated(*this);
}

void GameObject::setParent(GameObject* parent, bool worldStays) {
    if (parent == parent_ || parent == this) return;
    // The world pose is read before the links change, while it still describes the old place in
    // the tree.
    const glm::vec3 pos = transform_.position();
    const glm::quat rot = transform_.rotation();
    const glm::vec3 scale = transform_.lossyScale();
    const bool wasActive = activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    transform_.markDirty();
    transform_.dirty_ = true;
    if (worldStays) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        glm::vec3 ps = parent_ ? parent_->transform_.lossyScale() : glm::vec3(1);
        // A world scale of 6 under a parent of scale 2 becomes a local scale of 3. The lower bound
        // keeps a parent scale of zero from causing a division by zero.
        transform_.setLocalScale(scale / glm::max(ps, glm::vec3(1e-12f)));
        transform_.snap();
    }
    if (isTemplate_ || !Runtime::exists()) return;
    // Moving under an inactive parent, or out from under one, can change the activity without any
    // flag being touched.
    const bool isActive = activeInHierarchy();
    if (wasActive && !isActive) Runtime::current().objectDeactivated(*this);
    if (!wasActive && isActive) Runtime::current().objectActivated(*this);
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Each step takes the first child of that name that is not being destroyed and never goes back to
// try another. For "panel/title", a first "panel" without a "title" gives null even if a second
// "panel" has one. An empty path gives the object itself.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* c : at->children_)
            if (c->name_ == part && !c->destroying_) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

// Searches depth first: a match anywhere below the first child comes before a second child that
// matches directly.
GameObject* GameObject::findDeep(std::string_view name) const {
    for (GameObject* c : children_) {
        if (c->name_ == name && !c->destroying_) return c;
        if (GameObject* d = c->findDeep(name)) return d;
    }
    return nullptr;
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

// The owner, hooks and type are filled in before registration, so the Runtime receives a complete
// component. On an inactive object the component is registered but not woken here.
void GameObject::attach(std::unique_ptr<Component> c, std::uint32_t hooks) {
    Component& ref = *c;
    c->owner_ = this;
    c->hooks_ = hooks;
    c->type_ = &typeid(ref);
    components_.push_back(std::move(c));
    if (isTemplate_ || !Runtime::exists()) return;
    Runtime& rt = Runtime::current();
    rt.registerComponent(ref);
    // An object made while its scene is being built wakes in that scene's creation pass, so waking
    // the component here would run awake too early.
    if (inCreationPass_) return;
    if (activeInHierarchy()) {
        Runtime::guarded("awake", ref, [&] { ref.awake(); });
        ref.awoken_ = true;
        // Checked after awake, which may itself have disabled or destroyed the component.
        if (ref.enabled_ && !ref.destroying()) {
            ref.enabledCalled_ = true;
            Runtime::guarded("onEnable", ref, [&] { ref.onEnable(); });
        }
    }
}

void GameObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (GameObject* c : children_) c->setSceneRecursive(scene);
}

void GameObject::dontDestroyOnLoad() {
    // The whole tree moves, starting from the root, even when the call is made on a child.
    GameObject& r = root();
    if (!Runtime::exists()) return;
    Scene& to = Runtime::current().persistentScene();
    if (r.scene_ == &to) return;
    Scene& from = *r.scene_;
    // Move the tree in creation order so that the persistent scene keeps that order too.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{&r};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        tree.push_back(o);
        for (GameObject* c : o->children_) stack.push_back(c);
    }
    // The stack visits the last child first, so the collected list is not in creation order until
    // it is sorted.
    std::sort(tree.begin(), tree.end(), [](auto* a, auto* b) { return a->order_ < b->order_; });
    for (GameObject* o : tree) to.adopt(from.release(*o));
    r.setSceneRecursive(&to);
}

// Component

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::compareTag(std::string_view tag) const { return owner_->compareTag(tag); }

// A component that has no owner yet, or sits on a template, counts as inactive.
bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && !owner_->isTemplate_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an owner, on a template or without a Runtime, only the flag is stored.
    if (owner_ && !owner_->isTemplate_ && Runtime::exists())
        Runtime::current().componentEnabledChanged(*this);
}

void Component::invoke(const std::string& name, float delay, std::function<void()> fn) {
    Runtime::current().addTimer(*this, name, delay, 0, false, std::move(fn));
}
void Component::invokeRepeating(const std::string& name, float delay, float interval,
                                std::function<void()> fn) {
    Runtime::current().addTimer(*this, name, delay, interval, true, std::move(fn));
}
void Component::cancelInvoke(const std::string& name) { Runtime::current().cancelTimer(*this, &name); }
void Component::cancelInvoke() { Runtime::current().cancelTimer(*this, nullptr); }
bool Component::isInvoking(const std::string& name) const { return Runtime::current().hasTimer(*this, name); }
int Component::startRoutine(Routine routine) {
    return Runtime::current().startRoutine(*this, std::move(routine));
}
void Component::stopRoutine(int id) { Runtime::current().stopRoutine(*this, id); }
void Component::stopAllRoutines() { Runtime::current().stopRoutines(*this); }

// Creation and copies

GameObject& createObject(std::string name, GameObject* parent) {
    // A child is created in its parent's scene, so the target scene matters only for objects
    // without a parent.
    Scene& s = parent ? parent->scene() : Runtime::current().targetScene();
    return s.create(std::move(name), parent);
}

namespace {

// Maps the handle of each copied object and component to the handle of its copy.
struct CloneMap {
    std::map<std::uint64_t, Handle> handles;
    // The index fills the high half and the generation the low: index 3 with generation 2 gives
    // 12884901890. The same index with another generation is therefore a different key.
    static std::uint64_t key(Handle h) { return (std::uint64_t(h.index) << 32) | h.generation; }
};

// Adds each copy to made before going down into its children. instantiate pairs made[i] with the
// i-th object of its own walks, so all of them must keep this order and skip the same dying
// children.
GameObject& cloneTree(const GameObject& src, Scene& scene, GameObject* parent, CloneMap& map,
                      std::vector<GameObject*>& made) {
    GameObject& copy = scene.create(src.name(), parent);
    made.push_back(&copy);
    map.handles[CloneMap::key(src.handle())] = copy.handle();
    copy.setTag(src.tag());
    copy.setLayer(src.layer());
    copy.transform().setLocalPosition(src.transform().localPosition());
    copy.transform().setLocalRotation(src.transform().localRotation());
    copy.transform().setLocalScale(src.transform().localScale());
    for (const GameObject* c : src.children()) {
        if (c->destroying()) continue;
        cloneTree(*c, scene, &copy, map, made);
    }
    return copy;
}

}  // namespace

GameObject& instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        GameObject* parent) {
    Runtime& rt = Runtime::current();
    Scene& scene = parent ? parent->scene() : rt.targetScene();
    CloneMap map;
    std::vector<GameObject*> made;
    // Objects first, all inactive while they are put together; then the components.
    GameObject& copy = cloneTree(original, scene, parent, map, made);
    std::vector<Handle*> refs;
    // Must be set around the clone calls below and cleared before any other copying happens, or
    // unrelated handles would land in refs.
    setRemapList(&refs);
    std::vector<std::pair<GameObject*, std::unique_ptr<Component>>> comps;
    {
        std::vector<const GameObject*> srcs;
        std::vector<const GameObject*> stack{&original};
        // Same pre-order as cloneTree.
        std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
            srcs.push_back(&o);
            for (const GameObject* c : o.children())
                if (!c->destroying()) walk(*c);
        };
        walk(original);
        for (std::size_t i = 0; i < srcs.size(); ++i)
            for (auto& c : srcs[i]->components())
                if (!c->destroying()) {
                    auto cc = c->clone();
                    // Components are mapped as well as objects, so a reference to a sibling
                    // component also moves to the copy.
                    map.handles[CloneMap::key(c->handle())] = cc->handle();
                    comps.emplace_back(made[i], std::move(cc));
                }
    }
    setRemapList(nullptr);
    // Runs only once everything is cloned, since a handle may point at a component cloned later. A
    // handle that is not in the map points outside the original and stays as it is.
    for (Handle* h : refs) {
        auto it = map.handles.find(CloneMap::key(*h));
        if (it != map.handles.end()) *h = it->second;
    }
    // Active flags as in the original, the root active whatever the original was.
    {
        std::vector<const GameObject*> srcs;
        std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
            srcs.push_back(&o);
            for (const GameObject* c : o.children())
                if (!c->destroying()) walk(*c);
        };
        walk(original);
        // Starts at 1 because index 0 is the root, which is set active below.
        for (std::size_t i = 1; i < srcs.size(); ++i) made[i]->activeSelf_ = srcs[i]->activeSelf();
        made[0]->activeSelf_ = true;
    }
    for (auto& [owner, c] : comps) {
        Component& ref = *c;
        std::uint32_t hooks = ref.hooks();
        // Component's copy constructor carries over only enabled_ and hooks_ of its own fields, so
        // the owner and type have to be set here.
        c->owner_ = owner;
        c->type_ = &typeid(ref);
        c->awoken_ = c->started_ = c->enabledCalled_ = false;
        owner->components_.push_back(std::move(c));
        ref.hooks_ = hooks;
        rt.registerComponent(ref);
    }
    // The pose is set before finishCreation, so whatever runs there finds the copy in its place.
    copy.transform().setPosition(position);
    copy.transform().setRotation(rotation);
    copy.transform().snap();
    rt.finishCreation(copy);
    return copy;
}

GameObject& instantiate(const GameObject& original, GameObject* parent) {
    GameObject& copy = instantiate(original, glm::vec3(0), glm::quat(1, 0, 0, 0), parent);
    // Replaces the world pose used above with the original's local one, now relative to the new
    // parent: local (2, 0, 0) under an unrotated, unscaled parent at (10, 0, 0) ends up at (12, 0,
    // 0).
    copy.transform().setLocalPosition(original.transform().localPosition());
    copy.transform().setLocalRotation(original.transform().localRotation());
    copy.transform().snap();
    return copy;
}

void destroy(GameObject& object, float delay) {
    Runtime& rt = Runtime::current();
    if (delay <= 0) {
        rt.markDestroy(object);
        return;
    }
    // The timer holds a Ref and tests it when it fires, so an object already destroyed by then is
    // left alone.
    Ref<GameObject> ref(object);
    rt.addTimer(object, "", delay, 0, false, [ref] {
        if (ref) Runtime::current().markDestroy(*ref);
    });
}

void destroy(Component& component) { Runtime::current().markDestroy(component); }

}  // namespace engine
