// Where the game-server client starts its threads: its own, a connect's worker, a host name
// lookup, the reader and the writer of a connection, and a rank request. One place, so that a
// process out of threads can be played: a start that is refused throws std::system_error, as
// std::thread does, and every caller turns that into a failure of what the thread was for.
#pragma once

#include "engine/core/class_state.hpp"

#include <functional>
#include <thread>
#include <utility>

namespace Net {

class ThreadStart {
public:
    enum class Kind { Client, Connect, Lookup, Receive, Send, Request };

    // A thread running f; std::system_error when it cannot be started.
    template <class F>
    static std::thread start(Kind kind, F&& f) {
        if (const auto& refuse = beforeStart.get()) refuse(kind);
        return std::thread(std::forward<F>(f));
    }

    // Called before each start, on the starting thread; a test sets it to throw std::system_error
    // for the kinds it refuses. Empty unless a test set it, and reset with the rest of the class state.
    static inline engine::ClassState<std::function<void(Kind)>> beforeStart{};
};

}  // namespace Net
