// A small scene for trying the driver before the game is wired in: a title, a counter, a button
// that counts taps, one that is switched off, and a text field.
#pragma once

namespace engine {
class Runtime;
}

namespace playtest {

void registerDemoScene(engine::Runtime& runtime);

}  // namespace playtest
