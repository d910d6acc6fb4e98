// The top-ten table at the top right: place, name and length of the longest snakes.
#include "arena/match/fight_manager.hpp"
#include "config/localized_terms.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/fight_hud_parts.hpp"

#include <string>

namespace scenes::hud {

using namespace engine;

namespace {
constexpr float kWidth = 300;
constexpr float kHeader = 38;
constexpr float kRow = 28;
constexpr int kRows = 10;
constexpr float kNumWidth = 34;
constexpr float kLenWidth = 64;
constexpr float kRowText = 22;
}  // namespace

void buildRankTable(GameObject& canvas, FightManager& fm) {
    // The height follows the row count: 38 + 28 * 10 + 12 = 330, so changing kRows or kRow resizes
    // the board with it.
    const float height = kHeader + kRow * kRows + 12;
    GameObject& board = box(canvas, "rankTable", {1, 0}, {kWidth, height}, {-kMargin, kTopRow});
    Image& back = board.addComponent<Image>("hud/board");
    back.slice = 24;
    back.raycastTarget = false;

    GameObject& head = box(board, "rankHeader", {0.5f, 0}, {kWidth - 24, kHeader}, {0, 4});
    Label& title = label(head, "title", LocalizedTerms::Ranking(), 22);
    title.style.color = kGold;

    for (int r = 0; r < kRows; ++r) {
        // Rows start at 42, four pixels below the header's height, and step by 28, so the tenth
        // sits at 42 + 252 = 294.
        GameObject& row = box(board, "rankRow" + std::to_string(r), {0, 0}, {kWidth - 20, kRow},
                              {10, kHeader + 4 + kRow * static_cast<float>(r)});
        Label& num = label(row, "num", std::to_string(r + 1), kRowText, HAlign::Right);
        num.gameObject()
            .getComponent<RectTransform>()
            ->anchors({0, 0}, {0, 1})
            .setPivot({0, 0.5f})
            .size({kNumWidth, 0});
        Label& name = label(row, "name", "", kRowText, HAlign::Left);
        // The name takes what the two fixed columns leave: 280 - 44 - 68 = 168 pixels. Widening
        // either column narrows it.
        name.gameObject().getComponent<RectTransform>()->stretch(kNumWidth + 10, 0, kLenWidth + 4, 0);
        Label& len = label(row, "length", "", kRowText, HAlign::Right);
        len.gameObject()
            .getComponent<RectTransform>()
            ->anchors({1, 0}, {1, 1})
            .setPivot({1, 0.5f})
            .size({kLenWidth, 0});
        for (Label* l : {&num, &name, &len}) l->style.outlineWidth = 2;
        // The three lists grow in step, so index r in each belongs to the row that shows place r +
        // 1. Calling the builder twice for one manager would append ten more entries to each list
        // and leave the first ten pointing at the older table.
        fm.numList.emplace_back(num);
        fm.nameList.emplace_back(name);
        fm.lengthList.emplace_back(len);
    }
}

}  // namespace scenes::hud
