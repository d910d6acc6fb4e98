/*
 * Each call goes on through its own hook if that is set; without one, the two listener calls
 * return silently.
 */
#include "config/net_link.hpp"

#include "engine/core/log.hpp"

void NetLink::fireIn(const std::string& event, std::vector<std::string> args) {
    if (!fireInHook.get()) {
        engine::Log::warning("Event::fireIn: event(" + event + ") not found!");
        return;
    }
    fireInHook.get()(event, std::move(args));
}

void NetLink::listenOut(const std::string& event, engine::Component& listener, OutHandler handler) {
    // Nothing is kept for later: a listener given before the hook is set has to be given again.
    if (listenOutHook.get()) listenOutHook.get()(event, listener, std::move(handler));
}

void NetLink::stopListening(const std::string& event, engine::Component& listener) {
    if (stopListeningHook.get()) stopListeningHook.get()(event, listener);
}
