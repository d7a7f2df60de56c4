/*
 * Opens the SDL window, feeds its events to the stage and draws the stage into it. The constructor
 * starts SDL, opens the window, measures it in pixels and then picks a renderer, each step needing
 * the ones before. A software renderer that paints through WindowPixels steps in where no GPU
 * renderer is made. From then on deliverInput and show share the same state: window events change
 * whether the app is active and whether the picture is stale, and show goes by both.
 */
#include "platform/Window.hpp"

#include <SDL.h>

#include <utility>

#include "platform/Owned.hpp"
#include "platform/SdlRect.hpp"
#include "platform/graphics/GpuRenderer.hpp"
#include "platform/graphics/SoftwareRenderer.hpp"

namespace vombu::platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Asking OpenGL would load its emulator, which is slower and larger than drawing ourselves.
bool hasGpu() {
    std::error_code failure;
    return std::filesystem::exists("/dev/dri/renderD128", failure) ||
           std::filesystem::exists("/dev/nvidiactl", failure);
}

// Keeps SDL running for as long as it lives. The hints are set before SDL_Init because video
// start-up already reads some of them, such as the one about the screensaver.
struct Video {
    Video() {
        // Otherwise SDL would also report each touch as a mouse event, and a tap would reach the
        // stage twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a press in the app.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        // Nothing is ever typed, and X11 takes longer to read its table of composed letters than
        // the app takes to start.
        SDL_setenv("XCOMPOSEFILE", "/dev/null", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display");
        // Without a display SDL falls back on drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver that shows nothing is accepted if SDL_VIDEODRIVER is set, so the app can still
        // be run without a display on purpose.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            throw std::runtime_error("there is no display to open a window on");
        }
        SDL_StopTextInput();
    }
    ~Video() { SDL_Quit(); }
};

SDL_Window* openWindow(std::optional<Size> size) {
    SDL_Rect display{};
    SDL_GetDisplayBounds(0, &display);
    SDL_Window* window =
        SDL_CreateWindow("Vombu Math", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size ? size->width : display.w, size ? size->height : display.h,
                         SDL_WINDOW_ALLOW_HIGHDPI | (size ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP));
    if (!window) fail("the window cannot be opened");
    return window;
}

// The surface borrows the bitmap's pixels, so it must not outlive the bitmap. An opaque bitmap
// gets a format without alpha, which makes a blit copy it instead of blending it.
Surface surfaceOf(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
        bitmap.stride(), bitmap.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888));
}

// Frames are painted straight on the window's own pixels, unless those are of another format.
class WindowPixels {
public:
    explicit WindowPixels(SDL_Window* window) : window(window) {}

    Canvas canvas() {
        // Asked for anew on each call, because SDL drops the old surface when the window changes
        // size.
        const SDL_Surface* own = surface();
        if (own->format->format == SDL_PIXELFORMAT_RGB888) {
            return {static_cast<std::uint32_t*>(own->pixels), own->w, own->h, own->pitch, true};
        }
        // Made again only when the size differs, so its pixels last from frame to frame and only
        // changed areas need painting.
        if (standIn.width != own->w || standIn.height != own->h) standIn = Bitmap(own->w, own->h);
        // Has surfaceOf choose the format without alpha, so that present() overwrites what the
        // window held.
        standIn.opaque = true;
        return standIn;
    }

    void present(const std::vector<Rect>& changed) const {
        std::vector<SDL_Rect> rects;
        for (const Rect& area : changed) {
            const SDL_Rect from = sdlRectOf(area);
            SDL_Rect& to = rects.emplace_back(from);
            if (standIn.width > 0) SDL_BlitSurface(surfaceOf(standIn).get(), &from, surface(), &to);
        }
        SDL_UpdateWindowSurfaceRects(window, rects.data(), rects.size());
    }

private:
    SDL_Surface* surface() const {
        SDL_Surface* own = SDL_GetWindowSurface(window);
        if (!own) fail("the window cannot be drawn");
        return own;
    }

    SDL_Window* window;
    Bitmap standIn;
};

}  // namespace

struct Window::Parts {
    // The mouse comes in the window's own units, which a dense display makes larger than pixels.
    Point mouse(double x, double y) const {
        int width = 1;
        SDL_GetWindowSize(window.get(), &width, nullptr);
        // In a window 1280 units wide with 2560 pixels the factor is 2, so (100, 50) becomes (200,
        // 100).
        return Point{x, y} * (size.width / width);
    }

