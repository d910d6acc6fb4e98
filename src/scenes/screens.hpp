// The small screens of the shell, each built by a file of its own: the skin shop, the rank lists,
// the chat, the profile, the rate screen and the help.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void buildShopScene(engine::Scene& scene);
void buildRankScene(engine::Scene& scene);
void buildChatScene(engine::Scene& scene);
void buildNameScene(engine::Scene& scene);
void buildCommentScene(engine::Scene& scene);
void buildHelpScene(engine::Scene& scene);

}  // namespace scenes
