/*
 * Shows one line of text near the bottom of the tank through a single label that is created on
 * first use, then hidden and reused rather than removed. The warning and tip methods both go
 * through showTipLabel, while hiding and blinking do nothing until it has made the label.
 */
#include "game/tank/parts/TipLine.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Device.h"
#include "engine/scene/Label.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/parts/TankFacts.h"

using namespace engine;

void TipLine::showTipLabel(const std::string& text, Color3B textColor, Color3B outlineColor) {
    if (!label_) {
        bool chinese = Device::instance().getLanguage() == DeviceLanguage::Chinese;
        label_ = Label::createWithTTF("", getTTFFontName(), chinese ? 22.0f : 20.0f);
        label_->setTextColor({textColor.r, textColor.g, textColor.b, 255});
        label_->enableOutline({outlineColor.r, outlineColor.g, outlineColor.b, 255}, 1);
        label_->setPosition(facts_.visibleSize.width / 2, 20);
        facts_.layer->addChild(label_, kTipLabelZ);
    }
    label_->setString(text);
    label_->runAction(FadeIn::create(0.1f));
    label_->setVisible(true);
    label_->setLocalZOrder(kTipLabelZ);
}

void TipLine::showWarningBottomLabelWithText(const std::string& text) {
    showTipLabel(text, {255, 50, 96}, {68, 68, 68});
}

void TipLine::showTipBottomLabelWithText(const std::string& text) {
    bool chinese = Device::instance().getLanguage() == DeviceLanguage::Chinese;
    showTipLabel(text, chinese ? Color3B{5, 75, 7} : Color3B{175, 245, 87}, {5, 75, 7});
}

void TipLine::hideTipLabel() {
    if (!label_)
        return;
    // A running blink toggles visibility and ends with Show, so it has to stop first or it would
    // bring the hidden label back.
    label_->stopAllActions();
    label_->setVisible(false);
}

void TipLine::blink() {
    if (!label_)
        return;
    label_->stopAllActions();
    // Show comes last so that the label is visible when the blinking ends.
    label_->runAction(Sequence::create(Blink::create(1.2f, 3), Show::create()));
}
