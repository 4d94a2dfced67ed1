#pragma once
// SpriteWithHue: a BaseSprite drawn through the colour-rotation program, which turns the hue of every
// texel about the grey axis and applies the sprite's opacity. The colour variants of fish, pets and
// monsters and most button faces are this hue. A colour tint set on the sprite has no effect: only its
// opacity counts.
//
// The 3x3 matrix M is kept row by row (M[row][column] at index row * 3 + column) and applies to a colour
// taken as a row vector: out[j] = in[0] * M[0][j] + in[1] * M[1][j] + in[2] * M[2][j]. It is computed
// when the hue or the displayed opacity changes, premultiplied by the opacity, and handed to the shader
// state by a per-draw callback as its colour matrix; "u_alpha" carries the opacity (0..1).

#include "game/foundation/BaseSprite.h"

#include <array>
#include <string>

class SpriteWithHue : public BaseSprite {
  public:
    using HueMatrix = std::array<float, 9>;
    static constexpr const char* kProgramName = "colorRotation";

    static SpriteWithHue* create();
    static SpriteWithHue* create(const std::string& fileName);
    static SpriteWithHue* create(const std::string& fileName, const engine::Rect& rectInPixels);
    static SpriteWithHue* createWithTexture(engine::Texture2D* texture);
    static SpriteWithHue* createWithTexture(engine::Texture2D* texture, const engine::Rect& rectInPixels,
                                            bool rotated);
    static SpriteWithHue* createWithSpriteFrame(engine::SpriteFrame* frame);
    static SpriteWithHue* createWithSpriteFrameName(const std::string& frameName);

    // Radians; 0 draws the picture unchanged.
    void setHue(float angle);
    float getHue() const { return hue_; }
    // Read and changed by the rainbow looks of their owners; never by this class.
    float getHueStep() const { return hueStep_; }
    void setHueStep(float step) { hueStep_ = step; }

    // The displayed opacity as 0..1.
    float getAlpha() const;
    // The matrix the next draw uploads (hue rotation premultiplied by the opacity).
    const HueMatrix& getColorMatrix() const { return matrix_; }

    // The rotation about the grey axis by `angle` radians, no luminance correction.
    static HueMatrix hueMatrix(float angle);
    static void premultiplyAlpha(HueMatrix& matrix, float alpha);
    // R = B x A (B on the left), safe when R aliases either.
    static void matrixMult(const HueMatrix& a, const HueMatrix& b, HueMatrix& r);

    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const engine::Color3B& parentColor) override;

  protected:
    bool spriteDidInit() override;
    // Installs the program and runs the colour update once.
    void initShader();
    void updateColorMatrix();
    void updateAlpha();

  private:
    void colorDidUpdate();

    float hueStep_ = 0.1f;
    float hue_ = 0;
    HueMatrix matrix_{1, 0, 0, 0, 1, 0, 0, 0, 1};
};
