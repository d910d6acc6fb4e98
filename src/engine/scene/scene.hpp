// A scene: the objects of one screen of the game, in creation order. Scenes are made by builders
// registered under a name; the objects that survive loads live in the persistent scene.
#pragma once

#include "engine/object/game_object.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene {
public:
    Scene(std::string name, int index) : name_(std::move(name)), index_(index) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int index() const { return index_; }

    GameObject& create(std::string name, GameObject* parent = nullptr);
    // A dormant original for instantiate; it lives as long as the scene.
    GameObject& createTemplate(std::string name, GameObject* parent = nullptr);

    // The first active object with this name, or none.
    GameObject* find(std::string_view name) const;
    GameObject* findTemplate(std::string_view name) const;
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class Runtime;
    friend class GameObject;
    GameObject& adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> release(GameObject& object);

    std::string name_;
    int index_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
