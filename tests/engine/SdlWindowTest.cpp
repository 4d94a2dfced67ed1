// The window on SDL's offscreen driver, in a child process (the video drivers keep allocations past
// exit, which the leak check would count): letterboxing that follows a resize while the device stays,
// the mouse and fingers as touches in design points, typed text for the field holding the keyboard,
// minimise, restore and quit reported to the program, and touches held over a minimise.

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/headless/TestHarness.h"
#include "engine/director/Director.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TextField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int failures = 0;
#define CHILD_CHECK(cond)                                                                                    \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond);                                  \
            ++failures;                                                                                      \
        }                                                                                                    \
    } while (0)

const uint8_t* at(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    return &rgba[(size_t(y) * width + x) * 4];
}

void windowChecks() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    engine::TestHarness harness;
    // A 960-wide phone: the device the screens lay out for, whatever the window's size.
    engine::Device::instance().setDeviceClass(engine::DeviceClass::Phone);
    engine::Device::instance().setFrameSize({960, 640});
    engine::Scene* scene = harness.runEmptyScene();
    scene->addChild(engine::LayerColor::create({255, 255, 255, 255}, 800, 450));
    std::vector<engine::Vec2> began;
    std::vector<std::string> phases;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
        began.push_back(t->getLocation());
        phases.push_back("began");
        return true;
    };
    listener->onTouchEnded = [&](engine::Touch*, engine::Event*) { phases.push_back("ended"); };
    listener->onTouchCancelled = [&](engine::Touch*, engine::Event*) { phases.push_back("cancelled"); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  scene);

    engine::SdlWindow window;
    std::string error;
    CHILD_CHECK(window.open("test", {800, 450}, {800, 450}, error));
    if (failures)
        return;
    auto frame = [&](int& w, int& h, std::vector<uint8_t>& rgba) {
        window.pollEvents();
        window.renderer().beginFrame();
        scene->visit(window.renderer(), engine::AffineTransform::identity());
        CHILD_CHECK(window.readPixels(w, h, rgba));
        window.present();
    };
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    frame(w, h, rgba);
    CHILD_CHECK(w == 800 && h == 450);
    CHILD_CHECK(at(rgba, w, 5, 5)[0] == 255);

    // Fingers, normalised to the window, become touches of their own ids in design points (y up).
    window.postFinger(0, 10, 0.25f, 0.5f);
    window.postFinger(0, 11, 0.75f, 0.25f);
    window.postFinger(2, 10, 0.25f, 0.5f);
    window.postFinger(2, 11, 0.75f, 0.25f);
    window.pollEvents();
    CHILD_CHECK(began.size() == 2);
    if (began.size() == 2) {
        CHILD_CHECK(std::abs(began[0].x - 200) < 1.5f && std::abs(began[0].y - 225) < 1.5f);
        CHILD_CHECK(std::abs(began[1].x - 600) < 1.5f && std::abs(began[1].y - 337.5f) < 1.5f);
    }
    began.clear();

    // Typing reaches the field that holds the keyboard, and nothing else.
    auto* field = engine::TextField::create("<name>", "Font/tf2build.ttf", 22, engine::Size(300, 34));
    scene->addChild(field);
    window.postTextInput("lost");
    window.pollEvents();
    CHILD_CHECK(field->getString().empty());
    CHILD_CHECK(field->attachWithIME());
    window.postTextInput("Jo\xc3\xa9");
    window.postTextInput("x");
    window.postBackspace();
    window.pollEvents();
    CHILD_CHECK(field->getString() == "Jo\xc3\xa9");
    window.postBackspace();
    window.pollEvents();
    CHILD_CHECK(field->getString() == "Jo");
    field->detachWithIME();

    // Wider window: bars of 100 pixels at the sides; the device's frame, and so its image suffix, stay.
    window.setWindowSize(1000, 450);
    frame(w, h, rgba);
    CHILD_CHECK(engine::Device::instance().getFrameSize().width == 960);
    CHILD_CHECK(engine::Device::instance().getFrameSize().height == 640);
    CHILD_CHECK(engine::FileUtils::deviceSuffix() == "-4s");
    CHILD_CHECK(w == 1000 && h == 450);
    if (w == 1000 && h == 450) {
        CHILD_CHECK(at(rgba, w, 50, 200)[0] == 0);
        CHILD_CHECK(at(rgba, w, 950, 200)[0] == 0);
        CHILD_CHECK(at(rgba, w, 150, 200)[0] == 255);
    }

    // The mouse at window pixel (150, 100) is design point (50, 350).
    window.postMouseButton(true, 150, 100);
    window.postMouseButton(false, 150, 100);
    engine::SdlWindow::Events events = window.pollEvents();
    CHILD_CHECK(began.size() == 1);
    if (began.size() == 1)
        CHILD_CHECK(std::abs(began[0].x - 50) < 1.5f && std::abs(began[0].y - 350) < 1.5f);

    // Fingers too land in the design area between the bars: window x 250 is design x 150.
    began.clear();
    window.postFinger(0, 12, 0.25f, 0.5f);
    window.postFinger(2, 12, 0.25f, 0.5f);
    window.pollEvents();
    CHILD_CHECK(began.size() == 1);
    if (began.size() == 1)
        CHILD_CHECK(std::abs(began[0].x - 150) < 1.5f && std::abs(began[0].y - 225) < 1.5f);

    // Presses and fingers on the bars are off the screen: no touch, and their releases end nothing.
    phases.clear();
    window.postMouseButton(true, 50, 200);
    window.postMouseButton(false, 50, 200);
    window.postMouseButton(true, 950, 200);
    window.postMouseButton(false, 150, 200);
    window.postFinger(0, 14, 0.05f, 0.5f);
    window.postFinger(2, 14, 0.5f, 0.5f);
    window.postFinger(0, 15, 0.97f, 0.5f);
    window.postFinger(2, 15, 0.97f, 0.5f);
    window.pollEvents();
    CHILD_CHECK(phases.empty());

    // A release with no press held is no click.
    phases.clear();
    window.postMouseButton(false, 500, 225);
    window.pollEvents();
    CHILD_CHECK(phases.empty());

    // Minimised with the button and a finger held: both touches are cancelled. The release went
    // elsewhere, so SDL swallows the next press: its release alone is the whole click, at (400, 225).
    window.postMouseButton(true, 150, 100);
    window.postFinger(0, 13, 0.5f, 0.5f);
    window.pollEvents();
    phases.clear();
    began.clear();
    window.postShown(false);
    events = window.pollEvents();
    CHILD_CHECK(events.background && !events.foreground && window.isMinimised());
    CHILD_CHECK(phases == (std::vector<std::string>{"cancelled", "cancelled"}));
    window.postFinger(2, 13, 0.5f, 0.5f);
    window.postShown(true);
    window.postMouseButton(false, 500, 225);
    window.pollEvents();
    CHILD_CHECK(phases == (std::vector<std::string>{"cancelled", "cancelled", "began", "ended"}));
    if (began.size() == 1)
        CHILD_CHECK(std::abs(began[0].x - 400) < 1.5f && std::abs(began[0].y - 225) < 1.5f);
    // Once only: the next lone release is no click.
    window.postMouseButton(false, 500, 225);
    window.pollEvents();
    CHILD_CHECK(phases.size() == 4);

    window.postShown(false);
    events = window.pollEvents();
    CHILD_CHECK(events.background && !events.foreground && window.isMinimised());
    window.postShown(false);
    CHILD_CHECK(!window.pollEvents().background); // already in the background
    window.postShown(true);
    events = window.pollEvents();
    CHILD_CHECK(events.foreground && !events.background && !window.isMinimised());
    window.postQuit();
    CHILD_CHECK(window.pollEvents().quit);
}

TEST(SdlWindowTest, LetterboxFollowsResizingAndEventsBecomeTouchesAndHooks) {
    std::fflush(nullptr);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        windowChecks();
        std::fflush(nullptr);
        _exit(failures == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the window checks crashed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "window checks failed (see the lines above)";
}

} // namespace
