// The length ranking of the live snakes and its top-ten table.
#include "match_fixture.hpp"

#include "config/game_config.hpp"

namespace {

struct FightManagerRanking : arenatest::MatchFixture {
    void SetUp() override { startMatch(); }
};

TEST_F(FightManagerRanking, InsertionKeepsLongestFirstAndPutsTiesBehind) {
    engine::GameObject& a = snake(30, "a");
    engine::GameObject& b = snake(50, "b");
    engine::GameObject& c = snake(30, "c");
    engine::GameObject& d = snake(10, "d");
    engine::GameObject& e = snake(90, "e");
    for (engine::GameObject* s : {&a, &b, &c, &d, &e}) fm->addSnake(*s);
    EXPECT_EQ(rankedLengths(), (std::vector<int>{90, 50, 30, 30, 10}));
    EXPECT_EQ(fm->allSortSnakeList[2].get(), &a) << "the earlier of two equals stays in front";
    EXPECT_EQ(fm->allSortSnakeList[3].get(), &c);

    // Removing a snake draws the table again: d moves up to the fourth row and the fifth is
    // blanked, or the old last row would stay in view.
    fm->removeSnake(b);
    EXPECT_EQ(rankedLengths(), (std::vector<int>{90, 30, 30, 10}));
    EXPECT_EQ(fm->nameList[3]->text(), "d");
    EXPECT_EQ(fm->nameList[4]->text(), "");
    EXPECT_EQ(fm->lengthList[4]->text(), "");
}

TEST_F(FightManagerRanking, AnUpdateMovesASnakeBothWaysAndEqualsNeverSwap) {
    std::vector<engine::GameObject*> s;
    // Added longest first, so that s[k] begins at place k; s keeps this order while the ranking
    // changes.
    for (int len : {80, 60, 40, 20}) {
        s.push_back(&snake(len));
        fm->addSnake(*s.back());
    }
    setLength(*s[3], 70);
    fm->update_snake_rank(*s[3]);
    EXPECT_EQ(rankedLengths(), (std::vector<int>{80, 70, 60, 40}));

    // s[0] falls from 80 to 50, past both 70 and 60, and stops before 40.
    setLength(*s[0], 50);
    fm->update_snake_rank(*s[0]);
    EXPECT_EQ(rankedLengths(), (std::vector<int>{70, 60, 50, 40}));

    // s[2] rises from 40 past the 50 but stops behind s[1], which is also 60.
    setLength(*s[2], 60);
    fm->update_snake_rank(*s[2]);
    EXPECT_EQ(fm->allSortSnakeList[1].get(), s[1]) << "a snake that draws level stays behind";
}

TEST_F(FightManagerRanking, AnUpdateOfASnakeNotListedChangesNothingAndDoesNotRedraw) {
    engine::GameObject& a = snake(40, "a");
    engine::GameObject& b = snake(20, "b");
    fm->addSnake(a);
    fm->addSnake(b);
    // A marker that a redraw would overwrite with the name "a".
    fm->nameList[0]->setText("untouched");
    engine::GameObject& stranger = snake(99, "x");
    fm->update_snake_rank(stranger);
    EXPECT_EQ(fm->nameList[0]->text(), "untouched");
    EXPECT_EQ(rankedLengths(), (std::vector<int>{40, 20}));
}

TEST_F(FightManagerRanking, ThePlayersRowIsYellowAndOthersWhite) {
    engine::GameObject& me = snake(40, "me");
    // The table knows the player's row by this reference, which is set before the snakes are added
    // so that the first drawing already has it.
    FightManager::playerHeadAll = engine::Ref<engine::GameObject>(me);
    fm->addSnake(snake(60, "big"));
    fm->addSnake(me);
    EXPECT_EQ(fm->nameList[1]->text(), "me");
    EXPECT_EQ(fm->lengthList[1]->text(), "40");
    EXPECT_NE(fm->nameList[1]->color(), engine::kWhite);
    EXPECT_EQ(fm->numList[1]->color(), fm->nameList[1]->color());
    EXPECT_EQ(fm->nameList[0]->color(), engine::kWhite);
}

// A name of 21 characters passes whole, one of 22 keeps 20 and gets two dots. The Chinese sign
// takes three bytes in UTF-8, so a cut after 20 bytes would fall inside the seventh sign.
TEST_F(FightManagerRanking, LongNamesAreCutByCharacters) {
    EXPECT_EQ(FightManager::rankRowName(std::string(21, 'a')), std::string(21, 'a'));
    EXPECT_EQ(FightManager::rankRowName(std::string(22, 'a')), std::string(20, 'a') + "..");
    std::string chinese;
    for (int k = 0; k < 22; ++k) chinese += "蛇";
    std::string cut;
    for (int k = 0; k < 20; ++k) cut += "蛇";
    EXPECT_EQ(FightManager::rankRowName(chinese), cut + "..") << "never half a character";
}

}  // namespace
