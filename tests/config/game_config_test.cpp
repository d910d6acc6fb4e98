/*
 * Exercises the static side of GameConfig: the grid of Royale locations, the relive limits a
 * server string can change, a few tuning values, the random draws and the name tables. The grid
 * appears only when a component is added in a loaded scene, so tests that need it go through rt,
 * while the others call the static functions directly. Limits and log lines are reset by hand
 * between table rows, because they outlive one call. The random tests draw thousands of times and
 * then compare what was seen with the range or table it came from.
 */
#include "config/game_config.hpp"

#include "config_fixture.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/device.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace {

struct GameConfigTest : configtest::Fixture {};

// Packs two grid steps into one id the way the configuration does, shifting both by iAddIndex so
// that negative steps stay positive. The log line expected below shows the scale: idOf(6, 0) is
// 106100, that is 1000 * (6 + 100) + (0 + 100).
int idOf(int i, int j) {
    return GameConfig::iMulIndex * (i + GameConfig::iAddIndex) + (j + GameConfig::iAddIndex);
}

TEST_F(GameConfigTest, TheLocationGridIsBuiltOnceWhenTheFirstComponentIsMade) {
    EXPECT_TRUE(GameConfig::arrAllRoyaleLocId->empty());
    rt->registerScene("main", [](engine::Scene& s) {
        // Two components are made in one scene on purpose. If the second one appended its own
        // grid, the list would hold 162 ids and the size check and the distinct count would both
        // fail.
        s.create("config").addComponent<GameConfig>();
        s.create("config again").addComponent<GameConfig>();
    });
    rt->loadSceneNow("main");
    const std::vector<int>& ids = GameConfig::arrAllRoyaleLocId;
    ASSERT_EQ(ids.size(), 81u);
    // 95100 is idOf(-5, 0), not the corner of a square: the grid is round. The points with i * i +
    // j * j <= 25 number exactly 81, and the column i = -5 has just one of them.
    EXPECT_EQ(ids.front(), 95100);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 81u);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));

    struct Case {
        int id;
        glm::vec2 at;
    };
    // One step is 3.5 units, so (-3, 4) lies at (-10.5, 14). That case and the two with a 5 sit on
    // the rim of the circle, where a bound that is too tight would drop them first.
    for (const Case& c : {Case{idOf(0, 0), {0, 0}}, Case{idOf(5, 0), {17.5f, 0}},
                          Case{idOf(0, -5), {0, -17.5f}}, Case{idOf(-3, 4), {-10.5f, 14}}}) {
        EXPECT_EQ(GameConfig::getLocVector(c.id), c.at) << c.id;
    }
    EXPECT_EQ(logged("iLocId"), 0);
    // An id outside the grid gives (0, 0), which is also the right answer for the centre. Only the
    // log line tells the two apart, hence the check above that the valid ids logged nothing.
    EXPECT_EQ(GameConfig::getLocVector(idOf(6, 0)), glm::vec2(0, 0));
    EXPECT_EQ(logged("输入的iLocId错误, iLocId: 106100"), 1);
}

TEST_F(GameConfigTest, GetInstanceMakesABareInstanceWithoutAGrid) {
    // Asking for the instance before any scene exists must still give one object, the same at each
    // call. The grid belongs to the component path, so it stays empty here.
    GameConfig& bare = GameConfig::GetInstance();
    EXPECT_EQ(&GameConfig::GetInstance(), &bare);
    EXPECT_TRUE(GameConfig::arrAllRoyaleLocId->empty());
}

