/*
 * Start logs a heading and a childrenLine for each direct child; deeper levels are not visited.
 */
#include "config/test_print_name.hpp"

#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"

std::string testPrintName::childrenLine(const engine::GameObject& child) {
    std::string line;
    for (std::size_t i = 0; i < child.children().size(); ++i) {
        // Goes before each name but the first, so a childless object gives an empty line.
        if (i) line += kSeparator;
        line += child.children()[i]->name();
    }
    return line;
}

void testPrintName::start() {
    for (engine::GameObject* child : gameObject().children()) {
        engine::Log::info("------" + child->name() + "----------");
        engine::Log::info(childrenLine(*child));
    }
}
