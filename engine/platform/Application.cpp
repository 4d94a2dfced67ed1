/*
 * Holds the one live application and the surface attributes, runs the quit hooks, and turns the
 * program's device and language options into settings on the shared Device. The constructor
 * registers the object and the destructor clears it, so the old one must be gone before a new one
 * is made. Device set-up relies on two static helpers, for frame size and locale, that also work
 * alone.
 */
#include "engine/platform/Application.h"

#include <cassert>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

Application* current = nullptr;
GLContextAttrs contextAttrs;

} // namespace

Application::Application() {
    assert(!current && "Only one Application may exist at a time: destroy the old one first");
    current = this;
}

Application::~Application() {
    // With asserts compiled out, a second object may have taken over the pointer; the older one
    // must not clear it.
    if (current == this)
        current = nullptr;
}

Application* Application::getInstance() {
    return current;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
    return contextAttrs;
}

void Application::runQuitHooks() {
    if (quitDone_)
        return;
    // Set before the loop, so a hook that calls this function again returns at once instead of
    // running the hooks twice.
    quitDone_ = true;
    for (auto& hook : quitHooks_)
        if (hook)
            hook();
}

Size Application::frameSizeFor(DeviceOption device) {
    switch (device) {
    case DeviceOption::Phone960:
        return {960, 640};
    case DeviceOption::Tablet:
        return {1024, 768};
    case DeviceOption::Default:
    case DeviceOption::Phone:
        break;
    }
    return {800, 450};
}

DeviceLanguage Application::languageFromLocale(const char* locale) {
    if (!locale)
        return DeviceLanguage::Other;
    // Only the first two letters count, and case matters: "zh_CN.UTF-8" gives Chinese, "C" falls
    // through to Other.
    if (std::strncmp(locale, "zh", 2) == 0)
        return DeviceLanguage::Chinese;
    if (std::strncmp(locale, "ko", 2) == 0)
        return DeviceLanguage::Korean;
    return DeviceLanguage::Other;
}

void Application::setupDevice(DeviceOption device, LanguageOption language) {
    Device& d = Device::instance();
    switch (device) {
    case DeviceOption::Default:
        d.setDeviceClass(DeviceClass::Other);
        break;
    case DeviceOption::Phone:
    case DeviceOption::Phone960:
        d.setDeviceClass(DeviceClass::Phone);
        break;
    case DeviceOption::Tablet:
        d.setDeviceClass(DeviceClass::Tablet);
        break;
    }
    d.setFrameSize(frameSizeFor(device));

    switch (language) {
    case LanguageOption::English:
        d.setLanguage(DeviceLanguage::Other);
        break;
    case LanguageOption::Korean:
        d.setLanguage(DeviceLanguage::Korean);
        break;
    case LanguageOption::Chinese:
        d.setLanguage(DeviceLanguage::Chinese);
        break;
    case LanguageOption::Default: {
        const char* locale = nullptr;
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(var);
            // An empty variable counts as unset. The first non-empty one decides even when its
            // language is not a known one: LC_ALL=C with LANG=ko_KR gives Other.
            if (v && *v) {
                locale = v;
                break;
            }
        }
        d.setLanguage(languageFromLocale(locale));
        break;
    }
    }
}

} // namespace engine
