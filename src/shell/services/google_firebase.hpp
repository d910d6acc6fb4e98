// The thin wrapper around the analytics SDK: it checks once at start that the SDK can run, reports
// a level reached in color mode, and listens for push messages. Until the check succeeds events
// are dropped; a failed check leaves analytics off for the run.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <atomic>

namespace shell {
class AnalyticsSdk;
}

class GoogleFirebase : public engine::Behaviour<GoogleFirebase> {
public:
    // The check answers on a worker thread while the game reads the flag on the main one.
    struct AtomicFlag {
        std::atomic<bool> value;
        AtomicFlag(bool v = false) : value(v) {}
        AtomicFlag(const AtomicFlag& o) : value(o.value.load()) {}
        AtomicFlag& operator=(const AtomicFlag& o) {
            value.store(o.value.load());
            return *this;
        }
    };

    static inline engine::ClassState<engine::Ref<GoogleFirebase>> _instance{nullptr};
    static inline engine::ClassState<AtomicFlag> bGoogleValid{false};

    // The SDK, from the app; it must outlive the game's objects.
    static void plugIn(shell::AnalyticsSdk* sdk);

    void awake() override;
    void start() override;

    void levelUp(int iLevel);
};
