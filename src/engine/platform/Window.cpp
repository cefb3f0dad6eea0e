/*
 * Turns one SDL window into the game's screen and source of input. The constructor works in a
 * fixed order: environment and hints, SDL itself, context attributes, then the window and its
 * context, because each step reads what the earlier ones set. A step that fails undoes the rest
 * and raises `StartError`. Afterwards `Poll` drains SDL's queue, sending input to `input::feed`,
 * focus to the runtime and minimising to the application. Pointer positions pass through
 * `ToScreen`, which shares `ViewportOf` with the reported screen size, so both describe the same
 * area.
 */
#include "engine/platform/Window.h"

#include "engine/Runtime.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Peripherals.h"
#include "engine/platform/System.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <cstdlib>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
// What the graphics driver keeps in its globals would be reported as leaked once it is unloaded.
extern "C" int dlclose(void*) {
    // Zero means success, so callers carry on while the library in fact stays mapped.
    return 0;
}
#endif

namespace engine {
namespace {

using Mode = WindowSettings::Mode;

constexpr float kWidestShape = 3.f / 4;
constexpr float kMostOfDisplayHeight = 0.9f;
const Int2 kUsualSize{540, 960};
const Int2 kSmallestSize{135, 240};
/// Enough to draw a portrait window at 60 frames a second without a graphics card, for the least CPU a frame.
constexpr int kMostRasteriserThreads = 4;

// Keeps the usual 9:16 shape: 1000 usable rows give a height of 900 and a width of 900 * 540 / 960
// = 506. Multiplying first matters, as 540 / 960 alone is 0 in whole numbers.
Int2 SizeForDisplay() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kUsualSize;
    const int height = std::min(kUsualSize.y, int(float(room.h) * kMostOfDisplayHeight));
    return {height * kUsualSize.x / kUsualSize.y, height};
}

/// Without a display SDL falls back on drivers that show nothing. That is only right if they were asked for.
bool FellBackOnNoDisplay() {
    // Call this only after SDL's video has started, since the driver's name is null before that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
           !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Read when the graphics driver starts; a value that the player has set stays.
void ChooseRasteriserThreads() {
    setenv("LP_NUM_THREADS", std::to_string(RasteriserThreads(std::thread::hardware_concurrency())).c_str(),
           0);
}

// Must run before `SDL_Init`, which picks the video driver from these hints.
void SetHints(Mode mode) {
    // With both translations off, a touch arrives only as a finger event and a click only as a
    // mouse event. Otherwise one tap would press twice, through `OnFinger` and `OnMouseButton`.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (mode == Mode::Offscreen) {
        // The override outranks the environment and the weaker default below. Having a hint set
        // also tells `FellBackOnNoDisplay` that this driver was asked for.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
#ifdef SDL_VIDEO_DRIVER_WAYLAND
    // Wayland cannot work without this folder, and would print a complaint when tried.
    if (!SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
#endif
}

// SDL reads these attributes while it creates the window and the context, so they come before
// both.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the renderer has its own
}

// Letters become their capital's code, so `SDLK_s` gives 'S', and digits keep theirs. Anything
// without a key here gives nothing, and `OnKey` drops it.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return Key{code - SDLK_a + 'A'};
    if (code >= SDLK_0 && code <= SDLK_9) return Key{code};
    switch (code) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F1: return Key::F1;
    default: return std::nullopt;
    }
}

} // namespace

// A 1920x1080 window gets a width of 1080 * 3 / 4 = 810 from left = 555, while 540x960 is used
// whole. Raising each side to at least 1 keeps the result from being empty.
Rect ViewportOf(Int2 windowSize) {
    const Int2 size = glm::max(windowSize, Int2{1});
    const int width = std::min(size.x, int(std::ceil(float(size.y) * kWidestShape)));
    const int left = (size.x - width) / 2;
    return {Vec2(left, 0), Vec2(left + width, size.y)};
}

// The core count is 0 when the system cannot tell, which gives 1 thread; 16 cores give 4.
int RasteriserThreads(unsigned cores) {
    return std::clamp(int(cores), 1, kMostRasteriserThreads);
}

