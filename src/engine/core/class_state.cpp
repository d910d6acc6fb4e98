/*
 * Keeps the reset callbacks in a function-local static, built on first use, so static fields in
 * other source files can register during start-up.
 */
#include "engine/core/class_state.hpp"

namespace engine {
namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void ClassStateRegistry::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ClassStateRegistry::resetAll() {
    for (auto& r : resets()) r();
}

}  // namespace engine
