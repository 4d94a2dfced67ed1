#pragma once
// Node: the element of the scene tree. A node has a transform (position, anchor, size, scale, rotation
// and skew), a drawing order among its siblings (local z, equal z keeps order of arrival), a tag and a
// name, visibility, opacity and colour (optionally cascading to children), children it retains, and the
// node's own actions, timers, per-frame update and touch listeners, which pause and resume with it (its
// children are not touched by pause/resume). A node's actions and timers run only while it is in the
// running scene; removal with clean-up stops them for the whole subtree.
//
// Sections: creation, transform, tree, hooks, actions, timers, pause, colour, drawing.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scheduler;
class Touch;

// Repeat count of a timer that runs until it is stopped.
inline constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max() - 1;

class Node : public Ref {
  public:
    Node();
    static Node* create();
    virtual bool init();
    ~Node() override;

    // ---- Transform. Position is the anchor point's place in the parent.
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // Fraction of the content size: (0,0) bottom left, (0.5,0.5) centre.
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    // Anchor in points of the content size.
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    // When set, the position places the bottom-left corner, whatever the anchor (scaling and rotation
    // still turn about the anchor).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return size_; }

    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float s);
    void setScaleY(float s);
    // scaleX; meaningful when both are equal.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise. setRotation sets both skew angles.
    void setRotation(float degrees);
    float getRotation() const { return rotationX_; }
    void setRotationSkewX(float degrees);
    void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return rotationX_; }
    float getRotationSkewY() const { return rotationY_; }

    // From this node's space to its parent's.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // ---- Tree. Children are retained; drawing order is (local z, order of arrival).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Children in drawing order.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T> T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    Node* getParent() const { return parent_; }

    // cleanup: stop the child's (and its subtree's) actions, timers and listeners.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    // Changeable at run time; a node that changes z goes after siblings of its new z.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void reorderChild(Node* child, int localZOrder);
    // Arrival stamp among siblings (drawing order for equal z).
    unsigned getOrderOfArrival() const { return arrival_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // ---- Hooks. Overrides must call the base.
    // The node (and its subtree) entered the running scene.
    virtual void onEnter();
    // The transition that brought the node's scene in has finished (straight after onEnter when none).
    virtual void onEnterTransitionDidFinish();
    // A transition that takes the node's scene away begins.
    virtual void onExitTransitionDidStart();
    // The node leaves the running scene; its actions and timers pause.
    virtual void onExit();
    // Stops this subtree's actions, timers and touch listeners for good.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // ---- Actions. runAction returns the action (retained by the action manager).
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    // Stops this node's actions only (timers and children's actions go on).
    void stopAllActions();

    // ---- Timers. A timer fires after `delay` then every `interval` (an interval below a frame fires
    // once per frame with the elapsed time); `repeat` extra times after the first, or kRepeatForever.
    // Scheduling a key that is already scheduled on this node replaces it.
    using TimerCallback = std::function<void(float)>;
    void schedule(TimerCallback callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void schedule(TimerCallback callback, float interval, const std::string& key);
    void schedule(TimerCallback callback, const std::string& key) { schedule(std::move(callback), 0, key); }
    // Fires once after delay (0: next frame).
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    // Stops every timer and the per-frame update of this node.
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    // The per-frame step, while scheduled.
    virtual void update(float dt);

    // The director's services, for brevity in node code.
    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // ---- Pause: this node's own actions, timers, update and touch listeners.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // ---- Opacity and colour. Displayed values multiply in the parent's displayed ones when the parent
    // cascades.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Recomputes displayed values from the parent's (called on changes and when added).
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // ---- Drawing. visit walks the subtree in drawing order (children of negative z before the node,
    // the others after); draw is the node's own drawing (nothing for a plain node).
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // ---- Description, for the scene dump.
    virtual const char* engineTypeName() const { return "Node"; }
    // The game class: the unqualified name of the node's own type, read from the type itself, so that
    // every class outside namespace engine names itself; empty for the engine's own node classes.
    std::string gameClassName() const;
    // The sprite frame or image name shown, where there is one.
    virtual std::string displayFrameName() const { return {}; }
    // The text shown (labels, menu items), where there is one.
    virtual bool displayText(std::string& /*out*/) const { return false; }

  protected:
    // Called after a child is added or removed, or its z changes (drawing order dirty).
    void markOrderDirty() { orderDirty_ = true; }
    void markTransformDirty() { transformDirty_ = true; }
    void setParent(Node* parent) { parent_ = parent; }
    // Adds one child after checks shared by every addChild form.
    void addChildHelper(Node* child, int localZOrder, int tag, const std::string& name, bool setTag);
    void detachChild(size_t index, bool cleanup);
    void sortChildren() const {
        if (orderDirty_)
            sortChildrenNow();
    }
    void sortChildrenNow() const;

    // Members sit in the order a frame uses them. The first cache line (shared with Ref's count) holds
    // all that actions touch (position, opacity, the parent for cascading) and what the node-to-parent
    // transform is made from; the second what the drawing visit reads (children, the cached transform,
    // the displayed colour, the draw flags); names and bookkeeping come last, so a sprite's drawing
    // fields follow in the third line. Nodes are 64-byte aligned; with the Itanium layout the node's
    // members start at byte 13, scaleY_ ends line 1 (60), drawFlags_ ends line 2 (127), and a Sprite's
    // small members fill bytes 170-173 of the third, so that a Sprite stays 256 bytes.
  private:
    mutable bool transformDirty_ = true;
    mutable bool orderDirty_ = false;

  protected:
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    Vec2 position_;
    int localZ_ = 0;

  private:
    Node* parent_ = nullptr;

  protected:
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotationX_ = 0, rotationY_ = 0;

  private:
    mutable std::vector<Node*> children_;
    mutable AffineTransform transform_;

  protected:
    Color3B color_, displayedColor_;
    bool cascadeColor_ = false;
    // What a subclass's draw needs to know before reading further lines, so that a visit that only
    // counts reads no more than the first two (Sprite: whether it has a texture and a shader state).
    uint8_t drawFlags_ = 0;
    std::string name_;
    unsigned arrival_ = 0;
    int tag_ = -1;
    bool paused_ = false;
    bool running_ = false;
};

} // namespace engine
