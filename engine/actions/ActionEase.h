/*
 * Declares wrappers that are interval actions themselves, so an easing can be used, or eased
 * again, wherever an interval is expected. ActionEase does the forwarding and leaves the curve to
 * ease, which the concrete classes override; EaseRateAction adds an exponent. Two macros stamp out
 * the concrete classes, whose create functions initialise the object before returning it.
 */
#pragma once
// Easing: an interval action whose progress is bent by a curve. In/out/in-out with a rate (t^rate;
// rates below 1 give the opposite curvature), sine and exponential families.

#include "engine/actions/Action.h"

namespace engine {

// init must succeed before the object is started, stopped or updated, because those calls use the
// inner action without a null check.
class ActionEase : public ActionInterval {
  public:
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }
    // The curve: progress 0..1 to eased progress.
    virtual float ease(float t) const = 0;

  protected:
    // Its own elapsed time and done flag do not follow the easing; ask the wrapper for those.
    RefPtr<ActionInterval> inner_;
};

class EaseRateAction : public ActionEase {
  public:
    bool init(ActionInterval* inner, float rate);
    float getRate() const { return rate_; }
    // Read at the next update. Elapsed time is kept, so changing the rate midway makes the eased
    // progress jump to the new curve.
    void setRate(float rate) { rate_ = rate; }

  protected:
    float rate_ = 2;
};

// Here reverse returns the same class, since only the rate changes. In the macro for curves
// without a rate it returns ActionEase, because an in curve reverses to an out curve of another
// class.
#define AQ_EASE_RATE_CLASS(Name)                                                                             \
    class Name : public EaseRateAction {                                                                     \
      public:                                                                                                \
        static Name* create(ActionInterval* inner, float rate);                                              \
        float ease(float t) const override;                                                                  \
        Name* clone() const override;                                                                        \
        Name* reverse() const override;                                                                      \
    };

AQ_EASE_RATE_CLASS(EaseIn)
AQ_EASE_RATE_CLASS(EaseOut)
AQ_EASE_RATE_CLASS(EaseInOut)
#undef AQ_EASE_RATE_CLASS

#define AQ_EASE_CLASS(Name)                                                                                  \
    class Name : public ActionEase {                                                                         \
      public:                                                                                                \
        static Name* create(ActionInterval* inner);                                                          \
        float ease(float t) const override;                                                                  \
        Name* clone() const override;                                                                        \
        ActionEase* reverse() const override;                                                                \
    };

AQ_EASE_CLASS(EaseSineIn)
AQ_EASE_CLASS(EaseSineOut)
AQ_EASE_CLASS(EaseSineInOut)
AQ_EASE_CLASS(EaseExponentialIn)
AQ_EASE_CLASS(EaseExponentialOut)
AQ_EASE_CLASS(EaseExponentialInOut)
#undef AQ_EASE_CLASS

} // namespace engine
