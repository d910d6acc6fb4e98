/*
 * Builds a house advert as a tree of UI objects and then updates its moving parts. The constructor
 * picks the language and the layout once, from the device and the screen size, and keeps handles
 * to the root, the close button and, for a video, the bar and the countdown. The card has no
 * clock: its owner passes the elapsed time to `setProgress`. Destroying the card silences its
 * button and takes the tree down.
 */
#include "standins/advert_card.hpp"

#include "engine/core/color.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/device.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace standins {
namespace {

using namespace engine;

// The three texts of a title or line follow the numbering of `languageIndex`. A row added here
// joins the rotation by itself, because `houseCards` counts the array.
const HouseCard kCards[] = {
    {"adverts/arena",
     0x1f5e3b,
     {"Snake Arena", "贪吃蛇竞技场", "ساحة الثعابين"},
     {"Eat, grow and outwit thirteen rivals", "吃果子、变长，智胜十三个对手",
      "كُلْ وانمُ وتفوّق على ثلاثة عشر منافسًا"}},
    {"adverts/royale",
     0x6b2d1f,
     {"Royale", "大逃杀", "المعركة الملكية"},
     {"Thirty snakes, one shrinking ring. Be the last!", "三十条蛇，一个缩小的圈，做最后的赢家！",
      "ثلاثون ثعبانًا وحلقة تضيق. كن الأخير!"}},
    {"adverts/block",
     0x2b2f6b,
     {"Block Climb", "方块攀登", "تسلّق المكعبات"},
     {"Break the numbered blocks before your tail runs out", "撞碎数字方块，别让尾巴用光",
      "حطّم المكعبات المرقّمة قبل أن ينفد ذيلك"}},
    {"adverts/sky",
     0x1d5a8c,
     {"Sky Run", "天空奔跑", "جري السماء"},
     {"Five lanes, big jumps and a long way down", "五条跑道，高高跃起，千万别掉下去",
      "خمسة مسارات وقفزات عالية، فلا تسقط!"}},
    {"adverts/color",
     0x5a2a78,
     {"Color Dash", "颜色冲刺", "سباق الألوان"},
     {"Eat your own color, dodge all the others", "只吃自己的颜色，躲开其他颜色",
      "كُلْ لونك وتجنّب كل الألوان الأخرى"}},
    {"adverts/merge",
     0x2a5f73,
     {"Plane Merge", "飞机合成", "دمج الطائرات"},
     {"Merge planes, fly laps, earn coins while you rest", "合成飞机，绕圈飞行，休息时也能赚金币",
      "ادمج الطائرات وحلّق واربح العملات وأنت ترتاح"}},
};

const char* const kBadge[3] = {"Advert", "广告", "إعلان"};
const char* const kRibbon[3] = {"Only in Brackenloop", "尽在 Brackenloop", "فقط في Brackenloop"};
const char* const kEarned[3] = {"Reward earned!", "已获得奖励！", "حصلت على المكافأة!"};
// Each text needs one {} for the seconds. The text is picked at run time, so fmt cannot check it
// while compiling, and a malformed one would throw when the countdown is set.
const char* const kRewardIn[3] = {"Reward in {} s", "{} 秒后获得奖励", "المكافأة بعد {} ث"};

constexpr Color kText = rgb(0xffffff);
constexpr Color kShadow = rgba(0x0000005a);
constexpr Color kRibbonFill = rgb(0xffc93c);
constexpr Color kRibbonText = rgb(0x5a3b00);
constexpr Color kBarBack = rgba(0x00000055);
constexpr Color kBarFill = rgb(0x7be07b);

int languageIndex() {
    const std::string lang = Device::language();
    // The match is exact, and any other language gets the English texts at index 0.
    return lang == "zh" ? 1 : lang == "ar" ? 2 : 0;
}

// Alpha is left as it is, so a solid colour stays solid.
Color darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// An object placed by its top-left corner in its parent's pixels.
RectTransform& place(GameObject& o, glm::vec2 topLeft, glm::vec2 size) {
    return o.getComponent<RectTransform>()->anchor({0, 0}).setPivot({0, 0}).size(size).at(topLeft);
}

// Returns the label so that the caller can go on styling it; the defaults are white text with a
// dark outline.
Label& text(GameObject& parent, const char* name, std::string s, glm::vec2 at, glm::vec2 size, float pt) {
    GameObject& o = createUiObject(name, parent);
    place(o, at, size);
    Label& l = o.addComponent<Label>(std::move(s), pt, kText);
    l.style.outline = kShadow;
    l.style.outlineWidth = 3;
    return l;
}

// Where things go, for a tall or a wide screen.
struct Layout {
    // Each pair is a top-left corner and a size, in pixels of the full-screen root.
    glm::vec2 picture, pictureSize;
    glm::vec2 title, titleSize;
    glm::vec2 line, lineSize;
    glm::vec2 ribbon, ribbonSize;
    glm::vec2 bar, barSize;
    glm::vec2 count, countSize;
};

Layout layoutFor(glm::vec2 screen) {
    const float w = screen.x, h = screen.y;
    Layout l;
    // A square screen counts as tall. The upper parts hang from the top while the bar and
    // countdown follow the bottom edge. On 720 x 1280 the picture starts at x = (720 - 640) / 2 =
    // 40, the ribbon ends at y = 1072, the bar starts at 1110 and the countdown at 1150.
    if (h >= w) {
        // Tall: the picture, the words under it, the bar at the foot.
        const float col = w - 80;
        l.picture = {(w - 640) / 2, 200};
        l.pictureSize = {640, 480};
        l.title = {40, 720};
        l.titleSize = {col, 96};
        l.line = {40, 830};
        l.lineSize = {col, 150};
        l.ribbon = {(w - 440) / 2, 1000};
        l.ribbonSize = {440, 72};
        l.bar = {(w - 560) / 2, h - 170};
        l.barSize = {560, 26};
        l.count = {40, h - 130};
        l.countSize = {col, 56};
        return l;
    }
    // Wide: the picture on the left, the words and the bar on the right.
    const float pictureX = 60, pictureW = 600;
    // On 1280 x 720 the right column starts at 60 + 600 + 40 = 700 and is 1280 - 700 - 60 = 520
    // wide, which leaves a margin of 60 on both sides. The ribbon and bar are centred in that
    // column: the ribbon at x = 760, the bar at x = 720.
    const float colX = pictureX + pictureW + 40, col = w - colX - 60;
    l.picture = {pictureX, (h - 450) / 2};
    l.pictureSize = {pictureW, 450};
    l.title = {colX, 150};
    l.titleSize = {col, 96};
    l.line = {colX, 260};
    l.lineSize = {col, 150};
    l.ribbon = {colX + (col - 400) / 2, 440};
    l.ribbonSize = {400, 68};
    l.bar = {colX + (col - 480) / 2, h - 130};
    l.barSize = {480, 24};
    l.count = {colX, h - 96};
    l.countSize = {col, 52};
    return l;
}

}  // namespace

