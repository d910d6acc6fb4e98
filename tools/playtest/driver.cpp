/*
 * Turns one line of text into input, frames or a query against the running game and packs the
 * outcome into a JSON object. Driver::answer calls run, which splits off the command word, sets
 * the input and then steps the game with frame(), so the answer is built after the game has run on
 * that input. A command that cannot run throws Failure, and run's catch makes it an answer with ok
 * false. Messages logged as errors are gathered on the side by a listener and come out with the
 * state command. After quit(), every command is refused.
 */
#include "driver.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/tintable.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace playtest {
namespace {

using engine::Input;

// A command that cannot run: its text becomes the answer's error.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Line breaks go only from the back, so a line ending in "\r\n" reads like one without. The result
// is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// The first word and the rest of the line.
std::pair<std::string_view, std::string_view> split(std::string_view s) {
    // Trimming first keeps leading blanks from giving an empty word: "  tap  Play now " splits
    // into "tap" and "Play now". The blanks inside the rest stay, so names and texts may hold
    // spaces.
    s = trim(s);
    const auto sp = s.find_first_of(" \t");
    if (sp == std::string_view::npos) return {s, {}};
    return {s.substr(0, sp), trim(s.substr(sp + 1))};
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    // Ends because a trimmed, non-empty text always yields a word of at least one character, so s
    // shrinks on each pass.
    while (!(s = trim(s)).empty()) {
        auto [w, rest] = split(s);
        out.push_back(w);
        s = rest;
    }
    return out;
}

double number(std::string_view s, const char* what) {
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses trailing characters such as "1.5x", and isfinite refuses "inf" and
    // "nan", which from_chars reads as valid numbers.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        throw Failure(fmt::format("{} must be a number, not \"{}\"", what, s));
    return v;
}

// Four decimals: enough to place and tell apart, and free of float noise in the answers.
double tidy(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }
Json vec(glm::vec2 v) { return Json::array({tidy(v.x), tidy(v.y)}); }
Json vec(glm::vec3 v) { return Json::array({tidy(v.x), tidy(v.y), tidy(v.z)}); }
Json vec(glm::vec4 v) { return Json::array({tidy(v.x), tidy(v.y), tidy(v.z), tidy(v.w)}); }

}  // namespace

// Shared between the driver and its log listener; the mutex guards lines while one appends and the
// other copies.
struct Driver::ErrorLog {
    std::mutex mutex;
    std::vector<std::string> lines;
};

Driver::Driver(engine::Runtime& runtime, engine::UiSystem& ui, Hooks hooks, Options options)
    : runtime_(runtime),
      ui_(ui),
      hooks_(std::move(hooks)),
      options_(options),
      errors_(std::make_shared<ErrorLog>()) {
    // The listener holds only a weak reference and not the driver itself, so a call that outlives
    // the driver finds no log and does nothing.
    std::weak_ptr<ErrorLog> log = errors_;
    listener_ = engine::Log::addListener([log](const engine::LogEntry& e) {
        if (e.kind == engine::LogKind::Log || e.kind == engine::LogKind::Warning) return;
        if (auto l = log.lock()) {
            std::lock_guard lock(l->mutex);
            l->lines.push_back(e.message);
        }
    });
    if (options_.clock) {
        // The wall clock starts where asked and moves with the frames, not with the real clock.
        const auto start = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<double>(*options_.clock)));
        // Game time is measured from this reading. With a clock of 1000 and a realTime of 5 here,
        // a later realTime of 7.5 gives 1002.5.
        const double base = runtime_.realTime();
        engine::Runtime* rt = &runtime_;
        engine::WallClock::setSource([start, base, rt] {
            // The source is installed globally and may be asked when no runtime exists; rt is then
            // left alone and the clock reads its start value.
            const double since = engine::Runtime::exists() ? rt->realTime() - base : 0;
            return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                               std::chrono::duration<double>(since));
        });
    }
}

Driver::~Driver() {
    engine::Log::removeListener(listener_);
    // Cleared only when the constructor set it, so a source installed by someone else stays in
    // place.
    if (options_.clock) engine::WallClock::setSource({});
}

std::vector<std::string> Driver::errors() const {
    // Copies under the lock, so the caller can walk the result freely. The log is never emptied:
    // each state answer repeats the errors since the driver was made.
    std::lock_guard lock(errors_->mutex);
    return errors_->lines;
}

void Driver::frame() {
    if (hooks_.beforeFrame) hooks_.beforeFrame();
    runtime_.frame();
    if (hooks_.afterFrame) hooks_.afterFrame();
    // Comes after the runtime's frame and the hook, so both still see the input as the command
    // left it.
    Input::endFrame();
    if (options_.realtime) {
        using clock = std::chrono::steady_clock;
        const double now = std::chrono::duration<double>(clock::now().time_since_epoch()).count();
        if (nextFrameAt_ == 0 || now - nextFrameAt_ > 0.25)
            nextFrameAt_ = now;  // no catching up after a stall
        // Adds to the planned time, not to the present one, so delays do not pile up: a frame that
        // runs 3 ms late is followed by a sleep 3 ms shorter.
        nextFrameAt_ += engine::Time::kFrame;
        std::this_thread::sleep_until(clock::time_point(
            std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(nextFrameAt_))));
    }
    // A quit asked for by the game itself ends the session here, which also stops a wait command
    // between two of its frames.
    if (runtime_.quitRequested() && !finished_) quit();
}

