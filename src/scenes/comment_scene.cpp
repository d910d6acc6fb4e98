// The "comment" scene: five stars, a line asking for a rating and the button that opens the
// store page.
#include "scenes/screens.hpp"

#include "config/localized_terms.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/shell_screen.hpp"
#include "scenes/theme.hpp"
#include "shell/screens/comment.hpp"

namespace scenes {

using namespace engine;

// The screen component goes onto the canvas first, because the back button and the rate button
// both call into it through handlers that hold it by reference.
void buildCommentScene(Scene& scene) {
    GameObject& canvas = shell_screen::begin(scene, "CommentCanvas", LocalizedTerms::Get("Rate us"));
    Comment& screen = canvas.addComponent<Comment>();
    shell_screen::backButton(canvas, screen, [&screen] { screen.jumpBackMain(); });

    const glm::vec2 size{640, 620};
    GameObject& card = shell_screen::card(canvas, "card", {0.5f, 0.5f}, size, {0, 20});
    for (int i = 0; i < 5; ++i) {
        // Stars are 112 apart, measured from the card's top centre: star 0 lands at x = -224, star
        // 2 at 0 and star 4 at 224. Y grows downwards, so a negative lift raises a star: the
        // middle one sits at 120 - 16 = 104, its neighbours at 114 and the outer two at 120.
        GameObject& star = theme::badge(card, "gold", "star");
        // The middle star stands a little higher and larger, as on a podium.
        const float lift = i == 2 ? -16.0f : (i == 1 || i == 3) ? -6.0f : 0.0f;
        // At 112 wide the middle star still clears its neighbours: 56 + 48 = 104 is less than the
        // step of 112.
        const float side = i == 2 ? 112.0f : 96.0f;
        theme::place(star, {0.5f, 0}, {side, side}, {static_cast<float>(i - 2) * 112, 120 + lift});
    }
    Label& ask =
        shell_screen::label(card, "ask", LocalizedTerms::If_you_like_this_game__please_comment_for_me(),
                            {0.5f, 0}, {size.x - 80, 150}, {0, 290}, 36, theme::kInk, true);
    ask.style.wrap = true;
    Label& thanks = shell_screen::label(card, "thanks", LocalizedTerms::Please_give_me_5_Star(), {0.5f, 0},
                                        {size.x - 80, 60}, {0, 390}, 30, theme::kInkSoft);
    thanks.style.wrap = true;

    Button& rate = theme::button(card, "jumpComment", LocalizedTerms::Get("Rate"), theme::ButtonKind::Go,
                                 theme::kLargeButtonSize);
    // Anchored to the card's bottom edge, so the negative y moves the button up into the card and
    // keeps it there if the card's height changes.
    theme::place(rate.gameObject(), {0.5f, 1}, theme::kLargeButtonSize, {0, -90});
    rate.onClick.add(screen, [&screen] { screen.jumpComment(); });
    shell_screen::end(scene);
}

}  // namespace scenes
