// The scene loader of the first scene: every mode and screen is entered through it. The first one
// made stays for the whole run; a load waits one frame, so that the frame that asked for it
// finishes in the old scene.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <string>

class ResourceMgr : public engine::Behaviour<ResourceMgr> {
public:
    static inline engine::ClassState<engine::Ref<ResourceMgr>> instance{};

    void awake() override;
    // One frame from now, the named scene replaces the current one. Two calls load twice.
    void LoadScene(const std::string& sceneName);
};
