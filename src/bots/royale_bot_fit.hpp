// Fits a snake with what a Royale bot needs: a bag on its head, the Royale brain on its root with
// the big circle and the far detector under it, and the root's own sensing sphere. The spawner
// fits every Royale bot; snake creation fits the player's snake when it plays itself.
#pragma once

namespace engine {
class GameObject;
}

namespace bots {

void fitRoyaleBot(engine::GameObject& root);

}  // namespace bots