TEST_F(GameConfigTest, ReliveLimitsFromTheServer) {
    // One row is a server text, the limits expected after it by mode, and a piece of the line it
    // must log.
    struct Case {
        const char* text;
        std::map<int, int> limits;
        const char* logLine;
    };
    const std::map<int, int> shipped{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}};
    // A text needs eight fields, one for each mode from 0 to 7. A field of 0 or -1 leaves that
    // mode at its old limit, so "0|7|-1|..." keeps 5 for modes 0 and 2 and sets 7 elsewhere;
    // blanks around a number are ignored. "4||4|4|4|4|4|4" does have eight fields, so it is the
    // empty one that gets it refused, and 99999999999 is refused because it does not fit an int.
    const std::vector<Case> cases = {
        {"3|3|3|3|3|3|3|3",
         {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}},
         "dicMaxReliveCntConfig Set"},
        {"0|7|-1|7|7|7|7|7",
         {{0, 5}, {1, 7}, {2, 5}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}},
         "dicMaxReliveCntConfig Set"},
        {"  2 | 2|2 |2|2|2|2|2 \n",
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}},
         "dicMaxReliveCntConfig Set"},
        {"1|2|3", shipped, "serverInitReliveConfig error: 1|2|3"},
        {"1|2|3|4|5|6|7|8|9", shipped, "serverInitReliveConfig error"},
        // A field that is no whole number spoils the whole string, the fields before it too.
        {"4|4|x|4|4|4|4|4", shipped, "serverInitReliveConfig error"},
        {"4|4|4|4|4|4|4|2.5", shipped, "serverInitReliveConfig error"},
        {"4|4|4|4|4|4|4|99999999999", shipped, "serverInitReliveConfig error"},
        {"4||4|4|4|4|4|4", shipped, "serverInitReliveConfig error"},
    };
    for (const Case& c : cases) {
        // The limits are static and a row that is refused leaves them alone, so without this reset
        // it would be compared with the result of the row before.
        GameConfig::dicMaxReliveCntConfig = shipped;
        lines.clear();
        GameConfig::serverInitReliveConfig(c.text);
        EXPECT_EQ(GameConfig::dicMaxReliveCntConfig.get(), c.limits) << c.text;
        EXPECT_EQ(logged(c.logLine), 1) << c.text;
    }
}

TEST_F(GameConfigTest, ReliveChances) {
    EXPECT_FALSE(GameConfig::haveReliveChance(GameConfig::mergeMode, 0));
    // The second argument is the number of relives already used: with a limit of 5, the fifth is
    // still granted at 4 and nothing more at 5.
    EXPECT_TRUE(GameConfig::haveReliveChance(GameConfig::classicMode, 4));
    EXPECT_FALSE(GameConfig::haveReliveChance(GameConfig::classicMode, 5));
    // The loop runs to 8, one past the modes in the limit table, so a mode without an entry must
    // answer no as well. The same goes for -1 below.
    for (int m = 0; m <= 8; ++m)
        EXPECT_FALSE(GameConfig::haveReliveChance(m, GameConfig::iGiveupReliveCnt)) << m;
    EXPECT_FALSE(GameConfig::haveReliveChance(-1, 0));
}

TEST_F(GameConfigTest, DerivedTuningValues) {
    EXPECT_EQ(GameConfig::runSpeed, 3.0f);
    EXPECT_EQ(GameConfig::playerPveInitBodyLen, 36);
    EXPECT_EQ(GameConfig::fForceMoveDistance, 6.0f);
    EXPECT_EQ(GameConfig::iBodyPathDis, 2);
}

TEST_F(GameConfigTest, RandomPositionsAndBotLengthsStayInTheirRanges) {
    int below50 = 0;
    const int n = 20000;
    std::set<int> seen;
    for (int i = 0; i < n; ++i) {
        const int len = GameConfig::ramdon_comm_enemy_body_len();
        ASSERT_GE(len, 18);
        ASSERT_LE(len, 299);
        // Adds one for each length under 50, to measure the share of short bots.
        below50 += len < 50;
        seen.insert(len);
        const int royale = GameConfig::ramdon_royale_enemy_body_len();
        ASSERT_GE(royale, 18);
        ASSERT_LE(royale, 99);
        const glm::vec2 p = GameConfig::get_random_pos();
        // The margin is about one rounding step of a float near 8, so a position landing on the
        // bound itself is accepted.
        ASSERT_LE(std::abs(p.x), 8.192f + 1e-6f);
        ASSERT_LE(std::abs(p.y), 8.192f + 1e-6f);
    }
    // With 20000 draws the share strays by about 0.0035 (one standard deviation), so 0.02 is wide
    // enough not to fail by chance and still notices a changed weight.
    EXPECT_NEAR(below50 / double(n), 0.45, 0.02);
    // Both ends must be reachable. Some 11000 draws fall on the 250 lengths from 50 to 299, about
    // 44 for each if they are even, so missing 299 by bad luck is practically impossible.
    EXPECT_TRUE(seen.count(18) && seen.count(299));
}

