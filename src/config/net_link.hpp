// How this floor reaches the game-server client's named events. The app wires these to the
// client's event queues; until it does, an event fired here is logged and dropped, as one without a
// listener is.
#pragma once

#include "engine/core/class_state.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Component;
}

class NetLink {
public:
    // An "in" event with text arguments, which is all that the events of this floor carry.
    using FireIn = std::function<void(const std::string& event, std::vector<std::string> args)>;
    // What an "out" event of this floor brings: whether it is about the local player's own entity,
    // and a list of values as text.
    using OutHandler = std::function<void(bool fromPlayer, const std::vector<std::string>& values)>;
    using ListenOut =
        std::function<void(const std::string& event, engine::Component& listener, OutHandler handler)>;
    using StopListening = std::function<void(const std::string& event, engine::Component& listener)>;

    static inline engine::ClassState<FireIn> fireInHook{};
    static inline engine::ClassState<ListenOut> listenOutHook{};
    static inline engine::ClassState<StopListening> stopListeningHook{};

    static void fireIn(const std::string& event, std::vector<std::string> args = {});
    static void listenOut(const std::string& event, engine::Component& listener, OutHandler handler);
    static void stopListening(const std::string& event, engine::Component& listener);
};
