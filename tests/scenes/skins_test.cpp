/*
 * Checks the prefabs and pictures of each skin against the table of skin looks, then draws the
 * skins at play size, close up and as shop pictures. The fixture loads a scene with the shell
 * services, whose catalogue supplies the heads and segments that layOutSnakes puts together. Tests
 * that draw open the screen first, then load a scene of their own, run a frame and draw. The
 * pictures are saved only when a folder is named, while the checks rest on sprite lookups, pixel
 * counts and the error log.
 */
#include "../engine/render_fixture.hpp"
#include "../shell/services/log_lines.hpp"

#include "engine/core/class_state.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "scenes/shell_services.hpp"
#include "scenes/skins.hpp"
#include "shell/services/skin_config_data.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// SnakesAtPlaySize spells this colour out again as three bytes when it counts pixels, so the two
// must change together.
constexpr engine::Color kField = engine::rgb(0x9ad1a0);

// Members are destroyed in reverse order, so the screen goes before the runtime whose scenes it
// draws.
struct SkinsTest : ::testing::Test {
    engine::Runtime rt;
    testing_support::LogLines log;
    std::unique_ptr<engine::Screen> screen;

    SkinsTest() {
        // Class state outlives a test, so it is cleared before the services are built as well as
        // afterwards.
        engine::ClassStateRegistry::resetAll();
        rt.registerScene("main", [](engine::Scene& s) { scenes::addShellServices(s); });
        rt.loadSceneNow("main");
        rt.frame();
    }
    // This body runs before the members are destroyed, so class state is cleared while the runtime
    // still stands.
    ~SkinsTest() override { engine::ClassStateRegistry::resetAll(); }

    // Nothing is checked for null here, so the scene with the shell services must have been loaded
    // first.
    skinConfigData& catalogue() { return *skinConfigData::instance->get(); }

    void openScreen() {
        engine::ScreenOptions o;
        o.headless = true;
        o.accelerated = true;
        o.orientation = engine::Orientation::Landscape;
        std::string error;
        screen = engine::Screen::create(o, &error);
        ASSERT_TRUE(screen) << error;
        engine::Input::setScreenSize(screen->logicalSize());
    }
    void saveShot(const std::string& name) {
        if (const char* dir = std::getenv("BRACKENLOOP_SHOTS"))
            screen->savePng(std::string(dir) + "/" + name);
    }

    // A snake of each skin as the arena lays it out: the head, then segments at half scale every
    // 0.15 units behind it, in columns `gap` apart.
    void layOutSnakes(engine::Scene& s, float gap, int segments) {
        // Thirteen columns are centred on zero: with a gap of 0.9 they run from -5.4 to 5.4.
        // Another number of skins would need another start.
        float x = -gap * 6;
        for (const scenes::SkinLook& look : scenes::skinLooks()) {
            engine::GameObject* templ = catalogue().getUserPrefab(look.key);
            engine::GameObject& snake = engine::instantiate(*templ->find("headAll"));
            snake.transform().setPosition({x, 1.2f, 0});
            snake.find("name")->getComponent<engine::TextMesh>()->text =
                skinConfigData::getClientDesc(look.key);
            auto list = *catalogue().getBodyPrefabList(look.key);
            for (int i = 1; i <= segments; ++i) {
                // The segment pictures repeat along the body: with three of them, segments 1 to 4
                // take entries 0, 1, 2 and 0.
                engine::GameObject& seg = engine::instantiate(*list[(i - 1) % list.size()].get());
                seg.transform().setPosition({x, 1.2f - 0.15f * static_cast<float>(i), 0});
                seg.transform().setLocalScale(glm::vec3(0.5f));
                // The order falls towards the tail, so each segment lies over the one behind it
                // where they overlap.
                seg.find("bodybg")->getComponent<engine::SpriteRenderer>()->sortingOrder = 10000 - i;
            }
            x += gap;
        }
        engine::GameObject& cam = s.create("Main Camera");
        auto& camera = cam.addComponent<engine::Camera>();
        // This is half the height of the view, so 7 units fill the screen from top to bottom. The
        // pixel sums in SnakesAtPlaySize rely on it.
        camera.orthographicSize = 3.5f;
        camera.background = kField;
        cam.transform().setPosition({0, 0, -10});
    }
};