Window::Window(const WindowSettings& settings) {
    ChooseRasteriserThreads();
    SetHints(settings.mode);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail(fmt::format("there is no display to play on ({})", SDL_GetError()));
    if (FellBackOnNoDisplay()) Fail("there is no display to play on (neither X11 nor Wayland answers)");

    AskForContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.mode == Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const Int2 size = settings.size ? *settings.size : SizeForDisplay();
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, flags);
    // Without a window the context stays null too, so the one check below covers both failures.
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail(fmt::format("cannot draw with OpenGL ES 3.0 ({})", SDL_GetError()));

    // The minimum never exceeds the size asked for, or a deliberately smaller window would be
    // forced to grow.
    SDL_SetWindowMinimumSize(window_, std::min(size.x, kSmallestSize.x), std::min(size.y, kSmallestSize.y));
    SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(std::string_view asset) {
    const auto file = assets::Find(asset);
    SDL_Surface* icon = file ? IMG_Load(file->c_str()) : nullptr;
    if (!icon) return log::Error("{} cannot be read as the window's icon", asset);
    // SDL copies the pixels, so the surface can be freed at once.
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

Window::~Window() {
    Close();
}

// A constructor that throws gets no destructor call, so what was already made must be released
// here.
void Window::Fail(std::string_view problem) {
    Close();
    throw StartError(std::string(problem));
}

// Peripherals go before SDL shuts down, and the context before its window. The null checks allow a
// call from any stage of construction. The pointers are not cleared, so it may run only once for a
// window.
void Window::Close() {
    peripherals_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

Int2 Window::Size() const {
    Int2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

// The interval is read back because the driver may refuse the one requested. Rates are whole
// numbers, so a 59.94 Hz display can report 59. If the mode cannot be read, the rate stays 0 and
// the answer is false.
bool Window::KeepsPace() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    return SDL_GL_GetSwapInterval() == 1 && (mode.refresh_rate == 59 || mode.refresh_rate == 60);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

void Window::OpenPeripherals() {
    if (!peripherals_) peripherals_ = std::make_unique<Peripherals>();
}

void Window::Poll(Runtime& runtime) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: application::Quit(); break;
        case SDL_WINDOWEVENT: OnWindowEvent(event, runtime); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(event); break;
        case SDL_TEXTINPUT: input::feed::Type(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnMouseButton(event); break;
        case SDL_MOUSEMOTION: input::feed::Move(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: input::feed::Scroll(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFinger(event); break;
        default:
            if (peripherals_) peripherals_->OnEvent(event);
        }
    }
    // Set after the queue is empty, so the frame sees the size left by the last resize.
    device->screenSize = Int2(Viewport().Size());
}

void Window::OnWindowEvent(const SDL_Event& event, Runtime& runtime) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Forgetting the fingers makes `OnFinger` ignore their later moves and releases.
        fingers_.clear();
        runtime.SetFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetMinimised(false); break;
    default: break;
    }
}

void Window::SetMinimised(bool minimised) {
    // One change can bring several events, such as minimised and then hidden. Acting only on a
    // real change keeps suspending and resuming paired.
    if (std::exchange(minimised_, minimised) == minimised) return;
    if (minimised)
        application::Suspend(PersistentOwner());
    else
        application::Resume(PersistentOwner());
}

void Window::OnKey(const SDL_Event& event) {
    const SDL_Keysym symbol = event.key.keysym;
    const bool isDown = event.type == SDL_KEYDOWN;
    // Held keys count once, except Backspace, which goes on deleting.
    if (event.key.repeat && symbol.sym != SDLK_BACKSPACE) return;

    if (isDown && (symbol.sym == SDLK_F11 || (symbol.sym == SDLK_RETURN && (symbol.mod & KMOD_ALT)))) {
        // The desktop fullscreen flag includes this bit, so the test recognises that mode as well.
        const bool isFullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window_, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (const auto key = KeyOf(symbol.sym)) {
        (isDown ? input::feed::KeyDown : input::feed::KeyUp)(*key);
    }
}

void Window::OnMouseButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = ToScreen(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        input::feed::Press(position);
    else
        input::feed::Release(position);
}

void Window::OnFinger(const SDL_Event& event) {
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return; // a touchpad
    const Vec2 position = ToScreen({event.tfinger.x, event.tfinger.y});
    // Gives the index of a finger, or of the first free place when asked for nothing; the list's
    // size means not found. If fingers 0 and 1 are down and 0 lifts, the next finger becomes 0
    // while the other stays 1.
    const auto idOf = [this](std::optional<std::int64_t> finger) {
        return int(std::ranges::find(fingers_, finger) - fingers_.begin());
    };

    const int id = idOf(event.type == SDL_FINGERDOWN ? std::nullopt : std::optional(event.tfinger.fingerId));
    if (event.type == SDL_FINGERDOWN) {
        if (id == std::ssize(fingers_)) fingers_.emplace_back();
        fingers_[id] = event.tfinger.fingerId;
        input::feed::Press(position, id);
    } else if (id == std::ssize(fingers_)) {
        return; // it was cancelled with the focus
    } else if (event.type == SDL_FINGERMOTION) {
        input::feed::Move(position, id);
    } else {
        // The place is emptied, not erased, since erasing would shift the ids of fingers still
        // down.
        fingers_[id].reset();
        input::feed::Release(position, id);
    }
}

// Flips y to count upwards and measures from the viewport's corner. In a 1920x1080 window the
// centre gives (960 - 555, 540) = (405, 540), and a point in the left bar has a negative x.
Vec2 Window::ToScreen(Vec2 fraction) const {
    return Vec2{fraction.x, 1 - fraction.y} * Vec2(Size()) - Viewport().min;
}

Vec2 Window::ToScreen(int x, int y) const {
    Int2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    // Mouse events count in points, which may each span several pixels, so they go through
    // fractions. The half aims at a point's middle: with 540 points over 1080 pixels, x = 0 lands
    // on 1.
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(points, Int2{1})));
}

} // namespace engine
