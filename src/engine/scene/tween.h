#pragma once

#include "engine/scene/node.h"

namespace zorvat {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    OutElastic,
};

/// The curve's value at `progress`, from 0 to 1.
double eased(Ease ease, double progress);

struct TweenJob;

/// Describes a tween, which runs from the next frame on:
///
///     popup.tween().scale(1).over(0.4s).ease(Ease::OutBack).then([this] { showCloseButton(); });
///
/// Start values are read when the delay ends. At that moment it takes over what older tweens of
/// the node were changing; one that is left with nothing ends without its `then`.
class Tween {
public:
    /// Ends with `owner`; `node` may be empty for a tween of values only.
    Tween(Owner& owner, Node node);

    Tween& move(Vec2 position);
    Tween& moveX(double x);
    Tween& moveY(double y);
    Tween& moveWorld(Vec2 position);
    /// On a smooth curve through the world points.
    Tween& moveAlong(std::vector<Vec2> path);
    Tween& scale(double scale) { return this->scale({scale, scale}); }
    Tween& scale(Vec2 scale);
    Tween& scaleX(double x);
    /// The shorter way round.
    Tween& rotate(double degrees);
    Tween& rotateY(double degrees);
    Tween& fade(double alpha);
    Tween& value(double from, double to, std::function<void(double)> apply);

    Tween& over(Seconds duration);
    Tween& delay(Seconds delay);
    /// Without one, motion eases out while fades and values are linear.
    Tween& ease(Ease ease);

    Tween& onStart(std::function<void()> call);
    Tween& onStep(std::function<void()> call);
    Tween& then(std::function<void()> call);
    Tween& thenDestroy();

    operator Task() const;

private:
    std::shared_ptr<TweenJob> job_;
};

/// A tween of one number that ends with `owner`.
Tween tweenValue(Owner& owner, double from, double to, std::function<void(double)> apply);

} // namespace zorvat
