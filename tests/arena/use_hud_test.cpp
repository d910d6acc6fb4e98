// Damage numbers over the player's snake: they rise over it in red for a second, and a scene
// without the floating-text layer simply has none.
#include "../engine/ui_fixture.hpp"

#include "arena/view/use_hud.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/floating_text.hpp"

namespace {

// Builds a scene with a camera, a snake, a number template and, on request, the text layer, then
// reads damage numbers back as label strings. Each test calls build first, which ends with one
// frame so that the component has run. After that the tests look it up through hud(), because
// without the layer it is gone from the snake.
struct DamageText : testing_support::UiFixture {
    engine::GameObject* snake = nullptr;
    engine::GameObject* prefab = nullptr;

    void build(bool withLayer) {
        engine::GameObject& cam = engine::createObject("Main Camera");
        // This is half the visible height, so the camera shows 7 units from bottom to top; the
        // expected x of the text follows from it.
        cam.addComponent<engine::Camera>().orthographicSize = 3.5f;
        cam.transform().setPosition({0, 0, -100});
        if (withLayer) {
            engine::GameObject& layer = canvas();
            layer.setName(UseHUD::kLayerName);
        }
        prefab = &rt.activeScene()->createTemplate("poisonSubHpHudText");
        prefab->addComponent<engine::RectTransform>();
        snake = &engine::createObject("headAll");
        // One unit off centre, so text left at the middle, x = 360, would fail: 360 + 1280 / 7 is
        // about 542.9.
        snake->transform().setPosition({1, 0, 0});
        UseHUD& hud = engine::createObject("poisonSubHpHudText", snake).addComponent<UseHUD>();
        hud.m_target = snake;
        hud.m_hudTextPrefab = prefab;
        rt.frame();
    }
    UseHUD* hud() { return snake->getComponentInChildren<UseHUD>(); }
    // Gives an empty list when the component or its text holder is gone, as well as when no number
    // is showing.
    std::vector<std::string> floating() {
        std::vector<std::string> out;
        if (UseHUD* h = hud())
            if (engine::GameObject* holder = h->m_hudText.get())
                for (engine::Label* l : holder->getComponentsInChildren<engine::Label>())
                    out.push_back(l->text());
        return out;
    }
};

TEST_F(DamageText, ShowsRedNumbersOverTheSnakeForASecond) {
    build(true);
    ASSERT_NE(hud(), nullptr);
    engine::GameObject* holder = hud()->m_hudText.get();
    ASSERT_NE(holder, nullptr);
    // Over the snake: one unit right of the centre of a 720-wide screen showing 7 units high.
    EXPECT_NEAR(holder->getComponent<engine::RectTransform>()->anchoredPosition().x, 360 + 1280 / 7.0f, 1.0f);
    hud()->showSubHP(7);
    rt.frame();
    EXPECT_EQ(floating(), std::vector<std::string>{"-7"});
    const engine::Label* label = holder->getComponentInChildren<engine::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->style.color.r, 0.9f);
    EXPECT_LT(label->style.color.g, 0.4f);
    // At 60 frames a second, 66 frames are 1.1 s, just past a number's one second.
    for (int i = 0; i < 66; ++i) rt.frame();
    EXPECT_TRUE(floating().empty());
}

TEST_F(DamageText, WithoutTheLayerThereIsNoDamageText) {
    build(false);
    rt.frame();
    EXPECT_EQ(hud(), nullptr);
}

}  // namespace
