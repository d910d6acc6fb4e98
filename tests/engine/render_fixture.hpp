// A headless screen over a folder of flat test sprites, and a way to read its pixels back.
#pragma once

#include "engine/core/log.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace rendertest {

// Square sprites of one flat colour each, so a pixel tells which one is on top.
inline std::filesystem::path spriteFolder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("bl-render-sprites-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d / "flat");
        for (auto [name, hex] : {std::pair{"red", "#ff0000"}, {"blue", "#0000ff"}, {"green", "#00ff00"}}) {
            std::ofstream(d / "flat" / (std::string(name) + ".svg"))
                << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
                << "<rect width=\"32\" height=\"32\" fill=\"" << hex << "\"/></svg>";
        }
        return d;
    }();
    return dir;
}

struct Rgb {
    int r, g, b;
};

// Pixels of the last frame.
class Shot {
public:
    explicit Shot(engine::Screen& screen) : pixels_(screen.readPixels()) {}
    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }
    Rgb at(int x, int y) const {
        if (x < 0 || y < 0 || x >= pixels_.width || y >= pixels_.height) return {-1, -1, -1};
        const std::uint32_t p = pixels_.at(x, y);
        return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                static_cast<int>(p & 0xff)};
    }
    // Pixels in a rectangle that differ from the colour by more than a little.
    int countUnlike(int x0, int y0, int x1, int y1, Rgb c) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb p = at(x, y);
                if (std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) > 24) ++n;
            }
        return n;
    }

private:
    engine::Pixels pixels_;
};

// Error lines logged while it lives.
struct ErrorLog {
    std::vector<std::string> lines;
    int id;
    ErrorLog() {
        engine::Log::setEcho(false);
        id = engine::Log::addListener([this](const engine::LogEntry& e) {
            if (e.kind == engine::LogKind::Error) lines.push_back(e.message);
        });
    }
    ~ErrorLog() {
        engine::Log::removeListener(id);
        engine::Log::setEcho(true);
    }
};

inline std::unique_ptr<engine::Screen> headless(engine::Orientation o = engine::Orientation::Landscape) {
    engine::ScreenOptions options;
    options.headless = true;
    options.orientation = o;
    options.spriteDir = spriteFolder();
    std::string error;
    auto screen = engine::Screen::create(options, &error);
    EXPECT_TRUE(screen) << error;
    return screen;
}

inline bool near(Rgb p, Rgb want, int tolerance = 24) {
    return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
           std::abs(p.b - want.b) <= tolerance;
}

}  // namespace rendertest
