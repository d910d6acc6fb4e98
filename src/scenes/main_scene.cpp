#include "scenes/main_scene.hpp"

#include "config/localized_terms.hpp"
#include "config/my_button.hpp"
#include "scenes/common_services.hpp"
#include "scenes/loading_cover.hpp"
#include "scenes/mode_table.hpp"
#include "scenes/services.hpp"
#include "scenes/shell_services.hpp"
#include "scenes/theme.hpp"
#include "shell/screens/extra_main_menu.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace scenes {
namespace {

using namespace engine;

constexpr Color kField = rgb(0x9ad1a0);
constexpr Color kTitle = rgb(0x24543a);

// A snake that winds over the field in physics steps, so its motion shows the blend between them.
class GlidingSnake : public Behaviour<GlidingSnake> {
public:
    std::vector<Ref<GameObject>> segments;
    void fixedUpdate() override {
        clock_ += Time::fixedDeltaTime();
        path_.insert(path_.begin(), pointAt(clock_));
        if (path_.size() > 400) path_.pop_back();
        transform().setPosition(path_.front());
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const std::size_t sample = std::min(path_.size() - 1, (i + 1) * 2);
            if (GameObject* s = segments[i].get()) s->transform().setPosition(path_[sample]);
        }
        const glm::vec3 ahead = pointAt(clock_ + 0.05f) - path_.front();
        transform().setUp(ahead);
    }

private:
    static glm::vec3 pointAt(float t) {
        return {3.3f * std::sin(t * 0.6f), -2.6f + 2.2f * std::sin(t * 0.9f + 0.7f), 0};
    }
    float clock_ = 0;
    std::vector<glm::vec3> path_{pointAt(0)};
};

void buildField(Scene& s) {
    GameObject& cam = s.create("Main Camera");
    Camera& camera = cam.addComponent<Camera>();
    camera.orthographicSize = 6.4f;
    camera.background = kField;
    cam.transform().setPosition({0, 0, -10});

    // In the gaps between the menu's pieces, where they can be seen; the way out stands where a
    // fourth would lie at the left.
    const glm::vec2 fruit[] = {{-3.1f, 4.3f}, {3.1f, 4.25f}, {3.2f, 2.4f}};
    for (glm::vec2 p : fruit) {
        GameObject& f = s.create("fruit");
        f.addComponent<SpriteRenderer>("fruit/apple", glm::vec2(0.45f));
        f.transform().setPosition({p, 0});
    }

    GameObject& head = s.create("snake");
    auto& snake = head.addComponent<GlidingSnake>();
    auto& headSprite = head.addComponent<SpriteRenderer>("snake/head_red", glm::vec2(0.46f));
    headSprite.sortingOrder = 10000;
    for (int i = 0; i < 14; ++i) {
        GameObject& seg = s.create("segment");
        auto& sprite = seg.addComponent<SpriteRenderer>("snake/segment_red", glm::vec2(0.36f));
        sprite.sortingOrder = 9999 - i;
        snake.segments.emplace_back(seg);
    }
}

constexpr Color kPill = rgba(0x1d3a2bea);
constexpr Color kRibbon = rgba(0x17202ecc);
constexpr glm::vec2 kModeSize{600, 300};
constexpr float kRibbonPerHeight = 0.25f;
constexpr float kMinRibbon = 48;
constexpr float kModeGap = 18;
constexpr float kModesWidth = 660;
constexpr float kModesTop = 610;  // below the screen buttons and their names
constexpr float kModesBottom = 1250;
constexpr int kOneColumnModes = 3;
constexpr float kScreensY = 500;
constexpr float kScreenBadge = 92;
constexpr float kScreenPitch = 136;
constexpr float kRateSize = 88;
constexpr float kExitY = 294;
constexpr float kExitCaptionWidth = 110;
constexpr glm::vec2 kPillSize{250, 64};
constexpr float kIconSize = 52;

// A dark pill with an icon at its left and a label filling the rest.
Label& pill(GameObject& parent, std::string name, const std::string& icon, glm::vec2 anchor, glm::vec2 offset,
            glm::vec2 size = kPillSize) {
    GameObject& p = createUiObject(name + "Pill", parent);
    theme::place(p, anchor, size, offset);
    Image& back = p.addComponent<Image>();
    back.tint = kPill;
    back.cornerRadius = size.y / 2;
    back.raycastTarget = false;
    float left = 22;
    if (!icon.empty()) {
        GameObject& i = createUiObject("icon", p);
        i.getComponent<RectTransform>()
            ->anchor({0, 0.5f})
            .setPivot({0, 0.5f})
            .size({kIconSize, kIconSize})
            .at({8, 0});
        i.addComponent<Image>(icon).raycastTarget = false;
        left = kIconSize + 18;
    }
    GameObject& t = createUiObject(std::move(name), p);
    t.getComponent<RectTransform>()->stretch(left, 4, 22, 4);
    Label& label = t.addComponent<Label>("", 32, theme::kLight);
    label.style.bold = true;
    return label;
}

