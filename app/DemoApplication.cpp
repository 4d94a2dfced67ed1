/*
 * Builds a showcase scene and supplies the launch and pause hooks that run it. Launching bumps a
 * stored counter, registers a quit hook and hands the scene to the director. Building the scene
 * first loads the atlas, because three sprites and both button faces are created from one of its
 * frames. The background and foreground hooks only stop and restart the director's animation.
 */
#include "app/DemoApplication.h"

#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace app {
namespace {

// A hue turn of about 120 degrees: red becomes green, green blue, blue red.
constexpr std::array<float, 9> kHueShift{0, 1, 0, 0, 0, 1, 1, 0, 0};

// The steps depend on each other: the search path comes before the config lookup, and the key
// parts are set before the atlas is loaded.
void loadFirstAtlas() {
    engine::FileUtils& files = engine::FileUtils::instance();
    files.addSearchPath("res");
    engine::ValueMap config = files.getValueMapFromFile("config/GameConfig.plist");
    const engine::ValueVector& key = config["AtlasKey"].asVector();
    // At most four entries are taken, as parts 0 to 3. A longer list is cut there, and a shorter
    // one sets only the parts it has.
    for (size_t i = 0; i < key.size() && i < 4; ++i)
        engine::SpriteFrameCache::instance().setTextureKeyPart(int(i), uint32_t(key[i].asInt64()));
    engine::SpriteFrameCache::instance().addSpriteFramesWithAtlas("Texture/images3");
}

} // namespace

engine::Scene* DemoApplication::createDemoScene() {
    loadFirstAtlas();
    engine::Scene* scene = engine::Scene::create();
    engine::Size size = engine::Director::getInstance()->getVisibleSize();
    scene->addChild(engine::LayerColor::create({20, 60, 120, 255}));
    engine::Sprite* back = engine::Sprite::create("BgV1/bg1.jpg");
    back->setPosition(size.width / 2, size.height / 2);
    scene->addChild(back);

    engine::Sprite* fish = engine::Sprite::createWithSpriteFrameName("BounsPet1EggShake-3.png");
    fish->setPosition(size.width * 0.3f, size.height / 2);
    fish->setScale(2);
    // One full turn takes 4 seconds and ends at the angle it began with, so the endless repeat
    // shows no jump.
    fish->runAction(engine::RepeatForever::create(engine::RotateBy::create(4, 360)));
    scene->addChild(fish);

    engine::Sprite* hued = engine::Sprite::createWithSpriteFrameName("BounsPet1EggShake-3.png");
    hued->setPosition(size.width * 0.7f, size.height / 2);
    hued->setScale(2);
    hued->setFlippedX(true);
    engine::ShaderState* shader = engine::ShaderState::create("hue");
    shader->setColorMatrix(kHueShift);
    hued->setShaderState(shader);
    scene->addChild(hued);

    // Alpha 96 of 255 is about 38 percent, so what lies beneath shows through. The band is as wide
    // as the visible area and 40 points high.
    engine::LayerColor* band = engine::LayerColor::create({255, 255, 255, 96}, size.width, 40);
    scene->addChild(band);

    engine::Label* title = engine::Label::createWithTTF("Aquarium engine demo", "Font/tf2build.ttf", 36);
    title->setTextColor({255, 230, 0, 255});
    title->enableOutline({120, 30, 0, 255}, 3);
    title->setPosition(size.width / 2, size.height - 40);
    scene->addChild(title);

    // A button: its selected face is the hue-shifted frame.
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName("BounsPet1EggShake-3.png");
    engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName("BounsPet1EggShake-3.png");
    engine::ShaderState* pressedShader = engine::ShaderState::create("hue");
    pressedShader->setColorMatrix(kHueShift);
    pressed->setShaderState(pressedShader);
    // The callback keeps a plain pointer to the title, so the title has to stay in the scene for
    // as long as the button can be tapped. Comparing the current text makes each tap switch
    // between the two strings.
    auto* item = engine::MenuItemSprite::create(normal, pressed, [title](engine::Ref*) {
        title->setString(title->getString() == "Aquarium engine demo" ? "Tapped!" : "Aquarium engine demo");
    });
    auto* menu = engine::Menu::create(item);
    menu->setPosition(size.width / 2, 80);
    scene->addChild(menu);
    return scene;
}

bool DemoApplication::applicationDidFinishLaunching() {
    // Counted launches and a mark from the quit hook, left pending: the program's own flush at the end
    // writes them.
    engine::SettingsStore& store = engine::SettingsStore::instance();
    // The new count is built from the stored one, so the key must stay the same in the read and
    // the write.
    store.setInt("demoLaunches", store.getInt("demoLaunches") + 1);
    addQuitHook([] { engine::SettingsStore::instance().setString("demoQuit", "1"); });
    engine::Director::getInstance()->runWithScene(createDemoScene());
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
}

void DemoApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
}

} // namespace app
