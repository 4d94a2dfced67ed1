/*
 * Runs an application from start to exit code, either headless for a set number of frames or in a
 * window paced at 60 frames a second. The entry point checks files, data and display, sets up the
 * platform, makes the application and hands it to one of the two loops. In both, scripted input is
 * delivered before the director runs the frame, and the screenshot and scene dump are made before
 * the shutdown. The engine holds plain pointers to the renderers, font backend and audio made
 * here, so these are detached before their owners go.
 */
#include "app/Shell.h"

#include "app/InputScript.h"
#include "app/Options.h"
#include "app/RunFiles.h"

#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/backend/sdl/SdlAudioEngine.h"
#include "engine/backend/sdl/SdlFontBackend.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/SoftwareCanvas.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/Texture2D.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

namespace app {
namespace {

// Both loops pass this fixed step, whatever time a frame really took, so the same frame number
// means the same scene time in a window and headless.
constexpr float kFrameStep = 1.0f / 60;
constexpr const char* kTag = "aquarium";

// SIGTERM or SIGINT: the run ends after its current frame, through the same quit as a closed window.
volatile std::sig_atomic_t quitSignal = 0;

// A handler may do very little without risk of breaking the code it interrupts, so it only stores
// the number. The loops look at it between frames.
extern "C" void onQuitSignal(int signal) {
    quitSignal = signal;
}

// Before SDL starts, which then leaves these two to us.
void catchQuitSignals() {
    quitSignal = 0;
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void setUpPlatform(const Options& o) {
    engine::Application::setupDevice(o.device, o.language);
    engine::Random::instance().seed(o.seed ? *o.seed : std::random_device{}());
    // Without --date the string is empty, which gives no time and so an offset of 0.
    const std::optional<std::time_t> noon = noonOfDate(o.date);
    // The offset is the distance from now to the chosen noon. At 15:00 on the chosen day itself it
    // is -10800 seconds, three hours back.
    engine::Clock::instance().setOffset(noon ? *noon - std::time(nullptr) : 0);
    engine::SettingsStore::instance().open(o.dataDir.empty() ? engine::SettingsStore::defaultDataDir()
                                                             : o.dataDir);
}

void writeDump(const std::string& path) {
    if (path.empty())
        return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // If the open failed, this write fails as well, so the one check below also covers a path that
    // cannot be opened. A failed dump is logged and does not change the exit code.
    out << engine::dumpRunningSceneJson() << "\n";
    if (!out)
        engine::log(engine::LogLevel::Error, kTag, "cannot write the scene dump " + path);
}

std::string windowTitle(const engine::Application& application) {
    return application.getViewTitle().empty() ? "Aquarium" : application.getViewTitle();
}

// The end of every run: quit hooks, settings on disk, scenes ended, the application gone.
void shutDown(std::unique_ptr<engine::Application>& application) {
    if (application)
        application->runQuitHooks();
    // The flush follows the quit hooks so that settings written by a hook reach the disk as well.
    engine::SettingsStore::instance().flush();
    engine::Director::getInstance()->setRenderer(nullptr);
    engine::Director::reset();
    // The pointer is taken by reference, so the caller's own pointer is empty afterwards. The
    // application goes after the director's reset, while the backends below are still set.
    application.reset();
    engine::RenderTexture::setBackend(nullptr);
    engine::FontRenderer::setBackend(nullptr);
}

// Headless frames draw no pixels: an atlas inflates only when a snapshot or the screenshot reads it.
struct PixelsOnFirstUse {
    PixelsOnFirstUse() { engine::Texture2D::setPixelsOnFirstUse(true); }
    ~PixelsOnFirstUse() { engine::Texture2D::setPixelsOnFirstUse(false); }
};

int runHeadless(const Options& o, std::unique_ptr<engine::Application>& application,
                std::vector<InputEvent> script) {
    // The guard turns the mode on before the launch can load any texture, and its destructor turns
    // it off on every way out of this function.
    PixelsOnFirstUse pixelsOnFirstUse;
    // The renderer lives on this stack and the director keeps its address, so each return below
    // goes through the shutdown first.
    engine::HeadlessRenderer headless;
    engine::Director* director = engine::Director::getInstance();
    director->setRenderer(&headless);
    application->initGLContextAttrs();
    if (!application->applicationDidFinishLaunching()) {
        engine::log(engine::LogLevel::Error, kTag, "the game did not launch");
        shutDown(application);
        return 1;
    }
    // Snapshots and the screenshot draw in software at the design size the launch chose.
    engine::SoftwareCanvas canvas(engine::Device::instance().getDesignSize());
    // Without a valid canvas the frames still run. Only a requested screenshot then turns the exit
    // code to 1.
    if (canvas.isValid())
        engine::RenderTexture::setBackend(&canvas.renderer());
    InputPlayer input(std::move(script));
    uint64_t frames = o.frames.value_or(0);
    // A signal is noticed before the next frame starts. The code after the loop still runs, so a
    // stopped run writes its screenshot and dump too.
    for (uint64_t f = 0; f < frames && !quitSignal; ++f) {
        input.deliver(f);
        director->mainLoop(kFrameStep);
    }
    int status = 0;
    if (!o.screenshotFile.empty()) {
        if (canvas.isValid())
            canvas.drawFrame(director->getRunningScene());
        if (!canvas.isValid() || !canvas.savePng(o.screenshotFile))
            status = 1;
    }
    writeDump(o.dumpSceneFile);
    // This has to come before the function ends, because the render textures still point at the
    // canvas's renderer until then.
    shutDown(application);
    return status;
}

int runWindow(const Options& o, std::unique_ptr<engine::Application>& application,
              std::vector<InputEvent> script) {
    application->initGLContextAttrs();
    engine::Device& device = engine::Device::instance();
    auto window = std::make_unique<engine::SdlWindow>();
    std::string error;
    // At this point nothing has been launched and no renderer has been set, so dropping the
    // application is enough and the full shutdown is not used.
    if (!window->open(windowTitle(*application), device.getFrameSize(), device.getDesignSize(), error)) {
        std::fprintf(stderr, "%s\n", noDisplayMessage(error).c_str());
        application.reset();
        return 2;
    }
    auto audio =
        std::make_unique<engine::SdlAudioEngine>(o.verbose); // the sound library speaks only when asked
    // Audio and renderer are in place before the launch, which may already use them.
    engine::AudioEngine::setInstance(audio.get());
    engine::Director* director = engine::Director::getInstance();
    director->setRenderer(&window->renderer());
    engine::RenderTexture::setBackend(&window->renderer());

    int status = 0;
    if (!application->applicationDidFinishLaunching()) {
        engine::log(engine::LogLevel::Error, kTag, "the game did not launch");
        // A failed launch does not return here. It keeps the loop from starting and goes on to the
        // common ending, so window and audio are released in the same order as in a good run.
        status = 1;
    }
    InputPlayer input(std::move(script));
    uint64_t frame = 0;
    // Ticks are whole numbers: a counter of 1000000000 ticks a second gives 16666666 for each
    // frame.
    const Uint64 ticksPerFrame = SDL_GetPerformanceFrequency() / 60;
    Uint64 next = SDL_GetPerformanceCounter();
    bool running = status == 0 && !(o.frames && *o.frames == 0);
    std::vector<uint8_t> lastFrame;
    int lastW = 0, lastH = 0;
    while (running) {
        engine::SdlWindow::Events events = window->pollEvents();
        if (events.background)
            application->applicationDidEnterBackground();
        if (events.foreground)
            application->applicationWillEnterForeground();
        // Leaving here skips the frame altogether, so its input is not delivered and the frame
        // count stays as it was.
        if (events.quit || quitSignal)
            break;
        // Title and design size are read again for each frame, so a change made by the application
        // while running shows in the window.
        window->setTitle(windowTitle(*application));
        window->setDesignSize(device.getDesignSize());

        input.deliver(frame);
        director->mainLoop(kFrameStep);
        ++frame;
        // The counter has already moved on: with --frames 3 this becomes true after the frame
        // numbered 2, the third one.
        bool last = o.frames && frame >= *o.frames;
        // The pixels are read before present, because SDL does not promise what the back buffer
        // holds afterwards.
        if (last && !o.screenshotFile.empty() && !window->readPixels(lastW, lastH, lastFrame))
            status = 1;
        if (!window->isMinimised())
            window->present();
        if (last)
            break;

        // 60 frames a second: wait for the next frame's time; after a long stall start afresh.
        next += ticksPerFrame;
        // The due time grows by a fixed step and not from the current time, so a frame that is a
        // little late is made up for by shorter waits. Up to ten frames of delay are caught up
        // without waiting; beyond that the schedule restarts from now.
        Uint64 now = SDL_GetPerformanceCounter();
        // The comparison comes first because the values are unsigned, and a negative difference
        // would wrap to a huge one. The wait is cut to whole milliseconds, so 10.9 becomes 10.
        if (now < next)
            SDL_Delay(Uint32((next - now) * 1000 / SDL_GetPerformanceFrequency()));
        else if (now - next > ticksPerFrame * 10)
            next = now;
    }
    if (!o.screenshotFile.empty()) {
        // A window closed before --frames ran out (or --frames 0): the scene is drawn again to be read.
        if (lastFrame.empty() && director->getRunningScene()) {
            // This needs the running scene and the window's renderer, so it has to happen before
            // the shutdown below.
            window->renderer().beginFrame();
            director->getRunningScene()->visit(window->renderer(), engine::AffineTransform::identity());
            window->readPixels(lastW, lastH, lastFrame);
        }
        // With no scene to draw, the pixel buffer is still empty and the missing screenshot makes
        // the exit code 1.
        if (lastFrame.empty() || !engine::writePngFile(o.screenshotFile, lastW, lastH, lastFrame))
            status = 1;
    }
    writeDump(o.dumpSceneFile);
    // Quit hooks and the end of the scenes run while audio and window still exist. Only then is
    // the audio instance unset, and the two objects are destroyed after that.
    shutDown(application);
    engine::AudioEngine::setInstance(nullptr);
    audio.reset();
    window.reset();
    return status;
}

} // namespace

std::string noDisplayMessage(const std::string& reason) {
    return "aquarium: no display to open a window on (" + reason + "); use --headless --frames N";
}

// Returns 0 for a good run, 1 when the data pack or the application is missing, the launch fails
// or a screenshot cannot be made, and 2 when a named file or the display cannot be used.
int runProgram(const Options& o, const ApplicationFactory& factory) {
    engine::setLogThreshold(o.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
    std::vector<InputEvent> script;
    // This check comes before the settings store is opened and any window appears, so a mistyped
    // path ends the run with no other effect.
    if (std::string error = prepareRunFiles(o, script); !error.empty()) {
        std::fprintf(stderr, "aquarium: %s\n", error.c_str());
        return 2;
    }
    if (engine::FileUtils::instance().getRoots().empty()) {
        std::fprintf(
            stderr, "aquarium: no data pack (a folder holding res/) beside the program nor in %s\n",
            (engine::FileUtils::programFolder() + "/" + engine::FileUtils::dataPackFromProgram()).c_str());
        return 1;
    }
    catchQuitSignals();
    std::string reason;
    // A headless run skips this test, so it works on a machine without a display.
    if (!o.headless && !engine::SdlWindow::displayNamed(reason)) {
        std::fprintf(stderr, "%s\n", noDisplayMessage(reason).c_str());
        return 2;
    }
    setUpPlatform(o);
    // An empty factory is allowed and leads to the same error as one that returns null.
    std::unique_ptr<engine::Application> application(factory ? factory() : nullptr);
    if (!application) {
        engine::log(engine::LogLevel::Error, kTag, "no application to run");
        return 1;
    }
    // Text is drawn at twice the design resolution in a window (usually larger than the design).
    engine::SdlFontBackend fonts(o.headless ? 1.0f : 2.0f);
    // The font backend is a local of this function and so outlives both kinds of run, including
    // the release of their scenes.
    engine::FontRenderer::setBackend(&fonts);
    int status = o.headless ? runHeadless(o, application, std::move(script))
                            : runWindow(o, application, std::move(script));
    // The shutdown has done this already in most runs, but a window that does not open returns
    // without it, and the pointer must not outlast the local object.
    engine::FontRenderer::setBackend(nullptr);
    engine::SettingsStore::instance().close();
    // SDL is shut down last, after the window and audio objects made by the windowed run have been
    // destroyed.
    SDL_Quit();
    return status;
}

} // namespace app
