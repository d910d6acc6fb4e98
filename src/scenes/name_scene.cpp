// The "name" scene: the player's name with a field to change it, the coins, and a card with the
// best record of every mode.
#include "scenes/screens.hpp"

#include "config/localized_terms.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/shell_screen.hpp"
#include "scenes/theme.hpp"
#include "shell/screens/name.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace scenes {

using namespace engine;

namespace {

using Field = Ref<Label> Name::*;

// One figure on a row. kind is a function and not a string, so its term is looked up while the
// card is being built.
struct Record {
    std::string (*kind)();
    const char* icon;
    // A pointer to member names the Ref to fill without needing a Name, so the table can exist
    // before the screen does. If two records named the same member, only the later figure would
    // stay linked.
    Field label;
};

// The row's layout has room for one or two records. A third would leave 672 - 88 - 3 * 210 = -46
// for the mode's name, and the minimum of kModeWidth would then overlap the figures.
struct RecordLine {
    std::string (*mode)();
    std::vector<Record> records;
};

std::string wins() { return LocalizedTerms::Get("Wins"); }

// The table is built on the first call and kept, so the returned reference stays valid. The order
// of the lines is the order of the rows on the card.
const std::vector<RecordLine>& recordLines() {
    static const std::vector<RecordLine> lines = {
        {&LocalizedTerms::Endless,
         {{&LocalizedTerms::Length, "hud/icon_length", &Name::classicLengthLabel},
          {&LocalizedTerms::Kill, "hud/icon_kill", &Name::classicKillLabel}}},
        {&LocalizedTerms::Time_Mode,
         {{&LocalizedTerms::Length, "hud/icon_length", &Name::limitLengthLabel},
          {&LocalizedTerms::Kill, "hud/icon_kill", &Name::limitKillLabel}}},
        {&LocalizedTerms::Online,
         {{&LocalizedTerms::Length, "hud/icon_length", &Name::pvpFreeLengthLabel},
          {&LocalizedTerms::Kill, "hud/icon_kill", &Name::pvpFreeKillLabel}}},
        {&LocalizedTerms::Battle_Royale, {{&wins, "ui/mark_trophy", &Name::pveRoyaleChickenLabel}}},
        {&LocalizedTerms::Block, {{&LocalizedTerms::Score, "ui/mark_star", &Name::pveBlockScore}}},
        {&LocalizedTerms::Sky_Mode, {{&LocalizedTerms::Score, "ui/mark_star", &Name::pveSkyScore}}},
        {&LocalizedTerms::Color_Mode, {{&LocalizedTerms::Score, "ui/mark_star", &Name::pveColorScore}}},
    };
    return lines;
}

constexpr float kWidth = 672;
constexpr float kRowHeight = 72;
constexpr float kRowGap = 8;
constexpr float kModeWidth = 160;
constexpr float kRecordSlot = 210;
// Below the title band: the coins, then the name card and the records card.
constexpr float kCoinsBelowTitle = 36;
// The coins are 68 high around a middle 36 below the band, so they end at 70 and leave 16 free
// above this card.
constexpr float kNameTop = shell_screen::kUprightTitleBand + 86;
constexpr float kNameHeight = 280;
// Derived from the name card's lower edge, so changing that card's top or height moves the records
// card with it.
constexpr float kRecordsTop = kNameTop + kNameHeight + 20;
constexpr Color kFieldTint = rgba(0x1d3a2bea);
constexpr Color kRowTint = rgba(0xeef6f0ff);
constexpr Color kIconTint = rgb(0x5d6a80);

// Builds the name card and links its field and message label into screen. Positions give an
// element's middle, hence the half height added to the card's top.
void nameCard(GameObject& canvas, Name& screen) {
    GameObject& card = shell_screen::card(canvas, "nameCard", {0.5f, 0}, {kWidth, kNameHeight},
                                          {0, kNameTop + kNameHeight / 2});
    Label& head = shell_screen::label(card, "nickname", LocalizedTerms::Nickname(), {0.5f, 0},
                                      {kWidth - 60, 50}, {0, 46}, 34, theme::kInk, true);
    head.style.align = HAlign::Left;

    GameObject& field = createUiObject("input", card);
    // The left margin plus half the width: the field spans 30 to 410 across the card. The rename
    // button spans 422 to 642, which leaves 12 between them.
    theme::place(field, {0, 0}, {380, 84}, {30 + 190, 124});
    Image& back = field.addComponent<Image>();
    back.tint = kFieldTint;
    // Half the field's height of 84, which makes its ends round; change both together.
    back.cornerRadius = 42;
    InputField& input = field.addComponent<InputField>();
    input.style.size = 34;
    input.style.color = theme::kLight;
    input.padding = 28;
    input.placeholder = LocalizedTerms::Nickname();
    screen.inputTextLabel = &input;

    Button& rename =
        theme::button(card, "confirmName", LocalizedTerms::Get("Rename"), theme::ButtonKind::Go, {220, 84});
    theme::place(rename.gameObject(), {1, 0}, {220, 84}, {-30 - 110, 124});
    // The click hands over no text. The screen's link to the typed name is inputTextLabel, set
    // above.
    rename.onClick.add(screen, [&screen] { screen.confirmName(); });

    // Starts empty and keeps its place under the field, so a message appearing later moves
    // nothing.
    Label& result = shell_screen::label(card, "retMsgLabel", "", {0.5f, 0}, {kWidth - 60, 50}, {0, 222}, 28,
                                        theme::kInkSoft);
    result.style.wrap = true;
    screen.retMsgLabel = &result;
}

void recordsCard(GameObject& canvas, Name& screen) {
    const auto& lines = recordLines();
    // 90 for the heading, one row and gap per line, and 12 at the foot: seven lines give 90 + 7 *
    // 80 + 12 = 662.
    const float height = 90 + static_cast<float>(lines.size()) * (kRowHeight + kRowGap) + 12;
    const float top = kRecordsTop;
    GameObject& card =
        shell_screen::card(canvas, "records", {0.5f, 0}, {kWidth, height}, {0, top + height / 2});
    shell_screen::label(card, "title", LocalizedTerms::Get("Records"), {0.5f, 0}, {kWidth - 60, 56}, {0, 50},
                        38, theme::kInk, true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RecordLine& line = lines[i];
        // The row's middle: 126 for the first, 206 for the second. The seventh sits at 606 and
        // ends at 642, 20 above the card's lower edge.
        const float y = 90 + static_cast<float>(i) * (kRowHeight + kRowGap) + kRowHeight / 2;
        GameObject& row = createUiObject("row", card);
        theme::place(row, {0.5f, 0}, {kWidth - 40, kRowHeight}, {0, y});
        Image& back = row.addComponent<Image>();
        back.tint = kRowTint;
        back.cornerRadius = 20;
        back.raycastTarget = false;
        // A row with one record leaves the mode's name the room of the other, so that a long name
        // keeps the size of the rest rather than shrinking.
        const float modeWidth =
            std::max(kModeWidth, kWidth - 88 - static_cast<float>(line.records.size()) * kRecordSlot);
        // The row is 632 wide. Two records leave the name 164, one leaves it 374; it starts at 24
        // and ends at 188 or 398, in both cases 8 short of the first slot.
        Label& mode = shell_screen::label(row, "mode", line.mode(), {0, 0.5f}, {modeWidth, 60},
                                          {24 + modeWidth / 2, 0}, 30, theme::kInk, true);
        mode.style.align = HAlign::Left;
        // One or two records to the right of the mode's name, each a slot with an icon, its kind
        // and the figure, which ends clear of the next slot's icon.
        const float slot = kRecordSlot;
        for (std::size_t k = 0; k < line.records.size(); ++k) {
            const Record& r = line.records[k];
            // Slots are counted back from the row's right edge, so the last record ends at -16
            // whatever their number. With two records the first runs from -436 to -226 and the
            // second from -226 to -16.
            const float right = -(static_cast<float>(line.records.size() - 1 - k) * slot) - 16;
            const float start = right - slot;
            GameObject& icon =
                shell_screen::picture(row, "icon", r.icon, {1, 0.5f}, {34, 34}, {start + 20, 0});
            icon.getComponent<Image>()->tint = kIconTint;
            Label& kind = shell_screen::label(row, "kind", r.kind(), {1, 0.5f}, {80, 40}, {start + 82, 0}, 24,
                                              theme::kInkSoft);
            kind.style.align = HAlign::Left;
            // Within its slot the icon takes 3 to 37, the kind 42 to 122 and the figure 128 to
            // 190, so a wider kind or figure needs a larger kRecordSlot.
            Label& figure = shell_screen::label(row, "value", "0", {1, 0.5f}, {62, 50}, {right - 51, 0}, 32,
                                                theme::kInk, true);
            figure.style.align = HAlign::Right;
            // Links the new label to the member that the table line names.
            screen.*(r.label) = &figure;
        }
    }
}

}  // namespace

// Name is added before the cards because they store their labels in it and their buttons capture
// it by reference.
void buildNameScene(Scene& scene) {
    GameObject& canvas = shell_screen::begin(scene, "NameCanvas", LocalizedTerms::Get("Profile"));
    Name& screen = canvas.addComponent<Name>();
    shell_screen::backButton(canvas, screen, [&screen] { screen.jumpBackMain(); });

    GameObject& coins = createUiObject("coins", canvas);
    theme::place(coins, {0.5f, 0}, {260, 68}, {0, shell_screen::kUprightTitleBand + kCoinsBelowTitle});
    Image& pill = coins.addComponent<Image>();
    pill.tint = kFieldTint;
    pill.cornerRadius = 34;
    pill.raycastTarget = false;
    shell_screen::picture(coins, "coin", "currency/coin", {0, 0.5f}, {52, 52}, {36, 0});
    Label& gold = shell_screen::label(coins, "goldMoneyLabel", "0", {0, 0.5f}, {170, 56}, {70 + 85, 0}, 34,
                                      theme::kLight, true);
    screen.goldMoneyLabel = &gold;

    nameCard(canvas, screen);
    recordsCard(canvas, screen);
    shell_screen::end(scene);
}

}  // namespace scenes
