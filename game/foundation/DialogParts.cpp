/*
 * Holds the entrance effects, the dimmed background and the touch blocking that dialog layers
 * share. Both animations stop their own earlier run and reset the node before starting, so they
 * can be called on every entry.
 */
#include "game/foundation/DialogParts.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace foundation {

namespace {
// Tags of the dialog actions, so that entering again restarts them instead of stacking them.
constexpr int kPopInTag = 7301;
constexpr int kShowTag = 7302;
} // namespace

engine::Sprite* addDimmedSnapshot(engine::Node* layer, engine::RenderTexture* snapshot, engine::Vec2 centre) {
    if (!snapshot || !snapshot->getSprite())
        return nullptr;
    engine::Sprite* picture = snapshot->getSprite();
    // A node can have just one parent, so the picture leaves its old one before joining the layer.
    picture->removeFromParent();
    picture->setPosition(centre);
    // The tint multiplies the picture's colours: 166 of 255 leaves about 65 percent of the
    // brightness.
    picture->setColor({166, 166, 166});
    layer->addChild(picture);
    return picture;
}

engine::EventListenerTouchOneByOne* swallowEveryTouch(engine::Node* layer) {
    if (!layer)
        return nullptr;
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch; a listener swallows only what it has claimed.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    // Priority follows drawing order, so buttons above the layer get a touch first and whatever
    // lies beneath it gets none.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  layer);
    return listener;
}

void popIn(engine::Node* panel, float grow, float shrink, float settle) {
    if (!panel)
        return;
    panel->stopActionByTag(kPopInTag);
    panel->setOpacity(0);
    panel->setScale(0);
    // The fade runs beside the scaling, which overshoots to 1.05, dips to 0.95 and settles at 1.
    // Steps of 0.25, 0.2 and 0.2 take 0.65 s.
    engine::Spawn* appear = engine::Spawn::create(
        engine::FadeIn::create(0.3f),
        engine::Sequence::create(engine::ScaleTo::create(grow, 1.05f), engine::ScaleTo::create(shrink, 0.95f),
                                 engine::ScaleTo::create(settle, 1.0f)));
    appear->setTag(kPopInTag);
    panel->runAction(appear);
}

void showAfter(engine::Node* node, float delay) {
    if (!node)
        return;
    node->stopActionByTag(kShowTag);
    node->setVisible(false);
    engine::Sequence* show =
        engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create());
    show->setTag(kShowTag);
    node->runAction(show);
}

} // namespace foundation