// A picture button for a mode, named after the operation it calls, with the mode's name on a
// ribbon across its foot; the ribbon and its word grow with the button.
Button& modeButton(GameObject& parent, const ModeLine& mode, glm::vec2 size, glm::vec2 offset) {
    GameObject& o = createUiObject(mode.button, parent);
    theme::place(o, {0.5f, 0}, size, offset);
    o.addComponent<Image>(mode.art);
    Button& b = o.addComponent<Button>();
    o.addComponent<MyButton>();
    // Small buttons keep a ribbon that their word can be read on.
    const float band = std::round(std::max(kMinRibbon, size.y * kRibbonPerHeight));
    GameObject& ribbon = createUiObject("ribbon", o);
    ribbon.getComponent<RectTransform>()
        ->anchors({0, 1}, {1, 1})
        .setPivot({0.5f, 1})
        .size({-size.y * 0.2f, band})
        .at({0, -size.y * 0.08f});
    Image& back = ribbon.addComponent<Image>();
    back.tint = kRibbon;
    back.cornerRadius = band / 2;
    back.raycastTarget = false;
    Label& word = theme::text(ribbon, "caption", mode.caption(), theme::Text::Caption);
    word.style.outline = theme::kDarkRim;
    word.style.size = std::round(band * 0.56f);
    word.gameObject().getComponent<RectTransform>()->stretch(band / 3, 2, band / 3, 4);
    return b;
}

