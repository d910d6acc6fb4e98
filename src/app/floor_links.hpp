// Where a lower floor asks a higher one for something, it leaves a hook; this is where the app
// fills them in, once class-wide state has been reset for a new game.
#pragma once

namespace app {

void linkFloors();

}  // namespace app
