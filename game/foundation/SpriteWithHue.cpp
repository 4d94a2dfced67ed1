/*
 * Draws a sprite through a colour matrix built from its hue and displayed opacity. Every creation
 * path ends in spriteDidInit, which installs the shader state and computes the first matrix. After
 * that, setHue and the displayed opacity and colour updates rebuild the matrix and hand it to the
 * state through a draw callback.
 */
#include "game/foundation/SpriteWithHue.h"

#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <cmath>

namespace {

using HueMatrix = SpriteWithHue::HueMatrix;

// This helper and the next two take the sine and cosine, not the angle, so hueMatrix can pass
// fixed values and undo a turn by negating the sine.
HueMatrix xRotateMat(float s, float c) {
    return {1, 0, 0, 0, c, s, 0, -s, c};
}

HueMatrix yRotateMat(float s, float c) {
    return {c, 0, -s, 0, 1, 0, s, 0, c};
}

HueMatrix zRotateMat(float s, float c) {
    return {c, s, 0, -s, c, 0, 0, 0, 1};
}

} // namespace

SpriteWithHue* SpriteWithHue::create() {
    return make<SpriteWithHue>([](SpriteWithHue& s) { return s.init(); });
}

SpriteWithHue* SpriteWithHue::create(const std::string& fileName) {
    return make<SpriteWithHue>([&](SpriteWithHue& s) { return s.initWithFile(fileName); });
}

SpriteWithHue* SpriteWithHue::create(const std::string& fileName, const engine::Rect& rectInPixels) {
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(fileName);
    if (!texture)
        return create(fileName); // the engine's placeholder for a missing image
    return make<SpriteWithHue>([&](SpriteWithHue& s) { return s.initWithTexture(texture, rectInPixels); });
}

SpriteWithHue* SpriteWithHue::createWithTexture(engine::Texture2D* texture) {
    return make<SpriteWithHue>([&](SpriteWithHue& s) { return s.initWithTexture(texture); });
}

SpriteWithHue* SpriteWithHue::createWithTexture(engine::Texture2D* texture, const engine::Rect& rectInPixels,
                                                bool rotated) {
    if (!rotated)
        return make<SpriteWithHue>(
            [&](SpriteWithHue& s) { return s.initWithTexture(texture, rectInPixels); });
    // A rotated picture goes through a sprite frame whose original size has the sides swapped: a
    // rectangle of 30 by 50 gives 50 by 30.
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(
        texture, rectInPixels, true, {}, engine::Size{rectInPixels.size.height, rectInPixels.size.width});
    return createWithSpriteFrame(frame);
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrame(engine::SpriteFrame* frame) {
    return make<SpriteWithHue>([&](SpriteWithHue& s) { return s.initWithSpriteFrame(frame); });
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrameName(const std::string& frameName) {
    return make<SpriteWithHue>([&](SpriteWithHue& s) { return s.initWithSpriteFrameName(frameName); });
}

bool SpriteWithHue::spriteDidInit() {
    if (!BaseSprite::spriteDidInit())
        return false;
    hueStep_ = 0.1f;
    // Has to be set before initShader, which computes the first matrix from it.
    hue_ = 0;
    initShader();
    return true;
}

void SpriteWithHue::initShader() {
    // The state goes in before the colour update, because both uniform updates skip their work
    // when there is no state.
    setShaderState(engine::ShaderState::create(kProgramName));
    colorDidUpdate();
}

void SpriteWithHue::setHue(float angle) {
    hue_ = angle;
    updateColorMatrix();
}

float SpriteWithHue::getAlpha() const {
    return static_cast<float>(getDisplayedOpacity()) / 255.0f;
}

void SpriteWithHue::updateAlpha() {
    if (engine::ShaderState* state = getShaderState())
        state->setUniformFloat("u_alpha", getAlpha());
}

// Starts from hue_ each time instead of scaling matrix_, so repeated opacity changes do not
// multiply up. The callback holds its own copy of the matrix, so each change has to install a new
// one.
void SpriteWithHue::updateColorMatrix() {
    HueMatrix m = hueMatrix(hue_);
    premultiplyAlpha(m, getAlpha());
    matrix_ = m;
    if (engine::ShaderState* state = getShaderState())
        state->setDrawCallback([m](engine::ShaderState& s) { s.setColorMatrix(m); });
}

void SpriteWithHue::colorDidUpdate() {
    updateColorMatrix();
    updateAlpha();
}

void SpriteWithHue::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The base call comes first because getAlpha reads the displayed opacity that it updates.
    BaseSprite::updateDisplayedOpacity(parentOpacity);
    colorDidUpdate();
}

void SpriteWithHue::updateDisplayedColor(const engine::Color3B& parentColor) {
    BaseSprite::updateDisplayedColor(parentColor);
    colorDidUpdate();
}

void SpriteWithHue::matrixMult(const HueMatrix& a, const HueMatrix& b, HueMatrix& r) {
    // The sum is gathered in a temporary because hueMatrix passes m as both an input and the
    // result.
    HueMatrix t{};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            for (int k = 0; k < 3; ++k)
                t[row * 3 + col] += b[row * 3 + k] * a[k * 3 + col];
    r = t;
}

// Tilts the grey axis onto z, turns about z by the angle, then undoes the two tilts in reverse
// order. The constants are the sine and cosine of 45 degrees, then 1/sqrt(3) and sqrt(2/3). The
// grey (1, 1, 1) becomes (1, 0, 1.414) after the x turn and (0, 0, 1.732) after the y turn; the z
// turn leaves that alone, so greys keep their colour at any angle.
SpriteWithHue::HueMatrix SpriteWithHue::hueMatrix(float angle) {
    const float s1 = 0.70710677f, c1 = 0.70710677f;
    const float s2 = 0.57735026f, c2 = 0.81649661f;
    HueMatrix m = xRotateMat(s1, c1);
    matrixMult(yRotateMat(-s2, c2), m, m);
    matrixMult(zRotateMat(std::sin(angle), std::cos(angle)), m, m);
    matrixMult(yRotateMat(s2, c2), m, m);
    matrixMult(xRotateMat(-s1, c1), m, m);
    return m;
}

void SpriteWithHue::premultiplyAlpha(HueMatrix& matrix, float alpha) {
    for (float& v : matrix)
        v *= alpha;
}
