/*
 * Collects nodes between beginWithClear and end, then turns them into one texture shown by a held
 * sprite. capture stores a reference and a transform; nothing is drawn until end hands the list to
 * the shared back end. If that fails or there is no back end, end fills the image with the clear
 * colour instead. snapshotScene runs the whole sequence on the running scene.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {
// Shared by all render textures and not owned, so it must outlive its use here or be set back to
// null first.
RenderTargetBackend* currentBackend = nullptr;
constexpr int kMaxSide = 8192;

std::vector<uint8_t> cleared(int width, int height, Color4B clear) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4)
        rgba[i] = clear.r, rgba[i + 1] = clear.g, rgba[i + 2] = clear.b, rgba[i + 3] = clear.a;
    return rgba;
}
} // namespace

void RenderTexture::setBackend(RenderTargetBackend* backend) {
    currentBackend = backend;
}
RenderTargetBackend* RenderTexture::getBackend() {
    return currentBackend;
}

RenderTexture* RenderTexture::create(int width, int height) {
    auto* rt = new (std::nothrow) RenderTexture();
    if (rt && rt->initWithSize(width, height)) {
        rt->autorelease();
        return rt;
    }
    delete rt;
    return nullptr;
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!Node::init())
        return false;
    // A zero or negative request still gives an image one pixel on that side.
    width_ = std::clamp(width, 1, kMaxSide);
    height_ = std::clamp(height, 1, kMaxSide);
    setContentSize({float(width_), float(height_)});
    Texture2D* texture =
        Texture2D::createWithPixels(width_, height_, cleared(width_, height_, {0, 0, 0, 0}), "RenderTexture");
    sprite_.reset(Sprite::createWithTexture(texture));
    return bool(sprite_);
}

RenderTexture* RenderTexture::snapshotScene() {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    if (!scene)
        return nullptr;
    Size size = director->getVisibleSize();
    RenderTexture* rt = create(int(std::lround(size.width)), int(std::lround(size.height)));
    if (!rt)
        return nullptr;
    rt->beginWithClear({0, 0, 0, 255});
    rt->capture(scene);
    rt->end();
    return rt;
}

void RenderTexture::beginWithClear(Color4B clear) {
    assert(!capturing_ && "RenderTexture::begin() twice: call end() first");
    capturing_ = true;
    clear_ = clear;
    captured_.clear();
}

void RenderTexture::capture(Node* node) {
    assert(capturing_ && "RenderTexture::capture() outside begin()/end()");
    if (!capturing_ || !node)
        return;
    Node* parent = node->getParent();
    // The reference keeps the node alive until end(). The transform is the parent's, fixed at this
    // moment; the back end adds the node's own, so passing the node's world transform would apply
    // that twice.
    captured_.emplace_back(RefPtr<Node>(node),
                           parent ? parent->getNodeToWorldTransform() : AffineTransform{});
}

void RenderTexture::end() {
    if (!capturing_)
        return;
    capturing_ = false;
    std::vector<uint8_t> rgba;
    bool drawn = false;
    if (currentBackend) {
        std::vector<std::pair<Node*, AffineTransform>> nodes;
        for (auto& [node, transform] : captured_)
            nodes.emplace_back(node.get(), transform);
        // Success counts only with a complete RGBA image: 100 x 50 needs 20000 bytes. Any other
        // size is treated as not drawn and replaced below.
        drawn = currentBackend->renderNodes(nodes, width_, height_, clear_, rgba) &&
                rgba.size() == size_t(width_) * size_t(height_) * 4;
        if (!drawn)
            log(LogLevel::Warning, "RenderTexture",
                "the back end could not draw the snapshot; it stays blank");
    }
    if (!drawn)
        rgba = cleared(width_, height_, clear_);
    // Releases the nodes. This must come after renderNodes, whose raw pointers rely on these
    // references.
    captured_.clear();
    Texture2D* texture = Texture2D::createWithPixels(width_, height_, std::move(rgba), "RenderTexture");
    sprite_->setTexture(texture);
    sprite_->setTextureRect({0, 0, float(width_), float(height_)});
}

void RenderTexture::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    Node::visit(renderer, parentToWorld);
    // A sprite placed under another node is drawn through that parent, so drawing it here as well
    // would show it twice.
    if (isVisible() && sprite_ && !sprite_->getParent())
        sprite_->visit(renderer, parentToWorld.concat(getNodeToParentTransform()));
}

} // namespace engine
