// The rate screen: it opens the game's store page and tells the server the player went there, so
// the menu's rate button stops calling for attention.
#pragma once

#include "engine/object/component.hpp"

class Comment : public engine::Behaviour<Comment> {
public:
    float fLastCommentMsgTime = 0;

    void jumpComment();
    void jumpBackMain();
};