// The mode buttons fill the space below the screen buttons: one column of large ones while there
// are few modes, two columns once there are more.
void modeButtons(GameObject& root, ExtraMainMenu& menu) {
    const auto modes = modeLines();
    const int n = static_cast<int>(modes.size());
    const int columns = n <= kOneColumnModes ? 1 : 2;
    const int rows = (n + columns - 1) / columns;
    const float gap = kModeGap;
    const float areaHeight = kModesBottom - kModesTop;
    const float maxWidth =
        (kModesWidth - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    float height = (areaHeight - gap * static_cast<float>(rows - 1)) / static_cast<float>(rows);
    height = std::min({height, maxWidth / 2, kModeSize.y});
    const glm::vec2 size{height * 2, height};
    const float blockHeight = static_cast<float>(rows) * height + static_cast<float>(rows - 1) * gap;
    const float top = kModesTop + (areaHeight - blockHeight) / 2;
    for (int i = 0; i < n; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // A last row with one button centres it.
        const int inRow = std::min(columns, n - row * columns);
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * (size.x + gap);
        const float y = top + static_cast<float>(row) * (height + gap) + height / 2;
        const ModeLine& mode = modes[static_cast<std::size_t>(i)];
        Button& b = modeButton(root, mode, size, {x, y});
        b.onClick.add(menu, [&menu, jump = mode.jump] { (menu.*jump)(); });
        if (mode.decorate) mode.decorate(b.gameObject(), menu);
    }
}

struct ScreenLine {
    const char* button;
    void (ExtraMainMenu::*jump)();
    const char* colour;
    const char* mark;
    std::string (*caption)();
};

std::string profileCaption() { return LocalizedTerms::Get("Profile"); }
std::string helpCaption() { return LocalizedTerms::Get("Help"); }

const ScreenLine kScreens[] = {
    {"achievement", &ExtraMainMenu::achievement, "gold", "trophy", &LocalizedTerms::Rank},
    {"jumpShop", &ExtraMainMenu::jumpShop, "red", "bag", &LocalizedTerms::Shop},
    {"jumpChat", &ExtraMainMenu::jumpChat, "green", "chat", &LocalizedTerms::Chat},
    {"jumpName", &ExtraMainMenu::jumpName, "blue", "person", &profileCaption},
    {"jumpHelp", &ExtraMainMenu::jumpHelp, "blue", "question", &helpCaption},
};

// A row of round buttons for the screens, each with its name beneath.
void screenButtons(GameObject& root, ExtraMainMenu& menu) {
    const float n = static_cast<float>(std::size(kScreens));
    for (std::size_t i = 0; i < std::size(kScreens); ++i) {
        const ScreenLine& line = kScreens[i];
        const float x = (static_cast<float>(i) - (n - 1) / 2) * kScreenPitch;
        Button& b = theme::badgeButton(root, line.button, line.colour, line.mark, kScreenBadge);
        theme::place(b.gameObject(), {0.5f, 0}, {kScreenBadge, kScreenBadge}, {x, kScreensY});
        b.onClick.add(menu, [&menu, jump = line.jump] { (menu.*jump)(); });
        GameObject& word = createUiObject("caption", root);
        theme::place(word, {0.5f, 0}, {kScreenPitch - 8, 40}, {x, kScreensY + kScreenBadge / 2 + 24});
        Label& caption = word.addComponent<Label>(line.caption(), 26, theme::kLight);
        caption.style.bold = true;
        caption.style.outline = theme::kDarkRim;
        caption.style.outlineWidth = 3;
    }
}

// The newcomer's gift box; the menu keeps it hidden, and its button takes the gift.
GameObject& newbeePanel(GameObject& canvas, ExtraMainMenu& menu) {
    GameObject& layer = createUiObject("NewbeeRewardObj", canvas);
    layer.getComponent<RectTransform>()->stretch();
    theme::shade(layer);
    GameObject& card = theme::panel(layer, "card", {520, 460});
    theme::place(card, {0.5f, 0.5f}, {520, 460});
    GameObject& box = createUiObject("gift", card);
    theme::place(box, {0.5f, 0}, {160, 160}, {0, 130});
    box.addComponent<Image>("ui/gift").raycastTarget = false;
    GameObject& amount = createUiObject("amount", card);
    theme::place(amount, {0.5f, 0}, {300, 70}, {0, 260});
    Label& plus = amount.addComponent<Label>(
        fmt::format("+{} {}", ExtraMainMenu::kNewbeeRubies, LocalizedTerms::Ruby()), 44, theme::kInk);
    plus.style.bold = true;
    Button& take =
        theme::button(card, "clickGetNewbeeRewardBtn", LocalizedTerms::OK(), theme::ButtonKind::Go);
    theme::place(take.gameObject(), {0.5f, 1}, theme::kButtonSize, {0, -80});
    take.onClick.add(menu, [&menu] { menu.clickGetNewbeeRewardBtn(); });
    layer.setActive(false);
    return layer;
}

// The rate button, with a dot until the player has opened the store page; it leads to the
// comment screen, so it is there only once that screen is.
void rateButton(GameObject& canvas, ExtraMainMenu& menu) {
    const auto& known = Runtime::current().scenes();
    if (std::none_of(known.begin(), known.end(), [](const SceneInfo& i) { return i.name == "comment"; }))
        return;
    GameObject& badge = theme::badge(canvas, "gold", "star");
    badge.setName("jumpCommentButton");
    // Beside the name, where no mode button will ever be.
    theme::place(badge, {1, 0}, {kRateSize, kRateSize}, {-72, 310});
    badge.find("mark")->getComponent<RectTransform>()->size({kRateSize * 0.52f, kRateSize * 0.52f});
    badge.getComponent<Image>()->raycastTarget = true;
    Button& b = badge.addComponent<Button>();
    badge.addComponent<MyButton>();
    b.onClick.add(menu, [&menu] { menu.jumpCommentButton(); });
    GameObject& dot = createUiObject("MentionCommentRedObj", badge);
    theme::place(dot, {1, 0}, {26, 26}, {-12, 12});
    Image& red = dot.addComponent<Image>();
    red.tint = rgb(0xff3b2f);
    red.cornerRadius = 15;
    red.raycastTarget = false;
    menu.CommentBtnObj = &badge;
    menu.MentionCommentRedObj = &dot;
}

// The way out of the game: a door beside the name, across from where the rate button comes, with
// its word beneath, small enough to stay clear of the coin pill.
void exitButton(GameObject& canvas, ExtraMainMenu& menu) {
    Button& b = theme::badgeButton(canvas, "Exit", "red", "door", kRateSize);
    theme::place(b.gameObject(), {0, 0}, {kRateSize, kRateSize}, {72, kExitY});
    b.onClick.add(menu, [&menu] { menu.Exit(); });
    GameObject& word = createUiObject("caption", canvas);
    theme::place(word, {0, 0}, {kExitCaptionWidth, 30}, {72, kExitY + kRateSize / 2 + 14});
    Label& caption = word.addComponent<Label>(LocalizedTerms::Quit(), 24, theme::kLight);
    caption.style.bold = true;
    caption.style.fit = true;
    caption.style.outline = theme::kDarkRim;
    caption.style.outlineWidth = 3;
}

void buildMenu(Scene& s) {
    GameObject& root = theme::canvas(s, "MenuCanvas");
    ExtraMainMenu& menu = root.addComponent<ExtraMainMenu>();

    GameObject& title = createUiObject("title", root);
    theme::place(title, {0.5f, 0}, {660, 130}, {0, 200});
    Label& heading = title.addComponent<Label>("Brackenloop");
    heading.style = theme::textStyle(theme::Text::Heading);
    heading.style.color = kTitle;
    heading.style.outline = theme::kLight;
    heading.style.outlineWidth = 5;

    Label& name = pill(root, "NameLabel", "", {0.5f, 0}, {0, 310}, {420, 64});
    menu.NameLabel = &name;
    // Below the title, clear of the status line at the top of the screen.
    menu.GoldNumLabel = &pill(root, "GoldNumLabel", "currency/coin", {0.5f, 0}, {-135, 394});
    menu.RubyNumLabel = &pill(root, "RubyNumLabel", "currency/ruby", {0.5f, 0}, {135, 394});

    screenButtons(root, menu);
    modeButtons(root, menu);

    exitButton(root, menu);
    menu.NewbeeRewardObj = &newbeePanel(root, menu);
    rateButton(root, menu);
}

}  // namespace

void buildMainScene(Scene& scene) {
    buildCommonServices(scene);
    addShellServices(scene);
    buildLastingServices();
    buildField(scene);
    buildMenu(scene);
    buildSceneServices(scene, true);
    buildLoadingCover(scene);
}

}  // namespace scenes