// UTF-8 uses bytes of 0x80 and up for everything beyond ASCII, so one such byte is enough to
// refuse a name. An empty name passes.
bool latin(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
// Every character a CJK ideograph (three bytes from E4 to E9 in UTF-8).
bool chinese(const std::string& s) {
    // An empty name is refused here, unlike in latin(), and a length that is no multiple of three
    // cannot consist of three-byte characters alone.
    if (s.empty() || s.size() % 3) return false;
    for (std::size_t i = 0; i < s.size(); i += 3) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0xE4 || b > 0xE9) return false;
    }
    return true;
}
// Looks at the first character only. E3 leads the block that holds hiragana and katakana and lies
// just below the range chinese() accepts, so no name counts as both.
bool kana(const std::string& s) { return !s.empty() && static_cast<unsigned char>(s[0]) == 0xE3; }
// Counts the names that occur exactly twice; a name occurring three times would not be counted.
int repeated(const std::vector<std::string>& table) {
    std::map<std::string, int> count;
    for (auto& s : table) ++count[s];
    return static_cast<int>(std::count_if(count.begin(), count.end(), [](auto& c) { return c.second == 2; }));
}
// Tells whether part can be got from whole[from, to) by leaving entries out. The position never
// moves back, so order matters, and it steps past each match, so one entry cannot serve two names.
bool inOrderWithin(const std::vector<std::string>& part, const std::vector<std::string>& whole,
                   std::size_t from, std::size_t to) {
    std::size_t at = from;
    for (const std::string& s : part) {
        while (at < to && whole[at] != s) ++at;
        if (at == to) return false;
        ++at;
    }
    return true;
}

TEST_F(GameConfigTest, TheNameTablesHaveTheirSizesScriptsAndOverlaps) {
    const auto& bots = GameConfig::EnemyNameList();
    const auto& english = GameConfig::defaultEnglishUserName();
    const auto& arabic = GameConfig::defaultArabicUserName();
    const auto& zh = GameConfig::defaultChineseUserName();
    // These are ASSERTs because std::equal below reads as many bot names as there are English ones
    // and must not run past the end.
    ASSERT_EQ(bots.size(), 494u);
    ASSERT_EQ(english.size(), 240u);
    ASSERT_EQ(arabic.size(), 120u);
    ASSERT_EQ(zh.size(), 153u);
    EXPECT_TRUE(std::equal(english.begin(), english.end(), bots.begin()));
    EXPECT_TRUE(std::all_of(english.begin(), english.end(), latin));
    EXPECT_EQ(repeated(bots), 5);
    int latinLate = 0, kanaLate = 0, chineseLate = 0;
    // The 254 names after the English block are sorted by script, and 2 + 1 + 251 accounts for
    // each of them.
    for (std::size_t i = 240; i < bots.size(); ++i) {
        latinLate += latin(bots[i]);
        kanaLate += kana(bots[i]);
        chineseLate += chinese(bots[i]);
    }
    EXPECT_EQ(latinLate, 2);
    EXPECT_EQ(kanaLate, 1);
    EXPECT_EQ(chineseLate, 251);

    EXPECT_TRUE(std::all_of(arabic.begin(), arabic.end(), latin));
    // The 120 names must be found in order among the 140 bot names from 10 to 149, so twenty of
    // those are skipped.
    EXPECT_TRUE(inOrderWithin(arabic, bots, 10, 150));
    EXPECT_EQ(repeated(arabic), 0);

    EXPECT_EQ(std::count_if(zh.begin(), zh.end(), latin), 2);
    EXPECT_EQ(std::count_if(zh.begin(), zh.end(), chinese), 151);
    EXPECT_EQ(repeated(zh), 3);
    EXPECT_TRUE(inOrderWithin(zh, bots, 240, bots.size()));
}

TEST_F(GameConfigTest, EveryNameCanBeDrawnFromTheTableOfTheLanguage) {
    struct Case {
        const char* language;
        const std::vector<std::string>* table;
    };
    for (const Case& c :
         {Case{"en", &GameConfig::defaultEnglishUserName()}, Case{"ar", &GameConfig::defaultArabicUserName()},
          Case{"zh", &GameConfig::defaultChineseUserName()}}) {
        engine::Device::setLanguage(c.language);
        std::set<std::string> drawn;
        // The longest table has 240 names, so 6000 draws give each about 25 chances if they are
        // even, and the comparison of sets below can demand the complete table.
        for (int i = 0; i < 6000; ++i) {
            const std::string name = GameConfig::getRandDefaultUserName();
            ASSERT_TRUE(std::find(c.table->begin(), c.table->end(), name) != c.table->end()) << c.language;
            drawn.insert(name);
        }
        // Sets ignore repeats: the Chinese table has 153 entries but 150 different names.
        EXPECT_EQ(drawn, std::set<std::string>(c.table->begin(), c.table->end())) << c.language;
    }
    engine::Device::setLanguage("");
    EXPECT_EQ(GameConfig::isArabicLanguage(), engine::Device::language() == "ar");

    std::set<std::string> bots;
    for (int i = 0; i < 20000; ++i) bots.insert(GameConfig::getRandEnemyName());
    // The 494 entries hold five names twice, which leaves 489 different ones.
    EXPECT_EQ(bots.size(), 489u);
}

}  // namespace
