// A development script that lists the names below its object as field declarations, ready to
// paste into a component: one line per child, then that child's children.
#pragma once

#include "engine/object/component.hpp"

#include <string>

namespace engine {
class GameObject;
}

class testPrintName : public engine::Behaviour<testPrintName> {
public:
    static constexpr const char* kSeparator = ";\nengine::Ref<engine::GameObject> ";

    void start() override;
    // The line for one child: its children's names joined by the separator.
    static std::string childrenLine(const engine::GameObject& child);
};
