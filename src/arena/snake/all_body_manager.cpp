/*
 * BodyManager::start adds an entry here, and fixedUpdate runs manager_move_opt_body on those whose
 * object still exists; an empty handle is skipped until the next removal sweeps it out along with
 * the named one.
 */
#include "arena/snake/all_body_manager.hpp"

#include "arena/snake/body_manager.hpp"

#include <algorithm>

void AllBodyManager::add_all_body_man(BodyManager& manager) { AllBodyMan->emplace_back(manager); }

void AllBodyManager::remove_all_body_man(BodyManager* manager) {
    auto& all = AllBodyMan.get();
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&](const engine::Ref<BodyManager>& r) { return !r || r.get() == manager; }),
              all.end());
}

void AllBodyManager::awake() { AllBodyMan->clear(); }

void AllBodyManager::fixedUpdate() {
    for (const engine::Ref<BodyManager>& manager : AllBodyMan.get())
        if (BodyManager* m = manager.get()) m->manager_move_opt_body();
}
