/*
 * Tests the skin catalogue: prices and names, segment lists, shop pictures, the random choice for
 * bots, and how long the first catalogue lives. Prices, names and rows come from static tables and
 * need no scene. The other tests go through CatalogueTest::load, which registers a scene whose
 * builder fills in the templates, loads it and hands back the catalogue held in the static
 * instance.
 */
#include "log_lines.hpp"

#include "engine/core/class_state.hpp"
#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "shell/services/skin_config_data.hpp"

#include <gtest/gtest.h>

#include <map>

namespace {

// A skin template with segment children of the given numbers.
engine::GameObject& skinTemplate(engine::Scene& s, const std::string& name,
                                 std::initializer_list<int> segments) {
    // The segments become children named by number, so {1, 2, 4} gives bodyItem1, bodyItem2 and
    // bodyItem4, with a gap at 3.
    engine::GameObject& t = s.createTemplate(name);
    s.create("headAll", &t);
    for (int i : segments) s.create("bodyItem" + std::to_string(i), &t);
    return t;
}

// Every catalogue key gets a template with one segment.
void fill(engine::Scene& s, skinConfigData& catalogue) {
    // Walking the catalogue's own rows keeps this complete when a skin is added, as long as
    // templateField knows the new key.
    for (auto& [key, item] : skinConfigData::skinClientConfig().rows()) {
        *catalogue.templateField(key) = engine::Ref<engine::GameObject>(skinTemplate(s, "skin_" + key, {1}));
    }
}

// Class state is reset on both sides of a test, so that the static instance of one test is not met
// by the next.
struct CatalogueTest : ::testing::Test {
    engine::Runtime rt;
    testing_support::LogLines log;
    CatalogueTest() { engine::ClassStateRegistry::resetAll(); }
    ~CatalogueTest() override { engine::ClassStateRegistry::resetAll(); }

