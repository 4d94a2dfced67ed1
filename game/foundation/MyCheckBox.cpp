/*
 * Builds a check box from two faces lying on the same spot and a caption to their right. The
 * ticked state has no field of its own: it lives in which face is visible, so init and click must
 * always set the two faces to opposite visibility, and getStatus reads it back from the unticked
 * one. The tags given in init are how the other methods find the faces.
 */
#include "game/foundation/MyCheckBox.h"

#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SpriteWithHue.h"

#include "engine/platform/Device.h"
#include "engine/scene/Label.h"

MyCheckBox* MyCheckBox::create(const std::string& untickedFrame, const std::string& tickedFrame,
                               const std::string& caption, bool ticked) {
    return engine::create<MyCheckBox>(untickedFrame, tickedFrame, caption, ticked);
}

bool MyCheckBox::init(const std::string& untickedFrame, const std::string& tickedFrame,
                      const std::string& caption, bool ticked) {
    if (!Sprite::init())
        return false;
    setCascadeOpacityEnabled(true);
    SpriteWithHue* tickedFace = SpriteWithHue::createWithSpriteFrameName(tickedFrame);
    SpriteWithHue* untickedFace = SpriteWithHue::createWithSpriteFrameName(untickedFrame);
    if (!tickedFace || !untickedFace)
        return false;
    engine::Size box = tickedFace->getContentSize();

    std::string text = caption;
    // Done before the label is made, so that its measured size covers the broken lines.
    text = LumoCommonTool::withLineBreaks(text);
    engine::Label* label;
    if (engine::Device::instance().getLanguage() == engine::DeviceLanguage::Chinese) {
        label = engine::Label::createWithTTF(text, Chs_Systom_FontName, 25);
        if (label)
            label->setColor(engine::Color3B::white());
    } else {
        label = engine::Label::createWithTTF(text, getTTFFontName(), 20);
        if (label)
            label->setTextColor({255, 255, 255, 255});
    }
    if (!label)
        return false;
    label->enableOutline({0, 0, 0, 255}, 1);

    // With a 40 by 40 face and a caption 100 wide the box is 150 by 60: faces are centred at (20,
    // 30) and the caption starts at x = 50.
    setContentSize({box.width + label->getContentSize().width + 10, box.height * 1.5f});
    float middle = getContentSize().height / 2;
    for (SpriteWithHue* face : {tickedFace, untickedFace}) {
        face->setPosition(box.width / 2, middle);
        addChild(face);
    }
    tickedFace->setTag(kTickedTag);
    untickedFace->setTag(kUntickedTag);
    tickedFace->setVisible(ticked);
    untickedFace->setVisible(!ticked);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(box.width + 10, middle);
    addChild(label);
    return true;
}

bool MyCheckBox::getStatus() const {
    engine::Node* unticked = getChildByTag(kUntickedTag);
    // Without the unticked face the box reads as not ticked.
    return unticked && !unticked->isVisible();
}

bool MyCheckBox::click() {
    engine::Node* unticked = getChildByTag(kUntickedTag);
    engine::Node* ticked = getChildByTag(kTickedTag);
    if (!unticked || !ticked)
        return getStatus();
    // Taken before either face changes: a visible unticked face means that this click ticks the
    // box.
    bool nowTicked = unticked->isVisible();
    unticked->setVisible(!nowTicked);
    ticked->setVisible(nowTicked);
    return nowTicked;
}
