#include "platform/render/gpu/screen.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace holdout {
namespace {

constexpr std::string_view offscreenDriver = "offscreen";
constexpr const char* noDisplay =
    "there is no display to open the game's window on: set DISPLAY or WAYLAND_DISPLAY, or run it under a "
    "virtual X server such as Xvfb";

/// Asking the window systems themselves would have them print their own complaints first.
bool isDisplayNamed() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

/// Keeps SDL's video subsystem up for as long as it lives.
class VideoSubsystem {
public:
    explicit VideoSubsystem(ScreenKind kind) {
        if (kind == ScreenKind::Window && !isDisplayNamed()) throw DisplayError(noDisplay);
        if (kind == ScreenKind::Offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, offscreenDriver.data());
        const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
        // The hint would otherwise also choose the driver of a window made later in the same run.
        if (kind == ScreenKind::Offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (status != 0) {
            const std::string reason = SDL_GetError();
            if (kind == ScreenKind::Window) {
                throw DisplayError(fmt::format(
                    "cannot open a window: {}; check that DISPLAY or WAYLAND_DISPLAY names a running display",
                    reason));
            }
            throw std::runtime_error("cannot make an offscreen surface: " + reason);
        }
    }
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
};

/// Without a display SDL quietly falls back to drivers that show nothing: a window there would go unseen.
void requireDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    if (name.empty() || name == offscreenDriver || name == "dummy") {
        throw DisplayError(noDisplay);
    }
}

void askForContext() {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

/// Keeps every library loaded so far, the GL driver that came with the context among them, for the rest of
/// the run. Unloaded, the driver would drop its hold on what it keeps to the end, which leak checkers then
/// report, and a later screen would load it all again.
void keepLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t /*size*/, void* found) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

struct Screen::Parts {
    explicit Parts(ScreenKind kind) : video(kind) {}
    ~Parts() {
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
    }
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    VideoSubsystem video;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Screen::Screen(ScreenKind kind, IVec2 size, std::string_view title)
    : parts_(std::make_unique<Parts>(kind)), isWindow_(kind == ScreenKind::Window) {
    if (kind == ScreenKind::Window) requireDisplay();
    askForContext();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                         (kind == ScreenKind::Window ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
    parts_->window = SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (parts_->window == nullptr)
        throw std::runtime_error(fmt::format("cannot make the game's window: {}", SDL_GetError()));
    parts_->context = SDL_GL_CreateContext(parts_->window);
    if (parts_->context == nullptr) {
        throw std::runtime_error(fmt::format(
            "cannot make an OpenGL ES 3.0 context: {}; install the Mesa drivers (libgl1-mesa-dri, libegl1)",
            SDL_GetError()));
    }
    SDL_GL_MakeCurrent(parts_->window, parts_->context);
    keepLoadedLibraries();
    // An unseen surface is drawn as fast as it can be.
    isPaced_ = isWindow_ && SDL_GL_SetSwapInterval(1) == 0;
    if (!isPaced_) SDL_GL_SetSwapInterval(0);
}

Screen::~Screen() = default;

IVec2 Screen::pixelSize() const {
    IVec2 size{0};
    SDL_GL_GetDrawableSize(parts_->window, &size.x, &size.y);
    return size;
}

void Screen::present() {
    SDL_GL_SwapWindow(parts_->window);
    // An unseen surface swaps at once: waiting for the drawing instead paces a loop by the work it does.
    if (!isWindow_) glFinish();
}

}  // namespace holdout
