#pragma once
// The tip line at the bottom of the tank: one label, made on first use, showing a warning (red) or a
// tip (green) until it is hidden.

#include "engine/base/Color.h"

#include <string>

namespace engine {
class Label;
}
struct TankFacts;

class TipLine {
  public:
    static constexpr int kTipLabelZ = 59;

    explicit TipLine(const TankFacts& facts) : facts_(facts) {}

    void showTipLabel(const std::string& text, engine::Color3B textColor, engine::Color3B outlineColor);
    void showWarningBottomLabelWithText(const std::string& text);
    void showTipBottomLabelWithText(const std::string& text);
    void hideTipLabel();
    // The resting squid was hit: the tip blinks.
    void blink();
    // Null before first use.
    engine::Label* getTipLabel() const { return label_; }

  private:
    const TankFacts& facts_;
    engine::Label* label_ = nullptr;
};
