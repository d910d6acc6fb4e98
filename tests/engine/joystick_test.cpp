#include "ui_fixture.hpp"

#include "engine/input/joystick.hpp"

#include <fmt/format.h>

using namespace engine;
using testing_support::UiFixture;

namespace {

// Writes down every joystick event it hears while it lives.
struct Listener : Behaviour<Listener> {
    std::vector<std::string>* heard = nullptr;
    void onEnable() override {
        auto& ev = Joystick::events();
        ev.moveStart.add(*this, [this](const JoystickEvent& e) { note("start", e); });
        ev.move.add(*this, [this](const JoystickEvent& e) { note("move", e); });
        ev.moveEnd.add(*this, [this](const JoystickEvent& e) { note("end", e); });
    }
    void note(const char* what, const JoystickEvent& e) {
        heard->push_back(fmt::format("{} {} {:.2f} {:.2f}", what, e.joystickName, e.axis.x, e.axis.y));
    }
};

// Outlives the runtime, which lets go of a held joystick as it goes.
struct Heard {
    std::vector<std::string> heard;
};

struct JoystickTest : Heard, UiFixture {
    Joystick* stick = nullptr;
    Button* run = nullptr;
    void SetUp() override {
        GameObject& root = canvas();
        stick = &place(root, "joystickArea", 0, 0, 360, 1280).addComponent<Joystick>();
        run = &button(root, "speedUp", 100, 1000);
        createObject("head").addComponent<Listener>().heard = &heard;
    }
    // The events heard since the last call, with repeated moves counted once.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        for (auto& h : heard)
            if (out.empty() || out.back() != h) out.push_back(h);
        heard.clear();
        return out;
    }
};

TEST_F(JoystickTest, AFingerDownInTheAreaStartsMovesAndEnds) {
    press({200, 500});
    EXPECT_EQ(take(), (std::vector<std::string>{"start joystick 0.00 0.00", "move joystick 0.00 0.00"}));
    move({255, 500});  // half the radius to the right
    move({200, 300});  // far up: held to the rim
    EXPECT_EQ(take(), (std::vector<std::string>{"move joystick 0.50 0.00", "move joystick 0.00 1.00"}));
    frame(3);
    EXPECT_EQ(heard.size(), 3u) << "a held joystick reports every frame";
    heard.clear();
    move({122.22f, 422.22f});  // down-left beyond the rim
    release({122.22f, 422.22f});
    EXPECT_EQ(take(), (std::vector<std::string>{"move joystick -0.71 0.71", "end joystick 0.00 0.00"}));
    frame(3);
    EXPECT_TRUE(heard.empty());
}

TEST_F(JoystickTest, AFingerOnAButtonOverTheAreaIsNotTheJoysticks) {
    auto clicks = counter(*run);
    tap({150, 1050});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(*clicks, 1);
    press({500, 500});  // outside the area
    release({500, 500});
    EXPECT_TRUE(heard.empty());
}

TEST_F(JoystickTest, KeysPushItAsASecondFinger) {
    key("Right", true);
    key("Up", true);
    key("Right", false);
    key("W", true);  // up twice still counts once
    key("Up", false);
    key("W", false);
    EXPECT_EQ(take(), (std::vector<std::string>{"start joystick 0.00 0.00", "move joystick 1.00 0.00",
                                                "move joystick 0.71 0.71", "move joystick 0.00 1.00",
                                                "end joystick 0.00 0.00"}));
    // While the mouse holds the run button, the keys still steer.
    press({150, 1050});
    key("A", true);
    EXPECT_TRUE(run->pressed());
    EXPECT_EQ(take(), (std::vector<std::string>{"start joystick 0.00 0.00", "move joystick -1.00 0.00"}));
}

TEST_F(JoystickTest, SubscriptionsEndByIdByOwnerAndWithTheOwner) {
    int byId = 0;
    const int id = Joystick::events().move.add([&](const JoystickEvent&) { ++byId; });
    press({200, 500});
    Joystick::events().move.remove(id);
    frame();
    EXPECT_EQ(byId, 1);

    // A destroyed listener is never called, though it never said goodbye.
    GameObject* head = rt.findObject("head");
    destroy(*head);
    frame();
    heard.clear();
    frame(2);
    release({200, 500});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Joystick::events().move.count(), 0);
}

}  // namespace