TEST_F(SkinsTest, EverySkinIsASnakeWithItsArt) {
    for (const scenes::SkinLook& look : scenes::skinLooks()) {
        SCOPED_TRACE(look.key);
        engine::GameObject* templ = catalogue().getUserPrefab(look.key);
        ASSERT_TRUE(templ);
        engine::GameObject* head = templ->find("headAll/head");
        ASSERT_TRUE(head);
        EXPECT_EQ(head->tag(), "Player");
        EXPECT_EQ(head->getComponent<engine::SpriteRenderer>()->sprite, scenes::headSprite(look.key));
        ASSERT_TRUE(templ->find("headAll/name"));
        auto* name = templ->find("headAll/name")->getComponent<engine::TextMesh>();
        ASSERT_TRUE(name);
        // A name is never hidden under a body, a head or the shield.
        EXPECT_GT(name->sortingOrder, head->getComponent<engine::SpriteRenderer>()->sortingOrder);
        auto segments = catalogue().getBodyPrefabList(look.key);
        ASSERT_TRUE(segments);
        // The count must match before the loop below, which indexes the list by the number in the
        // table.
        ASSERT_EQ(static_cast<int>(segments->size()), look.segmentPictures);
        for (int i = 0; i < look.segmentPictures; ++i) {
            engine::GameObject& seg = *(*segments)[i].get();
            EXPECT_EQ(seg.tag(), "body");
            ASSERT_TRUE(seg.find("bodybg"));
            EXPECT_EQ(seg.find("bodybg")->getComponent<engine::SpriteRenderer>()->sprite,
                      scenes::segmentSprite(look.key, i + 1));
        }
    }
    // layOutSnakes and the pixel check in SnakesAtPlaySize both count on thirteen skins.
    EXPECT_EQ(catalogue().skinConfigPrefab.size(), 13u);

    // Every picture is there: heads, segments and shop pictures.
    openScreen();
    // The checks above only compare names; whether a picture exists behind a name is asked of the
    // painter, which needs an open screen.
    for (const scenes::SkinLook& look : scenes::skinLooks()) {
        EXPECT_TRUE(screen->painter().hasSprite(scenes::headSprite(look.key))) << look.key;
        EXPECT_TRUE(screen->painter().hasSprite(scenes::shopPictureSprite(look.key))) << look.key;
        for (int i = 1; i <= look.segmentPictures; ++i)
            EXPECT_TRUE(screen->painter().hasSprite(scenes::segmentSprite(look.key, i))) << look.key;
    }
}

TEST_F(SkinsTest, SnakesAtPlaySize) {
    openScreen();
    rt.registerScene("sheet", [this](engine::Scene& s) { layOutSnakes(s, 0.9f, 14); });
    rt.loadScene("sheet");
    rt.frame();
    screen->draw(rt);
    saveShot("skins_play.png");
    // Each head is drawn over the field, where it should be.
    const rendertest::Shot shot(*screen);
    // About 102.9 pixels to a unit. The first head, at x -5.4 and y 1.2, is looked for at pixel
    // (84, 236); y is subtracted because pixel rows count downwards.
    const float pxPerUnit = 720.0f / 7.0f;
    for (int i = 0; i < 13; ++i) {
        const int cx = static_cast<int>(640 + (static_cast<float>(i) - 6) * 0.9f * pxPerUnit);
        const int cy = static_cast<int>(360 - 1.2f * pxPerUnit);
        // The box reaches 10 pixels each way from the centre, some 400 pixels in all, and over 300
        // of them must differ from the field.
        EXPECT_GT(shot.countUnlike(cx - 10, cy - 10, cx + 10, cy + 10, {0x9a, 0xd1, 0xa0}), 300) << i;
    }
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(SkinsTest, CloseUpsAndShopPictures) {
    openScreen();
    // Heads and segments large enough to judge their drawing.
    rt.registerScene("closeUp", [this](engine::Scene& s) {
        layOutSnakes(s, 0.9f, 6);
        // This must follow layOutSnakes, which creates the camera and sets its size to 3.5.
        s.find("Main Camera")->getComponent<engine::Camera>()->orthographicSize = 1.3f;
    });
    rt.loadScene("closeUp");
    rt.frame();
    for (int part = 0; part < 3; ++part) {
        // At half height 1.3 a 16:9 view is about 4.6 units wide, so steps of 3.6 overlap by about
        // one unit and the three pictures take in all the columns.
        rt.activeScene()->find("Main Camera")->transform().setPosition({-3.6f + 3.6f * part, 0.4f, -10});
        rt.frame();
        screen->draw(rt);
        saveShot("skins_close_" + std::to_string(part + 1) + ".png");
    }

    // The shop pictures as the shop will show them, with their names.
    engine::UiSystem ui(rt);
    ui.setMeasurer(&screen->painter());
    screen->setOverlay([&ui](engine::Painter& p) { ui.draw(p); });
    rt.registerScene("shop", [](engine::Scene& s) {
        engine::GameObject& root = s.create("canvas");
        root.addComponent<engine::RectTransform>();
        root.addComponent<engine::Canvas>();
        int i = 0;
        for (const scenes::SkinLook& look : scenes::skinLooks()) {
            engine::GameObject& cell = engine::createUiObject(look.key, root);
            // Five cells to a row: entry 7 is in column 2 of row 1, at (530, 250). The last row
            // starts at 480 and its names end at 692, inside the 720 rows of the screen.
            const float x = 40.0f + static_cast<float>(i % 5) * 245,
                        y = 20.0f + static_cast<float>(i / 5) * 230;
            cell.getComponent<engine::RectTransform>()
                ->anchor({0, 0})
                .setPivot({0, 0})
                .size({230, 172})
                .at({x, y});
            cell.addComponent<engine::Image>(scenes::shopPictureSprite(look.key)).preserveAspect = true;
            engine::GameObject& name = engine::createUiObject("name", root);
            name.getComponent<engine::RectTransform>()->anchor({0, 0}).setPivot({0, 0}).size({230, 40}).at(
                {x, y + 172});
            name.addComponent<engine::Label>(skinConfigData::getClientDesc(look.key), 30,
                                             engine::rgb(0x24543a));
            ++i;
        }
        engine::GameObject& cam = s.create("Main Camera");
        cam.addComponent<engine::Camera>().background = engine::rgb(0xfff4dc);
    });
    rt.loadScene("shop");
    rt.frame();
    ui.beforeFrame();
    screen->draw(rt);
    saveShot("skins_shop.png");
    // The overlay holds a reference to the local ui, while the screen belongs to the fixture and
    // outlives it, so the overlay is taken off before ui is destroyed.
    screen->setOverlay({});
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