// The pointer leads to a static array, so the caller owns nothing and may keep it.
const HouseCard* houseCards(int& count) {
    count = static_cast<int>(std::size(kCards));
    return kCards;
}

AdvertCard::AdvertCard(GameObject& overlay, const HouseCard& card, bool video, double videoSeconds,
                       std::function<void()> onClose)
    : language_(languageIndex()) {
    const glm::vec2 screen = Input::screenSize();
    const Layout at = layoutFor(screen);
    const Color backdrop = rgb(card.backdrop);

    // The card takes every tap: nothing of the game beneath it can be reached.
    GameObject& root = createUiObject("advertCard", overlay);
    root.getComponent<RectTransform>()->stretch();
    // This image has no sprite: it paints the backdrop and is also what catches the taps. The
    // decorative images below switch their raycast target off and leave taps to it.
    root.addComponent<Image>().tint = backdrop;
    root_ = Ref<GameObject>(root);

    GameObject& glow = createUiObject("glow", root);
    // The glow is 1.3 times the picture's size, and moving it back by 0.15 of that size keeps both
    // centres together. A 640 x 480 picture at (40, 200) gets an 832 x 624 glow at (-56, 128).
    place(glow, at.picture - at.pictureSize * 0.15f, at.pictureSize * 1.3f);
    Image& glowImage = glow.addComponent<Image>("adverts/glow");
    glowImage.tint = rgba(0xffffff50);
    glowImage.raycastTarget = false;

    GameObject& picture = createUiObject("picture", root);
    place(picture, at.picture, at.pictureSize);
    Image& pic = picture.addComponent<Image>(card.picture);
    pic.preserveAspect = true;
    pic.raycastTarget = false;

    Label& title = text(root, "title", card.title[language_], at.title, at.titleSize, 68);
    title.style.bold = true;
    Label& line = text(root, "line", card.line[language_], at.line, at.lineSize, 38);
    line.style.wrap = true;
    // Aligned to the top, so that a short text sits right under the title instead of in the middle
    // of its tall box.
    line.style.valign = VAlign::Top;

    GameObject& ribbon = createUiObject("ribbon", root);
    place(ribbon, at.ribbon, at.ribbonSize);
    Image& ribbonBox = ribbon.addComponent<Image>();
    ribbonBox.tint = kRibbonFill;
    // A radius of half the height rounds the ends into half circles.
    ribbonBox.cornerRadius = at.ribbonSize.y / 2;
    ribbonBox.raycastTarget = false;
    GameObject& ribbonText = createUiObject("ribbonText", ribbon);
    ribbonText.getComponent<RectTransform>()->stretch(20, 0, 20, 0);
    Label& ribbonLabel = ribbonText.addComponent<Label>(kRibbon[language_], 32, kRibbonText);
    ribbonLabel.style.bold = true;

    GameObject& badge = createUiObject("badge", root);
    place(badge, {24, 28}, {150, 52});
    Image& badgeBox = badge.addComponent<Image>();
    badgeBox.tint = darker(backdrop, 0.55f);
    badgeBox.cornerRadius = 26;
    badgeBox.raycastTarget = false;
    GameObject& badgeText = createUiObject("badgeText", badge);
    badgeText.getComponent<RectTransform>()->stretch();
    badgeText.addComponent<Label>(kBadge[language_], 28, kText);

    // An interstitial skips this block. Its bar and countdown handles stay empty, and
    // `setProgress` then does nothing.
    if (video) {
        GameObject& bar = createUiObject("bar", root);
        place(bar, at.bar, at.barSize);
        Image& back = bar.addComponent<Image>();
        back.tint = kBarBack;
        back.cornerRadius = at.barSize.y / 2;
        back.raycastTarget = false;
        GameObject& fill = createUiObject("fill", bar);
        fill.getComponent<RectTransform>()->stretch();
        Image& fillImage = fill.addComponent<Image>();
        fillImage.tint = kBarFill;
        fillImage.cornerRadius = at.barSize.y / 2;
        fillImage.fill = FillMode::Horizontal;
        fillImage.fillAmount = 0;
        fillImage.raycastTarget = false;
        fill_ = Ref<Image>(fillImage);
        // Starts empty; the `setProgress` call at the end of the constructor writes the first
        // text.
        countdown_ = Ref<Label>(text(root, "countdown", "", at.count, at.countSize, 34));
    }

    GameObject& close = createUiObject("closeAdvert", root);
    // Anchor and pivot are both the top-right corner, so the negative x moves the button inwards,
    // 20 pixels from the right edge.
    close.getComponent<RectTransform>()->anchor({1, 0}).setPivot({1, 0}).size({92, 92}).at({-20, 20});
    close.addComponent<Image>("adverts/close");
    Button& button = close.addComponent<Button>();
    button.onClick.add(button, std::move(onClose));
    close_ = Ref<Button>(button);

    // Has to come after the bar and countdown exist. The remembered second is still -1, so the
    // first text is always written: a three-second video opens with an empty bar and a 3.
    if (video) setProgress(0, videoSeconds);
}

AdvertCard::~AdvertCard() {
    // Destruction of the objects waits for the end of the frame. Without this a tap until then
    // could still call `onClose`, whose owner may be gone.
    if (Button* b = close_.get()) b->onClick.removeAll();
    if (GameObject* r = root_.get()) destroy(*r);
}

void AdvertCard::setProgress(double elapsed, double total) {
    // The small tolerance lets a sum that falls a rounding error short still count as the end. A
    // total of 0 counts as earned at once, which also keeps the division below from being reached.
    const bool earned = elapsed + 1e-9 >= total;
    if (Image* f = fill_.get())
        f->fillAmount = earned ? 1.0f : static_cast<float>(std::max(0.0, elapsed / total));
    Label* l = countdown_.get();
    if (!l) return;
    // Whole seconds still to go, never 0 before the reward: the last one ends with it.
    const int second = earned ? 0 : std::max(1, static_cast<int>(std::ceil(total - elapsed - 1e-9)));
    // Called each frame, but the label is rewritten only when the number changes.
    if (second == shownSecond_) return;
    shownSecond_ = second;
    l->setText(earned ? std::string(kEarned[language_])
                      : fmt::format(fmt::runtime(kRewardIn[language_]), second));
}

}  // namespace standins
