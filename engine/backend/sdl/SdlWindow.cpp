/*
 * Runs the desktop window from opening to teardown and turns SDL's event queue into touches, text
 * edits and background or foreground reports. open() must succeed before pollEvents() or present()
 * is called, because both use the renderers it makes. Input flows from the SDL queue through
 * pollEvents(), which filters it, flips it into design points with the renderer's fromTarget() and
 * passes it on through touch() or IMEDispatcher. The mouse and finger state lives between polls,
 * so a press in one call can be matched with its release in a later one. The post functions push
 * made-up events onto the same queue, so they take the same path as real input.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// The first three values equal the 0, 1 and 2 that postFinger() takes. touch() receives them as a
// plain int, since the header does not know this enum.
enum Phase { kBegan, kMoved, kEnded, kCancelled };

} // namespace

// Tears down in the reverse order of open(). The keyboard hook goes first because it calls SDL,
// and the SdlRenderer goes before the SDL_Renderer it borrows and does not own. Each step is
// guarded, so this also cleans up after an open() that stopped halfway.
SdlWindow::~SdlWindow() {
    if (window_)
        IMEDispatcher::instance().setKeyboardHook(nullptr);
    renderer_.reset();
    if (sdlRenderer_)
        SDL_DestroyRenderer(sdlRenderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoInit_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::displayNamed(std::string& reason) {
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = SDL_getenv(var);
        // A variable set to an empty string counts as unset. `reason` is written only when all
        // three fail.
        if (v && *v)
            return true;
    }
    reason = "DISPLAY and WAYLAND_DISPLAY are unset";
    return false;
}

// On failure nothing is undone here: what was already made stays in the members and the destructor
// releases it.
bool SdlWindow::open(const std::string& title, Size frameSize, Size designSize, std::string& error) {
    // Only the display systems the environment names are tried (no noisy probing of the others).
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // Builds the comma-separated driver list SDL tries in order. With both variables set it is
        // "wayland,x11"; with DISPLAY alone it is "x11".
        std::string order;
        if (const char* w = SDL_getenv("WAYLAND_DISPLAY"); w && *w)
            order = "wayland";
        if (const char* x = SDL_getenv("DISPLAY"); x && *x)
            order += order.empty() ? "x11" : ",x11";
        // With neither variable set the hint is left alone, and SDL chooses a driver itself; the
        // check on the current driver below deals with what it falls back to.
        if (!order.empty())
            SDL_SetHint(SDL_HINT_VIDEODRIVER, order.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Set before the driver check, so that the early return there still leaves the destructor to
    // shut the video subsystem down.
    videoInit_ = true;
    // With no display SDL falls back to a driver that shows nothing; that counts as none unless asked
    // for by name in SDL_VIDEODRIVER.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    std::string current = driver ? driver : "";
    // Drivers that show no window are refused unless SDL_VIDEODRIVER is set and not empty, which
    // is how a run without a display can still be asked for.
    if ((current == "offscreen" || current == "dummy" || current == "evdev") && !(asked && *asked)) {
        error = "only SDL's " + current + " driver is available";
        return false;
    }
    // SDL reads these attributes when a window or context for OpenGL is created, so they have to
    // be set before SDL_CreateWindow and SDL_CreateRenderer.
    GLContextAttrs attrs = Application::getGLContextAttrs();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);

    title_ = title;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               int(std::lround(frameSize.width)), int(std::lround(frameSize.height)),
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    // The index -1 takes the first render driver that supports the flags. A failure here is not
    // fatal: it is logged and the software renderer is tried next.
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!sdlRenderer_) {
        log(LogLevel::Info, "SdlWindow",
            std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer_) {
        error = SDL_GetError();
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, designSize);
    // Typed text reaches a text field only while its keyboard is open.
    SDL_StopTextInput();
    // The hook captures nothing, so it holds no pointer to this window. It switches SDL's text
    // input on and off with the game's keyboard.
    IMEDispatcher::instance().setKeyboardHook(
        [](bool open) { open ? SDL_StartTextInput() : SDL_StopTextInput(); });
    return true;
}

// The last title is kept so that calling this with an unchanged one costs no window system call.
// Before open() it does nothing and the title is not remembered.
void SdlWindow::setTitle(const std::string& title) {
    if (window_ && title != title_) {
        title_ = title;
        SDL_SetWindowTitle(window_, title.c_str());
    }
}

// The sizes are compared exactly, and an equal size returns without touching the renderer. Before
// open() the call has no effect.
void SdlWindow::setDesignSize(Size designSize) {
    if (renderer_ && (designSize.width != renderer_->getDesignSize().width ||
                      designSize.height != renderer_->getDesignSize().height))
        renderer_->setDesignSize(designSize);
}

// Hands one touch to the director's dispatcher, with `p` already in design points. A phase outside
// the first three is sent as a cancel.
void SdlWindow::touch(int phase, int id, Vec2 p) {
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    switch (phase) {
    case kBegan:
        d->touchBegan(id, p);
        break;
    case kMoved:
        d->touchMoved(id, p);
        break;
    case kEnded:
        d->touchEnded(id, p);
        break;
    default:
        d->touchCancelled(id, p);
        break;
    }
}

// Drains the queue and returns what happened to the window as flags, while touches and text are
// dispatched during the loop, before the caller sees those flags.
SdlWindow::Events SdlWindow::pollEvents() {
    Events out;
    SDL_Event e;
    Size design = renderer_->getDesignSize();
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                // Hiding and minimising can both be reported for one change, so background_ lets
                // just the first through. The two flags exclude each other and the last change
                // wins: a minimise and a restore in one poll return foreground alone, though held
                // touches were still cancelled.
                if (!background_) {
                    background_ = true;
                    out.background = true;
                    out.foreground = false;
                    cancelHeldTouches();
                }
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                if (background_) {
                    background_ = false;
                    out.foreground = true;
                    out.background = false;
                    // A button let go while the window was away leaves SDL thinking it is held: SDL
                    // then swallows the next press and reports only its release.
                    pressSwallowed_ = buttonHeldAway_ && !(SDL_GetGlobalMouseState(nullptr, nullptr) &
                                                           SDL_BUTTON(SDL_BUTTON_LEFT));
                    // Cleared after use, so one trip to the background can mark at most one
                    // swallowed press. If the button is still physically down on return,
                    // pressSwallowed_ stays false and its later release is ignored.
                    buttonHeldAway_ = false;
                }
                break;
            default:
                break;
            }
            break;
        case SDL_TEXTINPUT:
            if (IMEDispatcher::instance().isKeyboardOpen())
                IMEDispatcher::instance().dispatchInsertText(e.text.text);
            break;
        case SDL_KEYDOWN:
            // Backspace and Enter do not arrive as SDL_TEXTINPUT, so they are taken from key
            // events. Repeats are not filtered, so holding backspace keeps deleting.
            if (IMEDispatcher::instance().isKeyboardOpen()) {
                if (e.key.keysym.sym == SDLK_BACKSPACE)
                    IMEDispatcher::instance().dispatchDeleteBackward();
                else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    IMEDispatcher::instance().dispatchInsertText("\n");
            }
            break;
        // Mouse coordinates arrive in logical pixels (SDL maps them through the logical size); a press
        // on the bars around the design area is off the screen and begins no touch.
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a finger as a mouse with the id SDL_TOUCH_MOUSEID. Those copies
            // are skipped here and below, or one finger would give two touches.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                // A press that does arrive proves SDL swallowed nothing, so the mark is dropped
                // before its release could be taken for a second click.
                pressSwallowed_ = false;
                Vec2 at{float(e.button.x), float(e.button.y)};
                // Leaving before mouseDown_ is set makes the following motion and release be
                // ignored too.
                if (!onScreen(at))
                    break;
                mouseDown_ = true;
                touch(kBegan, 0, renderer_->fromTarget(at));
            }
            break;
        case SDL_MOUSEMOTION:
            // There is no onScreen() test here: a drag begun inside goes on over the bars, so
            // moves and ends can carry points outside the design area.
            if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
                touch(kMoved, 0, renderer_->fromTarget({float(e.motion.x), float(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                touch(kEnded, 0, renderer_->fromTarget({float(e.button.x), float(e.button.y)}));
            } else if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                       pressSwallowed_) {
                // The release of a click whose press SDL swallowed: the whole click, where it ends.
                pressSwallowed_ = false;
                Vec2 at{float(e.button.x), float(e.button.y)};
                if (onScreen(at)) {
                    touch(kBegan, 0, renderer_->fromTarget(at));
                    touch(kEnded, 0, renderer_->fromTarget(at));
                }
            }
            break;
        // Finger coordinates arrive normalised to the logical area; SDL puts those on the bars on its
        // edges, so a finger going down there is off the screen.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The position is scaled to logical pixels and then flipped. On a 400 by 800 design, a
            // finger at (0.25, 0.25) is logical pixel (100, 200) and design point (100, 600).
            Vec2 p = renderer_->fromTarget({e.tfinger.x * design.width, e.tfinger.y * design.height});
            long long key = (long long)e.tfinger.fingerId;
            auto it = fingers_.find(key);
            if (e.type == SDL_FINGERDOWN) {
                // The comparisons are strict because a finger on a bar is reported as exactly 0 or
                // 1.
                bool inside = e.tfinger.x > 0 && e.tfinger.x < 1 && e.tfinger.y > 0 && e.tfinger.y < 1;
                if (it != fingers_.end() || !inside)
                    break;
                // Takes the lowest id not in use, starting at 1 because 0 is the mouse. With 1 and
                // 3 held, the next finger gets 2.
                int id = 1;
                while (std::any_of(fingers_.begin(), fingers_.end(),
                                   [id](const auto& f) { return f.second == id; }))
                    ++id;
                fingers_[key] = id;
                touch(kBegan, id, p);
            } else if (it != fingers_.end()) {
                // The entry is erased after the dispatch, since the touch id is read from it.
                // Fingers not in the map, such as those begun on the bars or cancelled, never get
                // here.
                touch(e.type == SDL_FINGERUP ? kEnded : kMoved, it->second, p);
                if (e.type == SDL_FINGERUP)
                    fingers_.erase(it);
            }
            break;
        }
        default:
            break;
        }
    }
    return out;
}

// The far edges are excluded: on a 400 wide design x = 399 is inside and x = 400 is not.
bool SdlWindow::onScreen(Vec2 targetPixel) const {
    Size design = renderer_->getDesignSize();
    return targetPixel.x >= 0 && targetPixel.y >= 0 && targetPixel.x < design.width &&
           targetPixel.y < design.height;
}

void SdlWindow::cancelHeldTouches() {
    // Must be read before mouseDown_ is cleared, as pollEvents() needs it on return to detect a
    // swallowed press. Clearing both mouse and fingers makes later moves and releases of these
    // touches be ignored, so the dispatcher gets no end after the cancel.
    buttonHeldAway_ = mouseDown_;
    mouseDown_ = false;
    fingers_.clear();
    Director::getInstance()->getEventDispatcher()->cancelAllTouches();
}

void SdlWindow::present() {
    SDL_RenderPresent(sdlRenderer_);
}

} // namespace engine

namespace engine {

// The design size is untouched, so the scene is scaled to fit the new window.
void SdlWindow::setWindowSize(int width, int height) {
    if (window_)
        SDL_SetWindowSize(window_, width, height);
}

void SdlWindow::postMouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // The window id lets SDL find the renderer whose logical size maps these window pixels to
    // logical ones, as for a real click. The zeroed `which` differs from SDL_TOUCH_MOUSEID, so
    // pollEvents() accepts the event.
    e.button.windowID = window_ ? SDL_GetWindowID(window_) : 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// Only the event is queued; the real window is not minimised. Posting the same state twice has no
// further effect, because pollEvents() compares it with background_.
void SdlWindow::postShown(bool shown) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window_ ? SDL_GetWindowID(window_) : 0;
    e.window.event = shown ? SDL_WINDOWEVENT_RESTORED : SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&e);
}

void SdlWindow::postTextInput(const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window_ ? SDL_GetWindowID(window_) : 0;
    // The event holds a small fixed buffer. Longer text is cut to fit and still ends in a zero, so
    // long input has to be posted in pieces.
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", utf8.c_str());
    SDL_PushEvent(&e);
}

void SdlWindow::postBackspace() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window_ ? SDL_GetWindowID(window_) : 0;
    e.key.state = SDL_PRESSED;
    // pollEvents() reads the key symbol and acts on it only while the keyboard is open.
    e.key.keysym.sym = SDLK_BACKSPACE;
    e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    SDL_PushEvent(&e);
}

void SdlWindow::postFinger(int phase, long long fingerId, float x, float y) {
    SDL_Event e{};
    // A phase other than 0 or 1 is sent as the finger going up.
    e.type = phase == 0 ? SDL_FINGERDOWN : phase == 1 ? SDL_FINGERMOTION : SDL_FINGERUP;
    e.tfinger.fingerId = SDL_FingerID(fingerId);
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = phase == 2 ? 0.0f : 1.0f;
    e.tfinger.windowID = window_ ? SDL_GetWindowID(window_) : 0;
    SDL_PushEvent(&e);
}

void SdlWindow::postQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

} // namespace engine
