#include "scenes/main_scene.hpp"

#include "config/common_music_manager.hpp"
#include "config/dialog_controller.hpp"
#include "config/status_line.hpp"
#include "config/toast.hpp"
#include "scenes/common_services.hpp"
#include "scenes/services.hpp"
#include "scenes/shell_services.hpp"
#include "scenes/theme.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace scenes {
namespace {

using namespace engine;

constexpr Color kField = rgb(0x9ad1a0);
constexpr Color kTitle = rgb(0x24543a);

// A snake that winds over the field in physics steps, so its motion shows the blend between them.
class GlidingSnake : public Behaviour<GlidingSnake> {
public:
    std::vector<Ref<GameObject>> segments;
    void fixedUpdate() override {
        clock_ += Time::fixedDeltaTime();
        path_.insert(path_.begin(), pointAt(clock_));
        if (path_.size() > 400) path_.pop_back();
        transform().setPosition(path_.front());
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const std::size_t sample = std::min(path_.size() - 1, (i + 1) * 2);
            if (GameObject* s = segments[i].get()) s->transform().setPosition(path_[sample]);
        }
        const glm::vec3 ahead = pointAt(clock_ + 0.05f) - path_.front();
        transform().setUp(ahead);
    }

private:
    static glm::vec3 pointAt(float t) {
        return {2.2f * std::sin(t * 0.6f), -1.5f + 2.4f * std::sin(t * 0.9f + 0.7f), 0};
    }
    float clock_ = 0;
    std::vector<glm::vec3> path_{pointAt(0)};
};

Label& label(GameObject& parent, std::string name, std::string text, glm::vec2 at, float size) {
    GameObject& o = createUiObject(std::move(name), parent);
    o.getComponent<RectTransform>()->anchor({0.5f, 0}).size({640, size * 1.6f}).at(at);
    return o.addComponent<Label>(std::move(text), size);
}

void buildField(Scene& s) {
    GameObject& cam = s.create("Main Camera");
    Camera& camera = cam.addComponent<Camera>();
    camera.orthographicSize = 6.4f;
    camera.background = kField;
    cam.transform().setPosition({0, 0, -10});

    const glm::vec2 fruit[] = {{-2.4f, 3.1f}, {2.1f, 2.2f}, {-2.5f, -0.6f}, {2.6f, -3.4f}, {0.4f, 0.9f}};
    for (glm::vec2 p : fruit) {
        GameObject& f = s.create("fruit");
        f.addComponent<SpriteRenderer>("fruit/apple", glm::vec2(0.45f));
        f.transform().setPosition({p, 0});
    }

    GameObject& head = s.create("snake");
    auto& snake = head.addComponent<GlidingSnake>();
    auto& headSprite = head.addComponent<SpriteRenderer>("snake/head_red", glm::vec2(0.46f));
    headSprite.sortingOrder = 10000;
    for (int i = 0; i < 14; ++i) {
        GameObject& seg = s.create("segment");
        auto& sprite = seg.addComponent<SpriteRenderer>("snake/segment_red", glm::vec2(0.36f));
        sprite.sortingOrder = 9999 - i;
        snake.segments.emplace_back(seg);
    }
}

void buildMenu(Scene& s) {
    GameObject& root = s.create("MenuCanvas");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>();
    buildBalanceBar(root);

    Label& title = label(root, "title", "Brackenloop", {0, 150}, 84);
    title.style.bold = true;
    title.style.color = kTitle;
    Label& counter = label(root, "counter", "Tap Play to start", {0, 270}, 38);
    counter.style.color = kTitle;

    Button& button = theme::button(root, "tapPlay", "Play", theme::ButtonKind::Go, theme::kLargeButtonSize);
    theme::place(button.gameObject(), {0.5f, 1}, theme::kLargeButtonSize, {0, -220});

    Ref<Label> counterRef(counter);
    auto taps = std::make_shared<int>(0);
    button.onClick.add(button, [counterRef, taps] {
        if (Label* l = counterRef.get()) l->setText("Taps: " + std::to_string(++*taps));
    });
}

// Two buttons that try the common services: a question in a dialog and a notice in a toast.
void buildServiceTries(Scene& s) {
    GameObject* menu = s.find("MenuCanvas");
    if (!menu) return;
    const float apart = theme::kSmallButtonSize.x / 2 + theme::kGap / 2;
    Button& ask =
        theme::button(*menu, "ShowYesNoDialog", "Music?", theme::ButtonKind::Calm, theme::kSmallButtonSize);
    theme::place(ask.gameObject(), {0.5f, 1}, theme::kSmallButtonSize, {-apart, -390});
    Button& notice =
        theme::button(*menu, "ShowMessage", "Hello!", theme::ButtonKind::Go, theme::kSmallButtonSize);
    theme::place(notice.gameObject(), {0.5f, 1}, theme::kSmallButtonSize, {apart, -390});

    ask.onClick.add(ask, [] {
        DialogController* dialogs = DialogController::instance.get().get();
        if (!dialogs) return;
        dialogs->ShowYesNoDialog(
            "Another tune?", "The music changes to a tune picked at random.",
            [] {
                if (CommonMusicManager* music = CommonMusicManager::_instance.get().get())
                    music->changeBgMusic();
                StatusLine::info("A new tune is playing");
            },
            [] { StatusLine::info("Keeping this tune"); });
    });
    notice.onClick.add(notice, [] {
        if (Toast* toast = Toast::instance.get().get()) toast->ShowMessage("Nice to see you!", 2);
    });
}

}  // namespace

void buildMainScene(Scene& scene) {
    buildCommonServices(scene);
    addShellServices(scene);
    buildLastingServices();
    buildField(scene);
    buildMenu(scene);
    buildServiceTries(scene);
    buildSceneServices(scene, true);
}

}  // namespace scenes