    void handleMouse(const SDL_Event& event, Stage& stage) const {
        if (event.type == SDL_MOUSEMOTION) return stage.move(mouse(event.motion.x, event.motion.y));
        if (event.button.button != SDL_BUTTON_LEFT) return;
        const Point at = mouse(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? stage.press(at) : stage.release(at);
    }

    void handleFinger(const SDL_TouchFingerEvent& touch, Stage& stage) const {
        // SDL gives fingers as fractions of the window: 0.5 across 1280 pixels is 640.
        const Point at{touch.x * size.width, touch.y * size.height};
        // Flipping the bits turns finger 0 into -1 and finger 5 into -6, which keeps them apart
        // from the mouse.
        const std::int64_t finger = ~touch.fingerId;  // 0 is the mouse's
        if (touch.type == SDL_FINGERDOWN) stage.press(at, finger);
        if (touch.type == SDL_FINGERMOTION) stage.move(at, finger);
        if (touch.type == SDL_FINGERUP) stage.release(at, finger);
    }

    static void handleKey(const SDL_KeyboardEvent& key, Stage& stage) {
        // A key that is held down notifies the stage once, not over and over.
        if (key.repeat) return;
        const bool back = key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
        stage.notify(back ? Notice::backKey : Notice::otherKey);
    }

    void handleWindow(const SDL_WindowEvent& change, Stage& stage) {
        switch (change.event) {
            case SDL_WINDOWEVENT_LEAVE: return stage.leave();
            case SDL_WINDOWEVENT_MINIMIZED: return setActive(false, stage);
            case SDL_WINDOWEVENT_RESTORED: return setActive(true, stage);
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: return renderer->invalidate();
        }
    }

    void setActive(bool now, Stage& stage) {
        // The stage hears only of real changes, so a second restore in a row sends no second
        // activate.
        if (std::exchange(active, now) != now) {
            stage.notify(now ? Notice::activate : Notice::deactivate);
        }
    }

    // Members are destroyed in reverse order: the renderer goes before the window it draws on, and
    // SDL shuts down last. Keep them in this order.
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Size size;
    std::unique_ptr<Renderer> renderer;
    bool active = true;
};

Window::Window(const Settings& settings, const Font& font) : parts(std::make_unique<Parts>()) {
    parts->window.reset(openWindow(settings.size));
    SDL_Window* window = parts->window.get();
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    parts->size = {static_cast<double>(width), static_cast<double>(height)};

    // Automatic tries the GPU only if a device is there, and falls through to software if no
    // renderer comes back. Asked for by name, a GPU that cannot be used is an error.
    if (settings.renderer == Drawing::automatic ? hasGpu() : settings.renderer == Drawing::gpu) {
        parts->renderer = makeGpuRenderer(window, size(), font);
        if (!parts->renderer && settings.renderer == Drawing::gpu) fail("the GPU cannot be used");
    }
    if (parts->renderer) return;
    // Only X11 can show plain memory; elsewhere SDL needs its own way round.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        // Has to be set before the first SDL_GetWindowSurface, which happens when canvas() is
        // first called.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const auto pixels = std::make_shared<WindowPixels>(window);
    parts->renderer = std::make_unique<SoftwareRenderer>(
        size(), font,
        SoftwareRenderer::Output{std::bind_front(&WindowPixels::canvas, pixels),
                                 std::bind_front(&WindowPixels::present, pixels)});
}

Window::~Window() = default;

Size Window::size() const {
    return parts->size;
}

void Window::setIcon(const Clip& icon) {
    constexpr double iconSide = 128;  // pixels
    for (const DrawItem& item : displayListOf(icon, size())) {
        const auto* picture = std::get_if<std::shared_ptr<const Picture>>(&item.source);
        if (!picture) continue;
        // Pictures are only ever shrunk: one 512 pixels wide is decoded at a quarter, one of 64 as
        // it is.
        const Bitmap pixels =
            Bitmap::decode(**picture, std::min(1.0, iconSide / (*picture)->width));
        // SDL makes its own copy of the icon, so the bitmap and its surface may go when this
        // returns.
        return SDL_SetWindowIcon(parts->window.get(), surfaceOf(pixels).get());
    }
}

void Window::deliverInput(Stage& stage, DeviceProfile& device) {
    // Empties the whole queue, in order; events of other types are dropped.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: parts->handleMouse(event, stage); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: parts->handleFinger(event.tfinger, stage); break;
            case SDL_KEYDOWN: Parts::handleKey(event.key, stage); break;
            case SDL_WINDOWEVENT: parts->handleWindow(event.window, stage); break;
            case SDL_QUIT: device.quit(); break;
        }
    }
}

bool Window::show(Stage& stage, const DeviceProfile& device) {
    device.state.idleMode == Device::IdleMode::keepAwake ? SDL_DisableScreenSaver()
                                                         : SDL_EnableScreenSaver();
    // Nothing is drawn while the window is minimized, nor when the renderer already shows this
    // stage.
    if (!parts->active || parts->renderer->upToDate(stage)) return false;
    // The stage is empty only for the frame in which the next scene loads, which would flash.
    const bool betweenScenes = stage.root().childrenAndArtwork().empty();
    // Skipping the draw leaves the previous scene's last picture in the window.
    return !betweenScenes && parts->renderer->draw(stage);
}

}  // namespace vombu::platform