void Driver::quit() {
    if (finished_) return;
    // Set before the runtime is told, so a repeated or nested call returns at once and the game is
    // shut down a single time.
    finished_ = true;
    runtime_.quit();
    runtime_.applicationQuit();
}

glm::vec2 Driver::screenPoint(std::string_view x, std::string_view y) const {
    const double fx = number(x, "x"), fy = number(y, "y");
    // Both edges are allowed. On an 800 by 600 screen, "0.5 0.25" becomes the point (400, 150).
    if (fx < 0 || fx > 1 || fy < 0 || fy > 1) throw Failure("x and y are fractions of the screen, 0 to 1");
    const glm::vec2 size = Input::screenSize();
    return {static_cast<float>(fx) * size.x, static_cast<float>(fy) * size.y};
}

std::optional<Json> Driver::run(std::string_view line) {
    auto [command, rest] = split(line);
    if (command.empty()) return std::nullopt;
    Json answer = Json::object();
    answer["ok"] = true;
    try {
        // Thrown inside the try block, so a command after the end still gets a proper answer.
        if (finished_) throw Failure("the game has quit");
        const std::vector<std::string_view> args = words(rest);
        auto want = [&](std::size_t n, const char* usage) {
            if (args.size() != n) throw Failure(fmt::format("usage: {}", usage));
        };
        if (command == "wait") {
            want(1, "wait SECONDS");
            const double seconds = number(args[0], "SECONDS");
            if (seconds < 0 || seconds > 3600) throw Failure("SECONDS must be between 0 and 3600");
            // Rounds to whole frames, so a wait shorter than half a frame runs none. If the game
            // quits midway the loop stops early and the answer is still ok.
            const long n = std::lround(seconds / engine::Time::kFrame);
            for (long i = 0; i < n && !finished_; ++i) frame();
        } else if (command == "tap") {
            if (rest.empty()) throw Failure("usage: tap NAME");
            const std::string name(rest);
            // A tap ends with its own release, which would cut short a press that an earlier
            // command is holding.
            if (Input::pointerHeld()) throw Failure("the pointer is down; release it first");
            const engine::ControlStatus st = ui_.controlStatus(name);
            if (!st.tappable()) throw Failure(fmt::format("\"{}\" {}", name, st.reason));
            Input::pointerDown(st.centre);
            // The press and the release each get a frame, so the game sees them one after the
            // other. The release uses the centre found before the press, even if the control has
            // moved since.
            frame();
            Input::pointerUp(st.centre);
            frame();
        } else if (command == "press" || command == "move") {
            want(2, command == "press" ? "press X Y" : "move X Y");
            const glm::vec2 p = screenPoint(args[0], args[1]);
            if (command == "press")
                Input::pointerDown(p);
            else
                Input::pointerMove(p);
            frame();
        } else if (command == "release") {
            want(0, "release");
            if (!Input::pointerHeld()) throw Failure("the pointer is not down");
            // Lets go where the pointer last was, so a drag is press, any number of moves, then
            // release.
            Input::pointerUp(Input::pointerPosition());
            frame();
        } else if (command == "key") {
            want(2, "key NAME down|up");
            const std::string key(args[0]);
            if (args[1] == "down")
                Input::keyDown(key);
            else if (args[1] == "up")
                Input::keyUp(key);
            else
                throw Failure("usage: key NAME down|up");
            frame();
        } else if (command == "type") {
            if (rest.empty()) throw Failure("usage: type TEXT");
            if (!ui_.focusedField()) throw Failure("no text field has the focus; tap one first");
            Input::textInput(std::string(rest));
            frame();
        } else if (command == "state") {
            want(0, "state");
            const Json s = state();
            // Copied key by key, so the state's fields stand beside ok in the same object.
            for (auto& [k, v] : s.items()) answer[k] = v;
        } else if (command == "objects") {
            if (rest.empty()) throw Failure("usage: objects NAME");
            answer["objects"] = objects(std::string(rest));
        } else if (command == "shot") {
            if (rest.empty()) throw Failure("usage: shot FILE");
            if (!hooks_.shot) throw Failure("this build cannot draw shots");
            // No frame is run here: game time stands still for a shot.
            if (std::string err = hooks_.shot(std::string(rest)); !err.empty()) throw Failure(err);
        } else if (command == "notice" || command == "toast") {
            if (rest.empty()) throw Failure(fmt::format("usage: {} TEXT", command));
            const auto& hook = command == "notice" ? hooks_.notice : hooks_.toast;
            if (!hook) throw Failure(fmt::format("this build shows no {}", command));
            hook(std::string(rest));
            frame();
        } else if (command == "quit") {
            want(0, "quit");
            quit();
        } else {
            throw Failure(fmt::format("unknown command \"{}\"", command));
        }
    } catch (const std::exception& e) {
        // Starts afresh so that no field filled in before the failure remains. Frames already run
        // are not undone.
        answer = Json::object();
        answer["ok"] = false;
        answer["error"] = e.what();
    }
    return answer;
}

