/*
 * Turns touches into item presses and lays the children out in a row or column. initWithArray
 * registers one touch listener whose callbacks lead to the private handlers. A press starts in
 * onTouchBegan, which sets tracking_ and selectedItem_, may flip the item's face in onTouchMoved,
 * and finishes in onTouchEnded or onTouchCancelled, both of which clear that state through
 * dropSelection. The item is held weakly, so the handlers test the pointer as well as tracking_.
 */
#include "engine/scene/Menu.h"

#include "engine/director/Director.h"

namespace engine {

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new (std::nothrow) Menu();
    if (menu && menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init())
        return false;
    Director* director = Director::getInstance();
    Size visible = director->getVisibleSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(visible);
    setPosition(director->getVisibleOrigin() + Vec2{visible.width / 2, visible.height / 2});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (MenuItem* item : items)
        if (item)
            addChild(item);

    listener_.reset(EventListenerTouchOneByOne::create());
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch*, Event*) { onTouchCancelled(); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    return true;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
}

// Looks at direct children alone, so a toggle gets the touch rather than its shown sub-item. A
// disabled or hidden item does not block the search: one behind it can still be found.
MenuItem* Menu::itemAt(Vec2 world) const {
    const std::vector<Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // A touch that ended while the menu could not hear it (paused or hidden under the finger) is over:
    // the dispatcher has dropped its claim, so the held item lets go and the menu answers again.
    if (tracking_ && listener_->getClaimedTouches().empty())
        dropSelection();
    if (!enabled_ || tracking_ || !isVisible() || !isRunning())
        return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item)
        return false;
    tracking_ = true;
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    MenuItem* item = selectedItem_.get();
    // The item may be gone in mid-press; tracking_ then stays set until the touch ends.
    if (!tracking_ || !item)
        return;
    bool over = item->isEnabled() && item->isVisible() && item->containsWorldPoint(touch->getLocation());
    if (over && !item->isSelected())
        item->selected();
    else if (!over && item->isSelected())
        item->unselected();
}

void Menu::onTouchEnded(Touch* touch) {
    // dropSelection clears both fields, so they are copied first. It also has to run before
    // activate, because a toggle swaps its shown item there and the old one must be unselected
    // first.
    RefPtr<MenuItem> item(selectedItem_.get());
    bool wasTracking = tracking_;
    dropSelection();
    if (!wasTracking || !item)
        return;
    bool over =
        enabled_ && item->isEnabled() && item->isVisible() && item->containsWorldPoint(touch->getLocation());
    if (over) {
        RefPtr<Menu> hold(this); // the callback may remove the menu
        item->activate();
    }
}

void Menu::onTouchCancelled() {
    dropSelection();
}

void Menu::dropSelection() {
    if (MenuItem* item = selectedItem_.get(); item && item->isSelected())
        item->unselected();
    selectedItem_.reset();
    tracking_ = false;
}

void Menu::onExit() {
    dropSelection();
    Layer::onExit();
}

// Starting at -padding cancels the one gap too many. Three items 40 wide with padding 5 give 130,
// so x starts at -65 and the centres fall at -45, 0 and 45.
void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : getChildren())
        width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : getChildren()) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

// Goes downwards from the top edge: heights 30 and 50 with padding 10 make 90, so the centres fall
// at 30 and -20.
void Menu::alignItemsVerticallyWithPadding(float padding) {
    float height = -padding;
    for (Node* child : getChildren())
        height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getChildren()) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

} // namespace engine
