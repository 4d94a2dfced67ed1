/*
 * Sets up scenes and layers at the device's visible size and draws a coloured layer as one solid
 * rectangle. The size is read during init, so a later change of the visible size does not reach
 * nodes already set up here. Both LayerColor::create forms end in the sized initWithColor, which
 * stores the colour on the node for draw to read back.
 */
#include "engine/scene/Scene.h"

#include "engine/platform/Device.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Renderer.h"

namespace engine {

Scene* Scene::create() {
    return engine::create<Scene>();
}

bool Scene::init() {
    setContentSize(Device::instance().getVisibleSize());
    return true;
}

Layer* Layer::create() {
    return engine::create<Layer>();
}

bool Layer::init() {
    setContentSize(Device::instance().getVisibleSize());
    return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size s = Device::instance().getVisibleSize();
    return initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    setContentSize({width, height});
    // The colour is split: {255, 0, 0, 128} becomes red with opacity 128.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    renderer.drawSolidRect(getContentSize(), nodeToWorld, getDisplayedColor(), getDisplayedOpacity());
}

} // namespace engine
