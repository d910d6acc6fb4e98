// An object of a scene: a name, a tag, a layer, a place in the hierarchy, a transform and its
// components. The scene owns it; everyone else holds a Ref<GameObject>.
#pragma once

#include "engine/object/component.hpp"
#include "engine/object/transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class GameObject : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    const std::string& layer() const { return layer_; }
    void setLayer(std::string layer) { layer_ = std::move(layer); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    // A template is a dormant original for copies: never started, updated, touched or drawn.
    bool isTemplate() const { return isTemplate_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless worldStays is false.
    void setParent(GameObject* parent, bool worldStays = true);
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    // The child of this name, or a path through children: "panel/title".
    GameObject* find(std::string_view path) const;
    // The first object of this name anywhere below.
    GameObject* findDeep(std::string_view name) const;
    GameObject& root();

    Scene& scene() const { return *scene_; }

    template <class T, class... A>
    T& addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        attach(std::move(c), hooksOf<T>());
        return ref;
    }
    // A component of class T or of a class derived from it. Rules look components up every step,
    // and nearly always by their own class: that is a pointer test, so the walk of the class tree
    // is left for the lookups by a base class. A component of class T itself comes before one of a
    // derived class.
    template <class T>
    T* getComponent() const {
        if constexpr (std::is_base_of_v<Component, T>) {
            for (auto& c : components_)
                if (c->type_ == &typeid(T) && !c->destroying()) return static_cast<T*>(c.get());
            if constexpr (std::is_final_v<T>) return nullptr;
        }
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) out.push_back(t);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy() && !isTemplate_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (GameObject* c : children_)
            if (auto* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The object and everything below it move to the scene that survives scene loads. One moved
    // while its scene is being built still wakes with the rest of that scene.
    void dontDestroyOnLoad();

    std::uint64_t order() const { return order_; }

private:
    friend class Scene;
    friend class Runtime;
    friend class Transform;
    friend class Component;
    friend GameObject& instantiate(const GameObject&, const glm::vec3&, const glm::quat&, GameObject*);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeSelf_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) out.push_back(t);
        for (GameObject* c : children_) c->collectInChildren<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> c, std::uint32_t hooks);
    void setSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    std::string layer_ = "Default";
    bool activeSelf_ = true;
    bool isTemplate_ = false;
    bool doomed_ = false;  // being deleted in this destruction pass
    // Made while its scene was being built: it wakes in that scene's creation pass, in the order it
    // was made, even if it has moved to the persistent scene by then.
    bool inCreationPass_ = false;
    Transform transform_{this};
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    std::uint64_t order_ = 0;
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

// Copies an object with its components and children. Refs inside the copy that pointed into the
// original point into the copy. The copy is active, awake, and starts before its first update.
GameObject& instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        GameObject* parent = nullptr);
GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
// A new empty object in the scene that is being built or played.
GameObject& createObject(std::string name, GameObject* parent = nullptr);
// Marks for destruction at the end of the frame, or after `delay` seconds.
void destroy(GameObject& object, float delay = 0);
void destroy(Component& component);

}  // namespace engine
