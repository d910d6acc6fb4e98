/*
 * Fills the four pictures from the sprite lists and starts the animation.
 */
#include "modes/merge/merge_plane.hpp"

#include "config/sound.hpp"
#include "engine/anim/animator.hpp"
#include "engine/ui/image.hpp"

namespace {
// A missing image or an index outside the list leaves the picture unchanged.
void show(const engine::Ref<engine::Image>& image, const std::vector<std::string>& sprites, int index) {
    if (engine::Image* i = image.get(); i && index >= 0 && index < static_cast<int>(sprites.size()))
        i->setSprite(sprites[index]);
}
}  // namespace

void MergePlane::ShowMergePlane(int fromIndex) {
    Sound::Play(Sound::Others::MergeNew, 1);
    show(left, showSprites, fromIndex);
    show(right, showSprites, fromIndex);
    // For two level 3 planes fromIndex is 2, so silhouette and new plane use index 3.
    show(hide, hideSprites, fromIndex + 1);
    show(center, showSprites, fromIndex + 1);
    if (engine::Animator* a = anim.get()) a->play("MergePlane");
}
