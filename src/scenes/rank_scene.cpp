// The "rank" scene, in landscape: the ten lists as toggles on the left, the chosen list's rows on
// a card on the right, and the skins' head pictures that the rows choose from.
#include "scenes/screens.hpp"

#include "config/localized_terms.hpp"
#include "engine/object/component.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/grid_layout.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"
#include "engine/ui/toggle.hpp"
#include "online/json_network.hpp"
#include "online/rank_choose.hpp"
#include "scenes/shell_screen.hpp"
#include "scenes/skins.hpp"
#include "scenes/theme.hpp"

#include <array>
#include <string>

namespace scenes {

using namespace engine;

namespace {

// mode and kind are functions, so both captions are looked up when the toggle is built.
struct ListToggle {
    const char* name;  // the toggle's object name, which says what it asks for
    std::string (*mode)();
    std::string (*kind)();
    const char* icon;
};

std::string royaleWins() { return LocalizedTerms::Get("Wins"); }

// The size is written out, so it must change with the entries. With fewer than ten, the rest would
// be filled with null names and null functions, which listToggle would go on to use.
const std::array<ListToggle, 10> kToggles = {{
    {"ClassicLengthToggle", &LocalizedTerms::Endless, &LocalizedTerms::Length, "hud/icon_length"},
    {"ClassicKillToggle", &LocalizedTerms::Endless, &LocalizedTerms::Kill, "hud/icon_kill"},
    {"LimitLengthToggle", &LocalizedTerms::Time_Mode, &LocalizedTerms::Length, "hud/icon_length"},
    {"LimitKillToggle", &LocalizedTerms::Time_Mode, &LocalizedTerms::Kill, "hud/icon_kill"},
    {"PvpFreeLengthToggle", &LocalizedTerms::Online, &LocalizedTerms::Length, "hud/icon_length"},
    {"PvpFreeKillToggle", &LocalizedTerms::Online, &LocalizedTerms::Kill, "hud/icon_kill"},
    {"PveRoyaleChickenToggle", &LocalizedTerms::Battle_Royale, &royaleWins, "ui/mark_trophy"},
    {"PveBlockScoreToggle", &LocalizedTerms::Block, &LocalizedTerms::Score, "ui/mark_star"},
    {"PveSkyScoreToggle", &LocalizedTerms::Sky_Mode, &LocalizedTerms::Score, "ui/mark_star"},
    {"PveColorScoreToggle", &LocalizedTerms::Color_Mode, &LocalizedTerms::Score, "ui/mark_star"},
}};

// Fits the grid exactly: two toggles of 186, 12 between them and 18 on either side make 420.
constexpr float kListsWidth = 420;
constexpr glm::vec2 kToggleSize{186, 92};
constexpr float kRowHeight = 76;
constexpr float kRowsWidth = 760;
constexpr float kHeadBox = 60;
// The skins' pictures are made at 150 while a row's head box is 60, a scale of 0.4. Changing one
// size alone changes that ratio.
constexpr float kHeadPicture = 150;  // drawn at the rows' head scale
constexpr float kWebCaptionWidth = 150;
constexpr Color kToggleOff = rgb(0x3a93e6);
constexpr Color kToggleOn = rgb(0x2f9a46);
constexpr Color kRowTint = rgba(0xeef6f0ff);

// Turns the first list on once the screen runs, so it opens on something.
class FirstListOnStart : public Behaviour<FirstListOnStart> {
public:
    Ref<Toggle> first;
    void start() override {
        // Done in start and not while building, so the toggle's listener and the fields of
        // RankChoose are in place before the first list is chosen.
        if (Toggle* t = first.get()) t->setIsOn(true);
    }
};

// Builds one toggle with its two captions and connects it to ranks. It is left off here;
// FirstListOnStart turns one on later.
Toggle& listToggle(GameObject& parent, ToggleGroup& group, const ListToggle& entry, RankChoose& ranks) {
    GameObject& o = createUiObject(entry.name, parent);
    o.getComponent<RectTransform>()->size(kToggleSize);
    Image& face = o.addComponent<Image>();
    face.tint = kToggleOff;
    face.cornerRadius = 22;
    // The "checkmark" is a whole second face stretched over the first, so the chosen toggle
    // changes colour instead of showing a tick. It takes no presses, which leaves them to the face
    // below.
    GameObject& on = createUiObject("checkmark", o);
    on.getComponent<RectTransform>()->stretch();
    Image& lit = on.addComponent<Image>();
    lit.tint = kToggleOn;
    lit.cornerRadius = 22;
    lit.raycastTarget = false;
    shell_screen::picture(o, "icon", entry.icon, {0, 0.5f}, {40, 40}, {30, 0});
    Label& mode =
        shell_screen::label(o, "mode", entry.mode(), {0, 0}, {130, 40}, {118, 30}, 26, theme::kLight, true);
    mode.style.align = HAlign::Left;
    Label& kind =
        shell_screen::label(o, "kind", entry.kind(), {0, 0}, {130, 34}, {118, 64}, 24, rgba(0xffffffd0));
    kind.style.align = HAlign::Left;

    Toggle& t = o.addComponent<Toggle>();
    // All the toggles share one group, which is what makes them alternatives to each other.
    t.group = &group;
    t.checkmark = &on;
    // The new state is not passed on: checkButton learns only which toggle's object changed. The
    // object is held through a Ref and checked, so the call is skipped once it is gone.
    t.onValueChanged.add(ranks, [&ranks, self = Ref<GameObject>(&o)](bool) {
        if (GameObject* g = self.get()) ranks.checkButton(*g);
    });
    return t;
}

// One row: rank, head picture, name and score; the rank screen fills the labels.
GameObject& rowTemplate(Scene& scene, GameObject& parent) {
    // A template comes without a RectTransform, so one is added here, whereas createUiObject
    // supplies its own. Only the row is returned, so whoever fills a copy has to reach the labels
    // and headObj through it; their names and nesting matter.
    GameObject& row = scene.createTemplate("rankGridItem", &parent);
    row.addComponent<RectTransform>().size({kRowsWidth, kRowHeight});
    Image& back = row.addComponent<Image>();
    back.tint = kRowTint;
    back.cornerRadius = 18;
    back.raycastTarget = false;
    shell_screen::label(row, "rankLabel", "", {0, 0.5f}, {80, 56}, {50, 0}, 34, theme::kInk, true);
    // Left empty here as the place for a head picture. Across the row the rank takes 10 to 90,
    // this box 100 to 160, the name 180 to 560 and the score 570 to 740.
    GameObject& head = createUiObject("headObj", row);
    theme::place(head, {0, 0.5f}, {kHeadBox, kHeadBox}, {130, 0});
    Label& name =
        shell_screen::label(row, "nameLabel", "", {0, 0.5f}, {380, 56}, {180 + 190, 0}, 30, theme::kInk);
    name.style.align = HAlign::Left;
    Label& score =
        shell_screen::label(row, "scoreLabel", "", {1, 0.5f}, {170, 56}, {-105, 0}, 32, theme::kInk, true);
    score.style.align = HAlign::Right;
    return row;
}

// The skins' head pictures, each under its skin key with a child "headPic".
GameObject& headPictures(Scene& scene) {
    // The holder is a template too, a store to take pictures from and not part of the visible
    // screen.
    GameObject& holder = scene.createTemplate("skinShopMgrObj");
    holder.addComponent<RectTransform>();
    for (const SkinLook& look : skinLooks()) {
        // The object's name is the skin's key, and the same key picks the sprite, so a picture can
        // be found by key alone.
        GameObject& skin = createUiObject(look.key, holder);
        skin.getComponent<RectTransform>()->size({kHeadPicture, kHeadPicture});
        GameObject& pic = createUiObject("headPic", skin);
        pic.getComponent<RectTransform>()->size({kHeadPicture, kHeadPicture});
        Image& art = pic.addComponent<Image>(headSprite(look.key));
        // The box is square; a picture of another shape keeps its proportions inside it.
        art.preserveAspect = true;
        art.raycastTarget = false;
    }
    return holder;
}

// In the title band's other corner: asks the web rank service for its list, and says how it went.
void webRanksButton(GameObject& canvas, Rank& rank) {
    // The caption stands beside the button, in the row below the status line's rows.
    const float row = shell_screen::headingRow(canvas.scene());
    const float badge = shell_screen::kCornerButton;
    // The button's middle measured from the right edge. It is negated below because the anchor is
    // the right corner and x grows to the right.
    const float fromEdge = shell_screen::kCornerEdge + badge / 2;
    Button& web = theme::badgeButton(canvas, "testGetRank", "green", "globe", badge);
    theme::place(web.gameObject(), {1, 0}, {badge, badge}, {-fromEdge, row});
    web.onClick.add(rank, [&rank] { rank.testGetRank(); });
    // The caption's right edge lies 8 left of the button: half the badge, the gap and half the
    // caption's own width are added to the button's middle. Right alignment keeps a short text
    // next to the button.
    Label& caption = shell_screen::label(
        canvas, "webRanksCaption", LocalizedTerms::Get("Web ranks"), {1, 0}, {kWebCaptionWidth, 34},
        {-(fromEdge + badge / 2 + 8 + kWebCaptionWidth / 2), row}, 24, rgb(0x24543a), true);
    caption.style.align = HAlign::Right;
    caption.style.fit = true;
}

}  // namespace

// Two components share the canvas: Rank handles leaving and the web request, RankChoose the lists.
// Both come first because the buttons and toggles capture them by reference.
void buildRankScene(Scene& scene) {
    GameObject& canvas = shell_screen::begin(scene, "RankCanvas", LocalizedTerms::Leaderboard());
    Rank& rank = canvas.addComponent<Rank>();
    RankChoose& ranks = canvas.addComponent<RankChoose>();
    shell_screen::backButton(canvas, rank, [&rank] { rank.jumpBackMain(); });
    // Created only if there is none yet, so an existing instance is used again and not doubled.
    if (!JsonNetwork::instance()) scene.create("JsonNetwork").addComponent<JsonNetwork>();
    webRanksButton(canvas, rank);

    GameObject& lists = theme::panel(canvas, "lists", {0, 0});
    // Anchored to the full height of the left edge, so the height given is a difference: the
    // canvas height less the title band and 24. Starting at the band, the panel ends 24 above the
    // lower edge.
    lists.getComponent<RectTransform>()
        ->anchors({0, 0}, {0, 1})
        .setPivot({0, 0})
        .size({kListsWidth, -(shell_screen::kTitleBand + 24)})
        .at({24, shell_screen::kTitleBand});
    lists.getComponent<Image>()->raycastTarget = false;
    GridLayout& grid = lists.addComponent<GridLayout>();
    grid.cellSize = kToggleSize;
    grid.spacing = {12, 12};
    grid.padding = {18, 22, 18, 18};
    grid.constraint = GridLayout::Constraint::FixedColumns;
    grid.count = 2;
    grid.centre = true;
    ToggleGroup& group = lists.addComponent<ToggleGroup>();
    Toggle* first = nullptr;
    for (const ListToggle& entry : kToggles) {
        Toggle& t = listToggle(lists, group, entry, ranks);
        // Remembers the first entry of kToggles, so reordering that table also changes which list
        // the screen opens on.
        if (!first) first = &t;
    }

    GameObject& board = theme::panel(canvas, "board", {0, 0});
    // The left inset is the lists panel's margin and width plus a gap of 20, so the board starts
    // at 464 and takes the width that remains.
    board.getComponent<RectTransform>()->stretch(24 + kListsWidth + 20, shell_screen::kTitleBand, 24, 24);
    board.getComponent<Image>()->raycastTarget = false;
    GameObject& rows = createUiObject("rows", board);
    rows.getComponent<RectTransform>()->stretch(14, 16, 14, 16);
    ScrollList& scroll = rows.addComponent<ScrollList>();
    scroll.padding = {0, 0, 0, 0};
    GameObject& gridObj = createUiObject("UIGridObj", rows);
    // The height starts at 0 because fitHeight below sets it from the rows. Five rows, for
    // example, need 5 * 76 + 4 * 8 = 412.
    gridObj.getComponent<RectTransform>()->size({kRowsWidth, 0});
    GridLayout& rowGrid = gridObj.addComponent<GridLayout>();
    rowGrid.cellSize = {kRowsWidth, kRowHeight};
    rowGrid.spacing = {0, 8};
    rowGrid.constraint = GridLayout::Constraint::FixedColumns;
    rowGrid.count = 1;
    rowGrid.centre = true;
    rowGrid.fitHeight = true;

    // A child of the board and not of the rows, so it neither scrolls nor takes a cell in the
    // grid.
    Label& empty = shell_screen::label(board, "emptyNotice", LocalizedTerms::Get("Nobody on this list yet."),
                                       {0.5f, 0.5f}, {600, 80}, {0, 0}, 34, theme::kInkSoft);
    empty.style.wrap = true;

    // RankChoose gets its row template, the grid to fill, the pictures and the notice here. This
    // has to be done before the first toggle is turned on.
    ranks.rankGridItemPrefab = &rowTemplate(scene, canvas);
    ranks.UIGridObj = &gridObj;
    ranks.skinShopMgrObj = &headPictures(scene);
    ranks.emptyNotice = &empty.gameObject();

    canvas.addComponent<FirstListOnStart>().first = first;
    shell_screen::end(scene);
}

}  // namespace scenes
