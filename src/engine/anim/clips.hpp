// Ready-made clips for the common moves of the interface and the pieces on the board. All of them
// act on the animator's own object; lengths are in seconds.
#pragma once

#include "engine/anim/clip.hpp"

namespace engine {

// Grows in from 0.8 past 1.05 to 1 while fading in: panels and dialogs appearing.
Clip popIn(float length = 0.3f);
// The reverse, shorter, ending small and invisible.
Clip popOut(float length = 0.2f);
// Swells to `peak` and settles back: a score or a button asking for attention. Add .loop() to
// repeat it.
Clip pulse(float peak = 1.15f, float length = 0.3f);
// Side to side and dying away, `amplitude` in the units of the object's parent.
Clip shake(float amplitude, float length = 0.4f);

}  // namespace engine