std::optional<std::string> Driver::answer(std::string_view line) {
    std::optional<Json> a = run(line);
    if (!a) return std::nullopt;
    // Without an indent the JSON stays on one line. Bytes that are not valid UTF-8 are replaced;
    // by default dump would throw, and here, outside run's try block, that would reach the caller.
    return a->dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Driver::state() {
    Json s = Json::object();
    std::string scene;
    // The hook wins over the runtime's own name; with neither a hook nor an active scene the name
    // is empty.
    if (hooks_.sceneName)
        scene = hooks_.sceneName();
    else if (const engine::Scene* active = runtime_.activeScene())
        scene = active->name();
    s["scene"] = scene;
    s["time"] = std::round(runtime_.frameTime() * 1e6) / 1e6;
    const glm::vec2 size = Input::screenSize();
    s["width"] = static_cast<int>(size.x);
    s["height"] = static_cast<int>(size.y);
    std::vector<std::string> texts = ui_.shownTexts();
    if (hooks_.worldTexts)
        for (std::string& t : hooks_.worldTexts()) texts.push_back(std::move(t));
    s["texts"] = texts;
    s["buttons"] = ui_.tappableControls();
    s["errors"] = errors();
    return s;
}

std::vector<ObjectInfo> Driver::describe(const std::string& name) {
    std::vector<engine::GameObject*> found;
    // Matches by tag or layer, not by the object's name. The active scene may be null and is then
    // skipped.
    for (engine::Scene* sc : {&runtime_.persistentScene(), runtime_.activeScene()}) {
        if (!sc) continue;
        for (auto& o : sc->objects())
            if (!o->isTemplate() && !o->destroying() && o->activeInHierarchy() &&
                (o->tag() == name || o->layer() == name))
                found.push_back(o.get());
    }
    // Merges the finds of both scenes into one sequence by order(), so they are not grouped by
    // scene.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->order() < b->order(); });

    std::vector<ObjectInfo> out;
    for (engine::GameObject* o : found) {
        ObjectInfo info;
        info.name = o->name();
        info.position = o->transform().position();
        info.up = glm::vec2(o->transform().up());
        // An interface object reports the centre of its rectangle; others need the hook, and
        // without it screen stays empty.
        if (auto* rt = o->getComponent<engine::RectTransform>())
            info.screen = rt->screenRect().center();
        else if (hooks_.worldToScreen)
            info.screen = hooks_.worldToScreen(info.position);
        // The colour and text of the object or its first child that has one.
        std::function<void(const engine::GameObject&)> look = [&](const engine::GameObject& g) {
            // Goes depth first and skips inactive branches whole. Colour and text are filled
            // separately, so a tinted panel with a label child gives its own colour and the
            // child's text.
            if (!g.activeSelf()) return;
            for (auto& c : g.components()) {
                if (c->destroying()) continue;
                if (!info.color)
                    if (auto* t = dynamic_cast<const engine::Tintable*>(c.get())) info.color = t->color();
                if (!info.text) {
                    if (auto* l = dynamic_cast<const engine::Label*>(c.get()))
                        info.text = l->text();
                    else if (auto* f = dynamic_cast<const engine::InputField*>(c.get()))
                        info.text = f->text();
                }
            }
            // Asked only after the object's own components, so a label or input field on it takes
            // precedence.
            if (!info.text && hooks_.textOf) info.text = hooks_.textOf(g);
            for (const engine::GameObject* child : g.children())
                if (!info.color || !info.text) look(*child);
        };
        look(*o);
        out.push_back(std::move(info));
    }
    return out;
}

Json Driver::objects(const std::string& name) {
    const std::vector<ObjectInfo> infos = hooks_.objects ? hooks_.objects(name) : describe(name);
    Json list = Json::array();
    for (const ObjectInfo& i : infos) {
        Json o = Json::object();
        o["name"] = i.name;
        o["position"] = vec(i.position);
        o["up"] = vec(i.up);
        // The screen key is always there, null when the place is unknown, while color and text are
        // left out when missing.
        o["screen"] = i.screen ? vec(*i.screen) : Json(nullptr);
        if (i.color) o["color"] = vec(*i.color);
        if (i.text) o["text"] = *i.text;
        list.push_back(std::move(o));
    }
    return list;
}

}  // namespace playtest
