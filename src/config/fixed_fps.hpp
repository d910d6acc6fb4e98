// A marker component with no behaviour; frames already run at a fixed 60 a second of game time.
#pragma once

#include "engine/object/component.hpp"

class FixedFPS : public engine::Behaviour<FixedFPS> {};
