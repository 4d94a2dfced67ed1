#pragma once
// Layer: a node the size of the visible area, the usual parent of a screen's content.
// LayerColor: a layer filled with one colour and opacity, of any size.

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
  public:
    static Layer* create();
    bool init() override;
    const char* engineTypeName() const override { return "Layer"; }
};

class LayerColor : public Layer {
  public:
    // The visible size.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    static LayerColor* create() { return create(Color4B{0, 0, 0, 0}); }
    bool init() override { return initWithColor(Color4B{0, 0, 0, 0}); }
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    const char* engineTypeName() const override { return "LayerColor"; }
};

} // namespace engine
