// The rate screen: it opens the game's store page and tells the server the player went there, so
// the menu's rate button stops calling for attention.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/object/component.hpp"

#include <functional>
#include <string>

class Comment : public engine::Behaviour<Comment> {
public:
    static constexpr const char* kStoreLink = "market://details?id=com.orvandel.brackenloop";
    // How a link is opened on this platform; the app sets it. Without one the link is only logged.
    static inline engine::ClassState<std::function<void(const std::string&)>> openLink{};

    float fLastCommentMsgTime = 0;

    void jumpComment();
    void jumpBackMain();
};
