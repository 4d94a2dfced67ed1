/*
 * Keeps the shell count nowhere but in the label's text, so writing and reading both go through
 * that string.
 */
#include "game/creatures/items/Barrel.h"

#include "game/foundation/NameConstants.h"

#include "engine/scene/Label.h"

#include <cstdlib>
#include <string>

Barrel* Barrel::create() {
    return make<Barrel>([](Barrel& barrel) { return barrel.init(); });
}

bool Barrel::init() {
    if (!BaseSprite::init())
        return false;
    setSpriteFrame("Barrel.png");
    moneyLabel = engine::Label::createWithBMFont(DigitalLED_Font, "", engine::TextHAlignment::Center);
    if (!moneyLabel)
        return false;
    // The position comes from the content size, so the frame has to be set first.
    moneyLabel->setPosition(getContentSize().width / 2, 35);
    addChild(moneyLabel);
    return true;
}

void Barrel::setShellMoney(int amount) {
    // With 12 shown, 5 writes 17; after a 0 the text is empty and 5 writes 5.
    moneyLabel->setString(amount == 0 ? std::string() : std::to_string(getShellMoney() + amount));
    moneyLabel->setColor(engine::Color3B::white());
}

int Barrel::getShellMoney() const {
    return std::atoi(moneyLabel->getString().c_str());
}
