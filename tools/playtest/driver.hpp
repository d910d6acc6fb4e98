// The test driver: runs one command line at a time against a live game and answers each with one
// JSON object. It drives the game only through its input and its frame, as a player would, and
// knows nothing of the game itself: the app fills in the hooks for what only it can do (drawing a
// shot, the world's texts, where a world point is on screen, the scene's name).
#pragma once

#include "engine/core/color.hpp"

#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
class UiSystem;
}  // namespace engine

namespace playtest {

using Json = nlohmann::ordered_json;

struct ObjectInfo {
    std::string name;
    glm::vec3 position{0};
    glm::vec2 up{0, 1};
    std::optional<glm::vec2> screen;
    std::optional<engine::Color> color;
    std::optional<std::string> text;
};

struct Hooks {
    // Draws the frame into a PNG file; returns an error text, or an empty one when it worked.
    std::function<std::string(const std::string& file)> shot;
    // Texts shown in the world (names over snakes, numbers on blocks), beside the interface's own.
    std::function<std::vector<std::string>()> worldTexts;
    // Where a world point shows on screen, when a camera shows it.
    std::function<std::optional<glm::vec2>(const glm::vec3& world)> worldToScreen;
    // The text an object shows in the world, for what the engine's interface does not know.
    std::function<std::optional<std::string>(const engine::GameObject& object)> textOf;
    // Replaces the driver's own description of the objects of a tag or layer.
    std::function<std::vector<ObjectInfo>(const std::string& tagOrLayer)> objects;
    // The scene's name, when the app calls it something else than the runtime does.
    std::function<std::string()> sceneName;
    // Puts a text on the game's status line, or queues it as a two-second toast, as the game's own
    // notices do.
    std::function<void(const std::string& text)> notice;
    std::function<void(const std::string& text)> toast;
    // Around every frame, for the platform's own work.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
};

struct Options {
    bool realtime = false;        // pace frames by the real clock
    std::optional<double> clock;  // start the wall clock here (seconds since 1970), moved with game time
};

class Driver {
public:
    Driver(engine::Runtime& runtime, engine::UiSystem& ui, Hooks hooks = {}, Options options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs one command. Blank lines give no answer (an empty optional).
    std::optional<Json> run(std::string_view line);
    // The same, as the line written on standard output.
    std::optional<std::string> answer(std::string_view line);

    // Quit was asked, by the command or by the game itself.
    bool finished() const { return finished_; }
    // Leaves as closing the window does; for the end of input too.
    void quit();

    // One frame with the input as it stands.
    void frame();
    std::vector<std::string> errors() const;

private:
    struct ErrorLog;
    Json state();
    Json objects(const std::string& name);
    std::vector<ObjectInfo> describe(const std::string& name);
    glm::vec2 screenPoint(std::string_view x, std::string_view y) const;

    engine::Runtime& runtime_;
    engine::UiSystem& ui_;
    Hooks hooks_;
    Options options_;
    std::shared_ptr<ErrorLog> errors_;
    int listener_ = 0;
    bool finished_ = false;
    double nextFrameAt_ = 0;
};

}  // namespace playtest
