/*
 * Keeps the objects of a scene in one flat list that owns parents and children alike, while the
 * parent and child links between them are plain pointers. Creation appends to that list, stamps
 * the object with a runtime-wide order number and then links it to its parent. The lookups walk
 * the list from the front, so the earliest entry wins.
 */
#include "engine/scene/scene.hpp"

#include "engine/scene/runtime.hpp"

#include <algorithm>

namespace engine {

Scene::~Scene() {
    // Children are owned here too, so links must not be followed while objects go away.
    for (auto& o : objects_) {
        o->parent_ = nullptr;
        o->children_.clear();
    }
    objects_.clear();
}

GameObject& Scene::adopt(std::unique_ptr<GameObject> object) {
    GameObject& ref = *object;
    ref.scene_ = this;
    objects_.push_back(std::move(object));
    return ref;
}

// Hands ownership to the caller, or returns null when the object is not in this scene. The links
// and scene_ stay as they were; adopt() sets scene_ anew.
std::unique_ptr<GameObject> Scene::release(GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == &object; });
    if (it == objects_.end()) return nullptr;
    auto out = std::move(*it);
    objects_.erase(it);
    return out;
}

GameObject& Scene::create(std::string name, GameObject* parent) {
    auto o = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = adopt(std::move(o));
    if (Runtime::exists()) {
        Runtime& rt = Runtime::current();
        // The counter lives in the runtime, so the numbers run on across scenes, starting at 1.
        ref.order_ = ++rt.objectOrder_;
        ref.inCreationPass_ = rt.building_ == this;
    }
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(&ref);
        // Copied once, at creation: a child made under a template is one too, and find() skips it.
        ref.isTemplate_ = parent->isTemplate_;
        // A child given to an object that left the scene being built still belongs to its pass.
        ref.inCreationPass_ = ref.inCreationPass_ || parent->inCreationPass_;
    }
    return ref;
}

GameObject& Scene::createTemplate(std::string name, GameObject* parent) {
    GameObject& o = create(std::move(name), parent);
    o.isTemplate_ = true;
    return o;
}

GameObject* Scene::find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->name() == name && !o->isTemplate() && !o->destroying() && o->activeInHierarchy())
            return o.get();
    return nullptr;
}

GameObject* Scene::findTemplate(std::string_view name) const {
    // Only a template without a parent matches; a part inside a larger template is passed over.
    for (auto& o : objects_)
        if (o->name() == name && o->isTemplate() && !o->parent()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->compareTag(tag) && !o->isTemplate() && !o->destroying() && o->activeInHierarchy())
            out.push_back(o.get());
    return out;
}

}  // namespace engine
