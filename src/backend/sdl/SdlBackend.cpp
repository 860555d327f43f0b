#include "backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/GlRenderer.h"
#include "backend/sdl/SdlInput.h"
#include "backend/sdl/SdlMixerAudio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/StandardModules.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

namespace {

// In seconds. After a two-second stall the game moves on by a quarter of a second instead of
// making one huge step.
constexpr float LONGEST_FRAME = 0.25f;

// Renders at the engine's render time for as long as the backend lives; the
// engine may outlast the GPU objects, which the backend frees with its context.
class RenderModule : public EngineModule {
public:
    RenderModule(std::weak_ptr<GlRenderer> renderer, const bool& drawing)
        : renderer_(std::move(renderer)), drawing_(drawing) {}
    void OnRender() override {
        if (!drawing_) return;
        // The module holds no share in the renderer, so once the backend has dropped it the lock
        // fails and nothing is drawn.
        if (auto r = renderer_.lock()) r->RenderFrame();
    }

private:
    std::weak_ptr<GlRenderer> renderer_;
    const bool& drawing_;
};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// SDL's record of the GL driver outlives SDL_Quit because the driver stays
// loaded; D-Bus (screen saver control under X11) keeps a buffer for the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() {
    // Keeps the leak checker from printing a list of the suppressions it matched.
    return "print_suppressions=0";
}
#endif

namespace {

// The GL drivers free part of what they hold only when unloaded, and once unloaded
// the leak checker can neither name nor follow what they kept. Sanitizer builds pin
// them for the life of the process; a normal build unloads them as usual.
void PinGlDrivers() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> names;
    // The callback is a plain function pointer and cannot capture, so the list travels through the
    // void pointer. Returning 0 lets the walk go on to the next library.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const char* name = info->dlpi_name;
            for (const char* driver : {"_dri.so", "libgallium", "libGLX_mesa", "libEGL_mesa"}) {
                if (name != nullptr && std::strstr(name, driver) != nullptr) {
                    static_cast<std::vector<std::string>*>(out)->push_back(name);
                    break;
                }
            }
            return 0;
        },
        &names);
    // RTLD_NOLOAD loads nothing new; it only reaches libraries already in the process, and
    // RTLD_NODELETE marks them to stay.
    for (const std::string& n : names)
        dlopen(n.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

// The density given, else the display's, else (offscreen, or a display that does
// not say) the baseline.
float DisplayDpi(SDL_Window* window, float given) {
    if (given > 0.0f) return given;
    float diagonal = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0 && std::isfinite(diagonal) &&
        diagonal > 0.0f)
        return diagonal;
    // Offscreen, or an X server whose outputs report no physical size (Xvfb).
    Log::Info(std::string("Display density unknown (") + SDL_GetError() + "): 160 dpi assumed; --dpi sets it");
    return Application::BASELINE_DPI;
}

}  // namespace

SdlBackend::SdlBackend() = default;

// Order matters here. The sound device is detached while SDL still runs, and the renderer goes
// before the fonts it was given and before the context its GL objects belong to. Each step checks
// what exists, since Start may have failed at any point. The engine is still used here, so it must
// be alive.
SdlBackend::~SdlBackend() {
    if (engine_ != nullptr) {
        if (AudioSystem* audio = AudioSystem::Of(*engine_); audio != nullptr && !audioDriver_.empty()) {
            audio->SetBackend(nullptr);
        }
    }
    renderer_.reset();
    fonts_.reset();
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

// Only looks at the environment and connects to nothing; a variable that is set but empty counts
// as absent.
bool SdlBackend::DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        if (v != nullptr && *v != '\0') return true;
    }
    return false;
}

bool SdlBackend::Start(Engine& engine, const BackendConfig& config, std::string& error) {
    engine_ = &engine;
    config_ = config;
    if (config.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Touches arrive as finger events and the mouse as the mouse: no copies either way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    // Keeps the GL driver loaded for the life of the process: unloading it with the
    // last window costs a reload for the next one and loses what the driver keeps.
    SDL_GL_LoadLibrary(nullptr);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, config.width), std::max(1, config.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    PinGlDrivers();
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, this machine offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    bool realTime = config.fixedFrameSeconds <= 0.0f && !config.offscreen;
    vsync_ = realTime && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync_) SDL_GL_SetSwapInterval(0);

    fonts_ = std::make_unique<FontLibrary>();
    fonts_->Open();
    AddStandardModules(engine);
    if (TextureLibrary::Of(engine) == nullptr) engine.AddModule<TextureLibrary>();
    input_ = std::make_unique<SdlInput>(*Input::Of(engine));
    StartAudio();

    renderer_ = std::make_shared<GlRenderer>(engine, *fonts_);
    if (!renderer_->Create(error)) return false;
    engine.AddModule<RenderModule>(renderer_, drawing_);
    UpdateSize();
    engine.GetApplication().screenDpi = DisplayDpi(window_, config.screenDpi);
    engine.GetApplication().openUrlHandler = [](const std::string& url) {
        return SDL_OpenURL(url.c_str()) == 0;
    };
    engine.GetApplication().clipboardHandler = [] {
        char* text = SDL_GetClipboardText();
        std::string copy = text != nullptr ? text : "";
        SDL_free(text);
        return copy;
    };
    engine.GetApplication().textInputHandler = [](bool active) {
        if (active) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    };
    SDL_StopTextInput();
    lastCounter_ = SDL_GetPerformanceCounter();
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info(std::string("Desktop backend: ") + SDL_GetCurrentVideoDriver() + " video, " +
              (renderer != nullptr ? renderer : "unknown GPU") + ", sound " +
              (audioDriver_.empty() ? std::string("off") : audioDriver_) + ", " +
              std::to_string(static_cast<int>(engine.GetApplication().screenDpi)) + " dpi");
    return true;
}

