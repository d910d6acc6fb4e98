// The help screen: how each mode is played, with its picture and its keys. Only its back button
// does anything.
#pragma once

#include "engine/object/component.hpp"

class Help : public engine::Behaviour<Help> {
public:
    void jumpBackMain();
};
