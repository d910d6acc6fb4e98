/*
 * Opens a drawing target, feeds its events to the input and runs the game loop on it. The target
 * is a window, a software surface or a hidden offscreen window, and Impl holds the SDL objects for
 * whichever is in use. The loop takes turns between pumping events, running the frames the pacer
 * finds due and drawing. A draw puts down the world, then the overlay, and saves a requested
 * picture before the frame is shown. Headless targets can be torn down and rebuilt, while the
 * painter stays the same object.
 */
#include "engine/platform/screen.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/asset_dir.hpp"
#include "engine/platform/frame_pacer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen_painter.hpp"
#include "engine/render/world_renderer.hpp"
#include "engine/scene/runtime.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

namespace engine {
namespace {

// A signal handler may do very little, so it only sets this flag and pumpEvents() turns it into a
// quit. The flag is shared by the whole process: the first screen to pump takes it.
std::atomic<bool> signalled{false};
extern "C" void onSignal(int) { signalled = true; }

double nowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

glm::vec2 logicalSizeOf(Orientation o) {
    return o == Orientation::Portrait ? glm::vec2(720, 1280) : glm::vec2(1280, 720);
}

void Screen::catchSignals() {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

struct Screen::Impl {
    bool headless = true;
    bool accelerated = false;
    Orientation orientation = Orientation::Landscape;
    std::filesystem::path spriteDir;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<ScreenPainter> painter;
    WorldRenderer world;
    std::function<void(Painter&)> overlay;
    bool minimised = false;
    // Set only by makeWindow(), so release() gives back that one start of the video system and
    // leaves the one makeOffscreen() took.
    bool videoStarted = false;
    bool drawn = false;
    std::optional<std::filesystem::path> pendingShot;
    SDL_FingerID finger = 0;
    bool fingerDown = false;

    ~Impl() {
        release();
        painter.reset();
    }

    // Everything but the painter, which the interface may hold.
    void release() {
        // The order matters: textures belong to the SDL renderer, which in turn draws into the
        // surface or window freed after it. Each pointer is cleared, so a second call finds
        // nothing left to free.
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        sdl = nullptr;
        if (surface) SDL_FreeSurface(surface);
        surface = nullptr;
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted = false;
    }

    glm::vec2 logical() const { return logicalSizeOf(orientation); }

    void makeRenderer() {
        renderer = std::make_unique<Renderer>(sdl, spriteDir);
        // After a rebuild the painter is pointed at the new renderer instead of being replaced, so
        // references handed out by Screen::painter() stay good.
        if (painter) {
            painter->setRenderer(*renderer);
        } else {
            painter = std::make_unique<ScreenPainter>(*renderer);
        }
        layout();
        Input::setScreenSize(logical());
    }

    void layout() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        // When the query fails the size stays 0, which leaves nothing to lay out; the logical size
        // stands in, one pixel to one.
        if (w <= 0 || h <= 0) w = static_cast<int>(logical().x), h = static_cast<int>(logical().y);
        renderer->setLayout(logical(), {w, h});
    }

    bool makeOffscreen() {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            // The driver is chosen when video starts, so the hint is set just around that call and
            // cleared after it, leaving a later start to choose for itself. Where video already
            // runs, its driver is used as it is.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
            SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
            if (failed) return false;
        } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return false;
        }
        // The video system and its GL driver stay loaded when this screen goes: loading the driver
        // again for the next screen costs far more than keeping it, and unloading it would leave
        // its memory unaccounted for.
        static const bool pinned = SDL_GL_LoadLibrary(nullptr) == 0;
        (void)pinned;
        const glm::ivec2 size(logical());
        window = SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!sdl) {
            // Logged before release(), whose SDL calls could replace the error text. release()
            // also frees a window that got no renderer, so makeHeadless() can go on to a software
            // surface.
            Log::infof("offscreen drawing is not available ({}); drawing in software", SDL_GetError());
            release();
            return false;
        }
        makeRenderer();
        return true;
    }

    // Loading the GL driver costs about 90 MB, so a headless screen draws into a software surface
    // until its first frame is drawn, and only then goes offscreen: a run that never draws never
    // loads the driver.
    bool makeHeadless(std::string* error) {
        // During create() no frame has been drawn, so this is skipped; draw() sets drawn and then
        // calls again. If offscreen drawing fails, its leftovers are already released and the
        // software path below follows.
        if (accelerated && drawn && makeOffscreen()) return true;
        const glm::ivec2 size(logical());
        surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!sdl) {
            if (error) *error = std::string("cannot make a drawing surface: ") + SDL_GetError();
            return false;
        }
        makeRenderer();
        return true;
    }

    // A window of the logical shape, as large as fits the display with room to spare.
    glm::ivec2 windowSizeFor(Orientation o) const {
        const glm::vec2 size = logicalSizeOf(o);
        SDL_Rect usable{0, 0, 1920, 1080};
        const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
        SDL_GetDisplayUsableBounds(display, &usable);
        // Never enlarged, and at most 92% of the usable area either way. On 1920x1080, portrait
        // gives min(1, 2.45, 0.776), so 720x1280 becomes 559x994; landscape gets 1.38 both ways
        // and stays 1280x720.
        const float fit = std::min({1.0f, 0.92f * static_cast<float>(usable.w) / size.x,
                                    0.92f * static_cast<float>(usable.h) / size.y});
        return glm::ivec2(glm::round(size * fit));
    }

    bool makeWindow(const std::string& title, std::string* error) {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            if (error) *error = "cannot open a window: no display (DISPLAY is not set); run headless instead";
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        videoStarted = true;
        const glm::ivec2 size = windowSizeFor(orientation);
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                  size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!sdl) {
            if (error) *error = std::string("cannot draw in the window: ") + SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(window, static_cast<int>(logical().x / 5),
                                 static_cast<int>(logical().y / 5));
        SDL_StartTextInput();
        makeRenderer();
        return true;
    }

    // Window points to logical pixels; on HiDPI displays a point is several output pixels.
    glm::vec2 fromWindow(float x, float y) const {
        // With a window 1280 points wide and 2560 output pixels, x = 100 becomes pixel 200, which
        // the renderer then maps to logical space. The window size is taken as at least 1, so
        // there is no division by zero.
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(sdl, &ow, &oh);
        const glm::vec2 pixels{x * static_cast<float>(ow) / static_cast<float>(std::max(ww, 1)),
                               y * static_cast<float>(oh) / static_cast<float>(std::max(wh, 1))};
        return renderer->toLogical(pixels);
    }
    // SDL gives touches as fractions of the window, so 0.5 on an output 2560 wide is pixel 1280,
    // and the window size in points is not needed.
    glm::vec2 fromTouch(float fx, float fy) const {
        int ow = 1, oh = 1;
        SDL_GetRendererOutputSize(sdl, &ow, &oh);
        return renderer->toLogical({fx * static_cast<float>(ow), fy * static_cast<float>(oh)});
    }

    void handle(const SDL_Event& e, Runtime& rt) {
        switch (e.type) {
            case SDL_QUIT: rt.quit(); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    // SDL can send several window events for one change; the flag lets the game
                    // hear of each pause and each resume once.
                    if (!minimised) rt.applicationPause(true);
                    minimised = true;
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                           e.window.event == SDL_WINDOWEVENT_SHOWN ||
                           e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                           e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    if (minimised) rt.applicationPause(false);
                    minimised = false;
                }
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) layout();
                break;
            // The mouse is the finger; touches that SDL also reports as mouse events are taken once.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::pointerDown(
                        fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                // The other button has no finger to stand for; it comes as a key.
                if (e.button.button == SDL_BUTTON_RIGHT) Input::keyDown("Mouse Right");
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::pointerMove(
                        fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::pointerUp(
                        fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                if (e.button.button == SDL_BUTTON_RIGHT) Input::keyUp("Mouse Right");
                break;
            case SDL_FINGERDOWN:
                // Only the first finger down is followed; others are ignored until it lifts, and
                // then the next new touch takes over.
                if (!fingerDown) {
                    fingerDown = true;
                    finger = e.tfinger.fingerId;
                    Input::pointerDown(fromTouch(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (fingerDown && e.tfinger.fingerId == finger)
                    Input::pointerMove(fromTouch(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (fingerDown && e.tfinger.fingerId == finger) {
                    fingerDown = false;
                    Input::pointerUp(fromTouch(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) Input::keyDown(SDL_GetKeyName(e.key.keysym.sym));
                break;
            case SDL_KEYUP: Input::keyUp(SDL_GetKeyName(e.key.keysym.sym)); break;
            case SDL_TEXTINPUT: Input::textInput(e.text.text); break;
            default: break;
        }
    }

    bool saveNow(const std::filesystem::path& path) {
        renderer->flush();
        SDL_Surface* shot = surface;
        SDL_Surface* owned = nullptr;
        // A software screen is saved straight from its surface. A window or offscreen screen has
        // none, so its pixels are read back into a temporary one, freed below; if that cannot be
        // made, the save fails and is logged.
        if (!surface) {
            const Rect r = renderer->screenPixels();
            const SDL_Rect area{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                                static_cast<int>(r.h)};
            owned = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (owned)
                SDL_RenderReadPixels(sdl, &area, SDL_PIXELFORMAT_ARGB8888, owned->pixels, owned->pitch);
            shot = owned;
        }
        const bool ok = shot && IMG_SavePNG(shot, path.string().c_str()) == 0;
        if (!ok) Log::errorf("could not save the screen to {}: {}", path.string(), SDL_GetError());
        if (owned) SDL_FreeSurface(owned);
        return ok;
    }
};

Screen::Screen(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Screen::~Screen() = default;

std::unique_ptr<Screen> Screen::create(const ScreenOptions& options, std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->headless = options.headless;
    impl->accelerated = options.accelerated;
    impl->orientation = options.orientation;
    impl->spriteDir = options.spriteDir.empty() ? assetDir() / "sprites" : options.spriteDir;
    const bool ok = options.headless ? impl->makeHeadless(error) : impl->makeWindow(options.title, error);
    if (!ok) return nullptr;
    return std::unique_ptr<Screen>(new Screen(std::move(impl)));
}

bool Screen::headless() const { return impl_->headless; }
Orientation Screen::orientation() const { return impl_->orientation; }
glm::vec2 Screen::logicalSize() const { return impl_->logical(); }
Painter& Screen::painter() { return *impl_->painter; }
// Do not keep this reference on a headless screen: a change of orientation, and the first draw of
// an accelerated one, replace the renderer.
Renderer& Screen::renderer() { return *impl_->renderer; }
int Screen::worldItemsDrawn() const { return impl_->world.itemsDrawn(); }
void Screen::setOverlay(std::function<void(Painter&)> overlay) { impl_->overlay = std::move(overlay); }

void Screen::setOrientation(Orientation o) {
    Impl& m = *impl_;
    if (o == m.orientation) return;
    m.orientation = o;
    if (m.headless) {
        // The surface is the screen: a new shape needs a new surface, and textures belong to it.
        m.release();
        std::string error;
        if (!m.makeHeadless(&error)) Log::error(error);
        return;
    }
    const glm::ivec2 size = m.windowSizeFor(o);
    SDL_SetWindowMinimumSize(m.window, static_cast<int>(m.logical().x / 5),
                             static_cast<int>(m.logical().y / 5));
    if (!(SDL_GetWindowFlags(m.window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN))) {
        SDL_SetWindowSize(m.window, size.x, size.y);
        SDL_SetWindowPosition(m.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    m.layout();
    Input::setScreenSize(m.logical());
}

void Screen::pumpEvents(Runtime& rt) {
    // The exchange reads and clears the flag in one step, so it is acted on once. It stands before
    // the headless return because a headless run takes no SDL events here but must still stop on a
    // signal.
    if (signalled.exchange(false)) rt.quit();
    if (impl_->headless) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl_->handle(e, rt);
}

void Screen::draw(Runtime&) {
    Impl& m = *impl_;
    // The first draw is where an accelerated headless screen leaves its software surface. The flag
    // is set first because makeHeadless() tests it; later draws skip the whole block.
    if (!m.drawn) {
        m.drawn = true;
        if (m.headless && m.accelerated) {
            m.release();
            std::string error;
            if (!m.makeHeadless(&error)) Log::error(error);
        }
    }
    m.layout();
    m.renderer->atlas().beginFrame();
    m.renderer->beginFrame();
    m.world.draw(*m.renderer);
    m.painter->begin();
    if (m.overlay) m.overlay(*m.painter);
    m.renderer->endFrame();
    // Taken once the frame is complete but before SDL_RenderPresent(), after which the back
    // buffer's content can no longer be relied on.
    if (m.pendingShot) {
        m.saveNow(*m.pendingShot);
        m.pendingShot.reset();
    }
    // An offscreen frame stays in its buffer to be read; showing it would lose it.
    if (m.headless && !m.surface) {
        SDL_RenderFlush(m.sdl);
    } else {
        SDL_RenderPresent(m.sdl);
    }
}

bool Screen::savePng(const std::filesystem::path& path) {
    // A headless screen saves at once and returns the true outcome. A window only notes the path
    // for the next draw(): true then means accepted, a failure is only logged, and a second call
    // before that draw replaces the first.
    if (impl_->headless) return impl_->saveNow(path);
    impl_->pendingShot = path;
    return true;
}

Pixels Screen::readPixels() {
    Pixels out;
    Impl& m = *impl_;
    if (!m.headless) return out;
    m.renderer->flush();
    if (m.surface) {
        SDL_RenderFlush(m.sdl);
        out.width = m.surface->w;
        out.height = m.surface->h;
        out.argb.resize(static_cast<std::size_t>(out.width) * out.height);
        // Copied row by row, since a surface's pitch may be larger than width * 4 bytes. The
        // surface is ARGB8888 already, so no pixel needs converting.
        for (int y = 0; y < out.height; ++y)
            std::memcpy(&out.argb[static_cast<std::size_t>(y) * out.width],
                        static_cast<const std::uint8_t*>(m.surface->pixels) +
                            static_cast<std::ptrdiff_t>(y) * m.surface->pitch,
                        static_cast<std::size_t>(out.width) * 4);
        return out;
    }
    const glm::ivec2 size(m.logical());
    out.width = size.x;
    out.height = size.y;
    out.argb.resize(static_cast<std::size_t>(out.width) * out.height);
    const SDL_Rect area{0, 0, size.x, size.y};
    SDL_RenderReadPixels(m.sdl, &area, SDL_PIXELFORMAT_ARGB8888, out.argb.data(), out.width * 4);
    return out;
}

std::uint32_t Screen::pixel(int x, int y) {
    Impl& m = *impl_;
    const glm::ivec2 size(m.logical());
    // Outside the logical area, or with a window, the answer is 0, which a fully transparent black
    // pixel gives too. In landscape the last valid spot is 1279, 719.
    if (!m.headless || x < 0 || y < 0 || x >= size.x || y >= size.y) return 0;
    m.renderer->flush();
    std::uint32_t p = 0;
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(m.sdl, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return p;
}

void Screen::run(Runtime& rt) {
    Impl& m = *impl_;
    FramePacer pacer;
    // Without this the pacer's next frame would be due at time 0, and the loop would take the
    // clock's whole reading for a stall to catch up on.
    pacer.reset(nowSeconds());
    while (!rt.quitRequested()) {
        pumpEvents(rt);
        if (rt.quitRequested()) break;
        const int due = pacer.framesDue(nowSeconds());
        // After a stall up to four frames run here, but only one draw follows. A quit asked for by
        // one frame stops the rest.
        for (int i = 0; i < due && !rt.quitRequested(); ++i) {
            rt.frame();
            Input::endFrame();
        }
        if (due > 0 && !m.minimised) draw(rt);
        const double wait = pacer.nextDue() - nowSeconds();
        // Given no event to fill, SDL_WaitEventTimeout() leaves what arrives in the queue for
        // pumpEvents(). The wait is cut to whole milliseconds, so 16.7 ms becomes 16, and it is at
        // least 1 even when the frame is overdue.
        if (m.minimised) {
            // Nothing is shown: wake for events, or at the latest for the next frame.
            SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(wait * 1000)));
        } else if (wait > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    rt.applicationQuit();
}

}  // namespace engine
