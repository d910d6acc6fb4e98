// The shell's services that last the whole run: the advert scheduler, the skin catalogue with its
// thirteen templates, and the analytics wrapper. The first scene makes them the first time it
// loads; after that they are already there.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void addShellServices(engine::Scene& scene);

}  // namespace scenes
