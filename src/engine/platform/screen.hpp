// The screen the game is shown on: a resizable window that keeps the logical screen's shape with
// bars beside it and draws at the display's real pixel size, or, headless, a software surface of
// the logical size that tests and the test driver draw into and save as PNG. The app and the test
// driver both go through this class, so what they draw is the same.
#pragma once

#include "engine/render/painter.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;
class Renderer;

enum class Orientation { Portrait, Landscape };

// The logical screen's pixels as 0xAARRGGBB, row by row from the top left.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0
                                                           : argb[static_cast<std::size_t>(y) * width + x];
    }
};

// 720x1280 or 1280x720.
glm::vec2 logicalSizeOf(Orientation o);

struct ScreenOptions {
    bool headless = false;
    // Headless through SDL's offscreen video driver and its GL renderer (Mesa's software GL on this
    // kind of machine): many times quicker than the software surface. Falls back to the surface
    // when the driver cannot be had.
    bool accelerated = false;
    Orientation orientation = Orientation::Landscape;
    std::string title = "Brackenloop";
    std::filesystem::path spriteDir;  // empty: the sprites of the asset folder
};

class Screen {
public:
    // Null with one line in `error` when it cannot be had (no display, for a window).
    static std::unique_ptr<Screen> create(const ScreenOptions& options, std::string* error);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool headless() const;
    void setOrientation(Orientation o);
    Orientation orientation() const;
    glm::vec2 logicalSize() const;

    // Window events into Input and the runtime: pointer, touch and keys in logical pixels; close,
    // SIGINT and SIGTERM ask the runtime to quit; minimising pauses the application.
    void pumpEvents(Runtime& rt);
    // The world through every camera, then the overlay above it all, then onto the screen.
    void draw(Runtime& rt);
    // The interface registers what it draws over every scene.
    void setOverlay(std::function<void(Painter&)> overlay);
    // The last drawn frame as a PNG of the logical screen. A window saves at its next draw.
    bool savePng(const std::filesystem::path& path);
    // The last drawn frame, headless; a window's output cannot be read once it is shown.
    Pixels readPixels();
    // One pixel of it as 0xAARRGGBB; reading it also waits until the frame is finished.
    std::uint32_t pixel(int x, int y);

    // The app's loop: one runtime frame per 1/60 s of real time, catching up a few after a
    // stall, one draw after them, sleeping between; on quit, the runtime's applicationQuit.
    void run(Runtime& rt);

    Painter& painter();
    Renderer& renderer();
    // What the world cameras drew in the last frame, after culling.
    int worldItemsDrawn() const;

    // Makes SIGINT and SIGTERM ask for a quit instead of killing the process.
    static void catchSignals();

private:
    struct Impl;
    explicit Screen(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
