// The length ranking of the live snakes and the top-ten table drawn from it.
#include "arena/creation/head_name.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/snake/body_manager.hpp"
#include "engine/core/log.hpp"

#include <algorithm>

using engine::GameObject;

namespace {

constexpr engine::Color kPlayerRow = engine::rgb(0xffd84a);
constexpr engine::Color kOtherRow = engine::kWhite;
constexpr std::size_t kTableRows = 10;

// A snake in the ranking is a root object with "name" and "head" children. If the child or its
// HeadName is absent the row simply shows an empty name.
std::string snakeName(const GameObject& snake) {
    GameObject* n = snake.find("name");
    HeadName* label = n ? n->getComponent<HeadName>() : nullptr;
    return label ? label->cName : std::string();
}

// With setText false only the colour changes. The rank number column uses this, so its text stays
// whatever the label already holds. An empty ref is skipped.
void setRow(const FightManager::LabelRef& l, std::string text, engine::Color c, bool setText = true) {
    if (engine::Label* label = l.get()) {
        if (setText) label->setText(std::move(text));
        label->setColor(c);
    }
}

}  // namespace

// A snake without a head or a BodyManager counts as length 0, which sorts it behind every snake
// that has a body.
int FightManager::snakeLength(const GameObject& snake) {
    GameObject* h = snake.find("head");
    BodyManager* bm = h ? h->getComponent<BodyManager>() : nullptr;
    return bm ? bm->bodyLen : 0;
}

std::string FightManager::rankRowName(const std::string& name) {
    // Counted in characters, not bytes, so a Chinese or Arabic name is cut where a reader sees it.
    std::vector<std::size_t> starts;
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx, so the other bytes
    // mark where characters start. "é" is the bytes C3 A9, and only C3 is recorded.
    for (std::size_t k = 0; k < name.size(); ++k)
        if ((static_cast<unsigned char>(name[k]) & 0xC0) != 0x80) starts.push_back(k);
    if (starts.size() <= 21) return name;
    // starts[20] is the byte at which the 21st character begins, so the cut keeps 20 whole
    // characters and never splits one. A name of 22 letters becomes its first 20 and "..".
    return name.substr(0, starts[20]) + "..";
}

// Relies on the list being sorted and on the snake not being in it yet. Into lengths 9, 7, 7, 4 a
// new 7 goes to index 3, behind both equals. Entries whose object is gone are passed over.
void FightManager::add_last_snake_rank(GameObject& snake) {
    const int len = snakeLength(snake);
    // From the back, the first snake at least as long: the new one goes right after it, so a tie
    // goes behind those already listed.
    for (std::size_t k = allSortSnakeList.size(); k-- > 0;) {
        GameObject* other = allSortSnakeList[k].get();
        if (other && snakeLength(*other) >= len) {
            allSortSnakeList.insert(allSortSnakeList.begin() + static_cast<std::ptrdiff_t>(k + 1),
                                    ObjectRef(snake));
            return;
        }
    }
    // Reached when the list is empty or every live snake in it is shorter, so the new one leads.
    allSortSnakeList.insert(allSortSnakeList.begin(), ObjectRef(snake));
}

void FightManager::addSnake(GameObject& snake) {
    add_last_snake_rank(snake);
    showRankInfo();
}

void FightManager::removeSnake(GameObject& snake) {
    std::erase_if(allSortSnakeList, [&](const ObjectRef& r) { return r.get() == &snake; });
    // Snakes whose objects are gone have left the match too.
    std::erase_if(allSortSnakeList, [](const ObjectRef& r) { return !r; });
    showRankInfo();
}

// Moves one snake whose length changed, by swapping neighbours, and trusts the others to be in
// order. In 9, 7, 5 a last snake that grows to 8 passes the 7 and stops behind the 9. Both
// comparisons are strict, so a tie moves nobody.
void FightManager::update_snake_rank(GameObject& curSnake) {
    auto& list = allSortSnakeList;
    if (list.size() < 2) {
        // One snake has nobody to pass, but its length has changed, so the table still needs
        // drawing.
        showRankInfo();
        return;
    }
    auto found =
        std::find_if(list.begin(), list.end(), [&](const ObjectRef& r) { return r.get() == &curSnake; });
    if (found == list.end()) return;
    const std::size_t at = static_cast<std::size_t>(found - list.begin());
    const int len = snakeLength(curSnake);
    // A snake whose object is gone counts as 0, so a live one with a body can climb past it.
    auto lengthAt = [&](std::size_t k) { return list[k] ? snakeLength(*list[k]) : 0; };

    std::size_t k = at;
    while (k > 0 && lengthAt(k - 1) < len) {
        std::swap(list[k - 1], list[k]);
        --k;
    }
    // A snake that shrank sinks: whatever now stands where it was found moves back past longer ones.
    k = at;
    // If the snake rose above, this loop has nothing to do in a sorted list: those behind were no
    // longer than it even before it grew.
    while (k + 1 < list.size() && lengthAt(k + 1) > len) {
        std::swap(list[k], list[k + 1]);
        ++k;
    }
    showRankInfo();
}

void FightManager::showRankInfo() {
    const std::size_t shown = std::min(kTableRows, allSortSnakeList.size());
    // Only reports an ordering error among the shown rows, without sorting again, and the break
    // keeps it to one log line per drawing. The test is k + 1 < shown because shown - 1 would wrap
    // around for an empty list.
    for (std::size_t k = 0; k + 1 < shown; ++k) {
        if (lengthAtRank(k) < lengthAtRank(k + 1)) {
            std::string text;
            for (auto& r : allSortSnakeList)
                text += (r ? snakeName(*r) + ":" + std::to_string(snakeLength(*r)) : std::string("-")) + " ";
            engine::Log::info("rank err: " + text);
            break;
        }
    }
    // All ten rows are written every time, so a row whose snake has left is blanked. The label
    // lists may be shorter than ten; a missing label becomes an empty ref that setRow ignores.
    for (std::size_t row = 0; row < kTableRows; ++row) {
        const LabelRef name = row < nameList.size() ? nameList[row] : LabelRef();
        const LabelRef num = row < numList.size() ? numList[row] : LabelRef();
        const LabelRef len = row < lengthList.size() ? lengthList[row] : LabelRef();
        GameObject* snake = row < allSortSnakeList.size() ? allSortSnakeList[row].get() : nullptr;
        if (!snake) {
            setRow(name, "", kOtherRow);
            setRow(num, "", kOtherRow, false);
            setRow(len, "", kOtherRow);
            continue;
        }
        // Compares root objects, not names, so a bot with the player's name is not highlighted.
        const engine::Color c = snake == playerHeadAll->get() ? kPlayerRow : kOtherRow;
        setRow(name, rankRowName(snakeName(*snake)), c);
        setRow(num, "", c, false);
        setRow(len, std::to_string(snakeLength(*snake)), c);
    }
}

int FightManager::lengthAtRank(std::size_t k) const {
    GameObject* s = k < allSortSnakeList.size() ? allSortSnakeList[k].get() : nullptr;
    return s ? snakeLength(*s) : 0;
}