    skinConfigData& load(std::function<void(engine::Scene&, skinConfigData&)> build) {
        // The builder is captured by value because the scene can be loaded again long after load
        // has returned.
        rt.registerScene("first", [build](engine::Scene& s) {
            build(s, s.create("skinConfigData").addComponent<skinConfigData>());
        });
        // This scene holds no catalogue, which lets a test see what survives a change of scene.
        rt.registerScene("fight", [](engine::Scene& s) { s.create("camera"); });
        rt.loadSceneNow("first");
        return *skinConfigData::instance->get();
    }
};

TEST_F(CatalogueTest, PricesAndNames) {
    struct Case {
        const char* key;
        int price;
        const char* name;
    };
    // Keys are matched exactly, including case. An unknown key, the empty one or "Red" costs 10000
    // and has an empty name.
    const Case cases[] = {
        {"red", 10, "Red"},
        {"blue", 10, "Yellow"},
        {"mengMianCiKe", 30, "Soldier"},
        {"changE", 500, "Lover"},
        {"xiBanYaLaoHu", 100, "Tiger"},
        {"jueDiJingLong", 300, "King"},
        {"purple", 10000, ""},
        {"", 10000, ""},
        {"Red", 10000, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(skinConfigData::getClientPrice(c.key), c.price) << c.key;
        EXPECT_EQ(skinConfigData::getClientDesc(c.key), c.name) << c.key;
    }
    std::vector<std::string> order;
    for (auto& [key, item] : skinConfigData::skinClientConfig().rows()) order.push_back(key);
    // Compared as a list, so the order of the rows is checked as well as their keys.
    EXPECT_EQ(order, (std::vector<std::string>{"red", "green", "blue", "zhongGuoXin", "caoMao",
                                               "huangShuLang", "mengMianCiKe", "jueDiJingLong", "meiYingLong",
                                               "kongTianShi", "changE", "baXiGouGou", "xiBanYaLaoHu"}));
}

TEST_F(CatalogueTest, SegmentsAreNumberedChildrenUpToTheFirstGap) {
    // Red stops at the missing 3 and has two segments. Green has twelve children but the list ends
    // at ten. Blue has none, and changE, which starts at 2, also counts none because the search
    // begins at 1.
    skinConfigData& c = load([](engine::Scene& s, skinConfigData& cat) {
        cat.redSkinPrefab = skinTemplate(s, "skin_red", {1, 2, 4});
        cat.greenSkinPrefab = skinTemplate(s, "skin_green", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        cat.blueSkinPrefab = skinTemplate(s, "skin_blue", {});
        cat.changESkinPrefab = skinTemplate(s, "skin_changE", {2, 3});
    });
    struct Case {
        const char* key;
        int segments;
    };
    for (Case k : {Case{"red", 2}, Case{"green", 10}, Case{"blue", 0}, Case{"changE", 0}}) {
        auto list = c.getBodyPrefabList(k.key);
        // A skin with a template but no segments still has a list, an empty one. A null list means
        // that there is no template or no such skin.
        ASSERT_TRUE(list) << k.key;
        ASSERT_EQ(static_cast<int>(list->size()), k.segments) << k.key;
        for (int i = 0; i < k.segments; ++i)
            EXPECT_EQ((*list)[i]->name(), "bodyItem" + std::to_string(i + 1));
        ASSERT_TRUE(c.getUserPrefab(k.key));
        EXPECT_TRUE(c.getUserPrefab(k.key)->find("headAll"));
    }
    // A skin without template: logged, no template and no segment list, still priced and named.
    EXPECT_TRUE(log.has("name: xiBanYaLaoHu is null"));
    EXPECT_FALSE(c.getUserPrefab("xiBanYaLaoHu"));
    EXPECT_FALSE(c.getBodyPrefabList("xiBanYaLaoHu"));
    EXPECT_FALSE(c.getBodyPrefabList("purple"));
    EXPECT_EQ(skinConfigData::getClientPrice("xiBanYaLaoHu"), 100);
}

TEST_F(CatalogueTest, ShopPictures) {
    skinConfigData& c = load([](engine::Scene&, skinConfigData&) {});
    engine::GameObject& first = rt.activeScene()->create("picture");
    engine::GameObject& second = rt.activeScene()->create("picture");
    c.addShopPic("red", &first);
    c.addShopPic("red", &second);
    c.addShopPic("green", nullptr);
    // The second picture under a key replaces the first, while a null picture is logged and leaves
    // the key without one.
    EXPECT_EQ(c.getSkinShopPic("red"), &second);
    EXPECT_FALSE(c.getSkinShopPic("green"));
    EXPECT_TRUE(log.has("green is shopic nil"));
}

TEST_F(CatalogueTest, RandomSkinsForBots) {
    skinConfigData& cat = load([](engine::Scene& s, skinConfigData& c) { fill(s, c); });
    // A catalogue that was given no templates has nothing to give.
    auto& bare = rt.activeScene()->create("bare").addComponent<skinConfigData>();
    // The empty string means that there was nothing to choose from, so a caller has to be ready
    // for it.
    EXPECT_EQ(bare.getRandomSkin(), "");

    // The fixed seed makes the draws repeatable, so the tolerance below cannot fail by chance from
    // run to run.
    engine::Random::seed(7);
    constexpr int kDraws = 130000;
    std::map<std::string, int> seen;
    for (int i = 0; i < kDraws; ++i) ++seen[cat.getRandomSkin()];
    EXPECT_EQ(seen.size(), 13u);
    for (auto& [key, n] : seen) {
        // Shares in percent: 29 is spread over all 13 skins, 51 over three common ones and 20 over
        // three others. Red comes to 2.23 + 17 = 19.23, mengMianCiKe to 2.23 + 6.67 = 8.90 and
        // changE to 2.23, and the 13 shares add up to 100.
        double expected = 29.0 / 13;
        if (key == "red" || key == "green" || key == "blue") expected += 51.0 / 3;
        if (key == "mengMianCiKe" || key == "zhongGuoXin" || key == "huangShuLang") expected += 20.0 / 3;
        // The tolerance is in percentage points: 0.35 of 130000 draws is 455 draws either way.
        EXPECT_NEAR(100.0 * n / kDraws, expected, 0.35) << key;
    }
}

TEST_F(CatalogueTest, TheFirstCatalogueAndItsTemplatesLastTheRun) {
    skinConfigData& first = load([](engine::Scene& s, skinConfigData& cat) { fill(s, cat); });
    engine::GameObject* red = first.getUserPrefab("red");
    ASSERT_TRUE(red);

    // Loading the first scene again makes a second catalogue, which fills its own tables.
    rt.loadScene("first");
    rt.frame();
    EXPECT_EQ(skinConfigData::instance->get(), &first);
    EXPECT_EQ(first.getUserPrefab("red"), red);
    // Found by name in the active scene, since the static instance still leads to the first
    // catalogue.
    auto* second = rt.activeScene()->find("skinConfigData")->getComponent<skinConfigData>();
    ASSERT_NE(second, &first);
    EXPECT_EQ(second->skinConfigPrefab.size(), 13u);
    EXPECT_NE(second->getUserPrefab("red"), red);

    // Another scene: the first catalogue's templates are still there to be copied.
    rt.loadScene("fight");
    rt.frame();
    ASSERT_EQ(first.getUserPrefab("red"), red);
    // A copy made from a template is an ordinary object and belongs to the scene active now, not
    // to the one in which the template was made.
    engine::GameObject& snake = engine::instantiate(*red->find("headAll"));
    EXPECT_FALSE(snake.isTemplate());
    EXPECT_EQ(&snake.scene(), rt.activeScene());
    EXPECT_EQ(first.getBodyPrefabList("red")->size(), 1u);
}

}  // namespace
