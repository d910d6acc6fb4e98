// Easing curves shared by animator clips and tweens. Each maps progress 0..1 to 0..1; the back and
// elastic curves overshoot on the way, which is what makes a panel feel springy.
#pragma once

namespace engine {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, BackOut, ElasticOut };

// t outside 0..1 is held at the ends: every curve gives exactly 0 at 0 and exactly 1 at 1.
float eased(Ease ease, float t);

}  // namespace engine