// Running without sound is allowed, so neither a missing audio module nor a missing device fails
// Start. The device is handed over to AudioSystem, which is why the destructor detaches it there.
void SdlBackend::StartAudio() {
    AudioSystem* audio = AudioSystem::Of(*engine_);
    if (audio == nullptr) return;
    std::unique_ptr<SdlMixerAudio> device = SdlMixerAudio::Open(audioDriver_);
    if (!device) {
        Log::Warning(std::string("No sound device; the game plays silently: ") + SDL_GetError());
        return;
    }
    audio->SetBackend(std::move(device));
}

// On a high-density display an 800x600 window can have 1600x1200 pixels. The engine and renderer
// work in pixels, while SDL reports the mouse in window units, so input needs both sizes.
void SdlBackend::UpdateSize() {
    int pw = 1;
    int ph = 1;
    int ww = 1;
    int wh = 1;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    engine_->SetScreenSize(pw, ph);
    renderer_->SetFramebufferSize(pw, ph);
    input_->SetScreen(pw, ph, ww, wh);
}

void SdlBackend::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_QUIT) {
            quit_ = true;
        } else if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                UpdateSize();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input_->Release();
                engine_->SetApplicationFocus(false);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                engine_->SetApplicationFocus(true);
            }
        } else if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND) {
            engine_->SetApplicationPaused(true);
        } else if (e.type == SDL_APP_WILLENTERFOREGROUND || e.type == SDL_APP_DIDENTERFOREGROUND) {
            engine_->SetApplicationPaused(false);
        } else {
            input_->Handle(e);
        }
    }
    input_->EndEvents();
}

bool SdlBackend::RunFrame() {
    if (engine_ == nullptr || !renderer_) return false;
    PollEvents();
    // A quit event ends the run before another tick.
    if (quit_) return false;
    unsigned long long now = SDL_GetPerformanceCounter();
    float measured = static_cast<float>(static_cast<double>(now - lastCounter_) /
                                        static_cast<double>(SDL_GetPerformanceFrequency()));
    lastCounter_ = now;
    // A fixed step wins even offscreen; offscreen without one advances 1/60 second a frame,
    // however long drawing takes. Only real-time play uses the measured time.
    float frame = config_.fixedFrameSeconds > 0.0f ? config_.fixedFrameSeconds
                  : config_.offscreen              ? 1.0f / 60.0f
                                                   : std::clamp(measured, 0.0f, LONGEST_FRAME);
    // Drawing happens inside this tick through RenderModule, so the swap must follow it.
    engine_->Tick(frame);
    if (drawing_) SDL_GL_SwapWindow(window_);

    // Without vsync, keep to the frame rate the game asks for.
    int target = engine_->GetApplication().targetFrameRate;
    if (!vsync_ && !config_.offscreen && config_.fixedFrameSeconds <= 0.0f && target > 0) {
        // Counted from the same moment as the frame time, so it covers the tick and the swap. At a
        // target of 50 with 5 ms spent, 15 ms remain to sleep. Fractions of a millisecond are
        // dropped, and waits of 1 ms or less are skipped.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
        double wait = 1.0 / target - spent;
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    return !quit_ && !engine_->GetApplication().quitRequested;
}

void SdlBackend::SetWindowSize(int width, int height) {
    if (window_ == nullptr) return;
    // The new size reaches the engine through the window event SDL queues, when the events are
    // next polled.
    SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
}

void SdlBackend::SetPassTiming(bool on) {
    if (renderer_) renderer_->SetPassTiming(on);
}

void SdlBackend::SetFlatShortcuts(bool on) {
    if (renderer_) renderer_->SetFlatShortcuts(on);
}

void SdlBackend::FinishGpu() {
    if (context_ != nullptr) glFinish();
}

bool SdlBackend::ReadPixels(PngImage& image) {
    if (!renderer_) return false;
    int w = 1;
    int h = 1;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // The back buffer is undefined after a swap: draw the same state again.
    renderer_->RenderFrame();
    glFinish();
    std::vector<uint8_t> rows(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    image.width = w;
    image.height = h;
    image.rgba.resize(rows.size());
    size_t stride = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // GL returns the bottom row first and PngImage wants the top one first: in a picture 600
        // rows high, output row 0 comes from row 599.
        const uint8_t* src = &rows[static_cast<size_t>(h - 1 - y) * stride];
        uint8_t* dst = &image.rgba[static_cast<size_t>(y) * stride];
        for (size_t i = 0; i < stride; i += 4) {
            dst[i] = src[i];
            dst[i + 1] = src[i + 1];
            dst[i + 2] = src[i + 2];
            // Alpha left in the framebuffer by blending would make the picture see-through, so it
            // is replaced.
            dst[i + 3] = 255;
        }
    }
    return true;
}

bool SdlBackend::Screenshot(const std::string& path, std::string& error) {
    PngImage image;
    if (!ReadPixels(image)) {
        error = "no picture: the backend has not started";
        return false;
    }
    return WritePng(path, image, error);
}

const RenderStats& SdlBackend::LastRenderStats() const {
    // Lets callers hold a valid reference to all-zero figures before Start has made a renderer.
    static const RenderStats none;
    return renderer_ ? renderer_->LastStats() : none;
}

const std::string& SdlBackend::FontPath() const {
    static const std::string none;
    return fonts_ ? fonts_->RegularPath() : none;
}

}  // namespace engine
