/*
 * Runs tweens as jobs that are stepped once per frame. The Tween methods only write tracks, times
 * and callbacks into a shared TweenJob. Its first step past the delay calls begin, which reads the
 * start values and takes channels from older tweens of the same node; each step then applies the
 * eased progress to the tracks. Reaching progress 1 cancels the task and calls onEnd. Since begin
 * runs once, tracks must be added before that first step.
 */
#include "engine/scene/tween.h"

#include "engine/core/clock.h"
#include "engine/scene/node_state.h"

#include <QEasingCurve>

#include <algorithm>
#include <array>
#include <optional>

namespace zorvat {

namespace {

/// What a track changes. Two tracks that share a channel cannot run together.
enum Channel : unsigned {
    // For plain values: it overlaps with nothing, so such a track is never superseded.
    None = 0,
    X = 1 << 0,
    Y = 1 << 1,
    ScaleX = 1 << 2,
    ScaleY = 1 << 3,
    Angle = 1 << 4,
    TiltY = 1 << 5,
    Alpha = 1 << 6,
};

using Apply = std::function<void(double)>;

struct Track {
    unsigned channels;
    /// Reads the start value and gives the function that applies a progress.
    std::function<Apply(const Node&)> begin;
    // Empty until begin fills it with the function bound to the start value.
    Apply apply = {};
    // Set once a newer tween has taken one of the channels; the track is then skipped for good.
    bool superseded = false;
};

template <class Read, class Write>
Track numberTrack(Channel channel, double to, Read read, Write write) {
    // Reading waits until begin is called, so the start is where the node is then, not where it
    // was when the tween was described. The progress may leave 0 to 1: from 10 to 30, 1.1 writes
    // 32.
    return {channel, [=](const Node& node) -> Apply {
                return [=, from = read(node)](double t) { write(node, std::lerp(from, to, t)); };
            }};
}

/// An ease that overshoots may carry a scale past zero, which would turn the item inside out; it stops at zero.
template <class Read, class Write>
Track scaleTrack(Channel channel, double to, Read read, Write write) {
    return {channel, [=](const Node& node) -> Apply {
                return [=, from = read(node)](double t) {
                    const double value = std::lerp(from, to, t);
                    // From 1 to 0, a progress of 1.1 gives -0.1, and 0 is written. A scale going
                    // from -1 to 1 has ends of opposite sign and may cross.
                    const bool crossesZero = (from >= 0 && to >= 0 && value < 0) || (from <= 0 && to <= 0 && value > 0);
                    write(node, crossesZero ? 0 : value);
                };
            }};
}

/// A Catmull-Rom spline, which passes through every point.
Vec2 pointOnPath(const std::vector<Vec2>& path, double progress) {
    // With four points last is 3, so a progress of 0.5 gives along = 1.5: segment 1, t = 0.5,
    // halfway between the second and third points. The clamp holds an overshooting ease at the
    // path's ends.
    const auto last = std::ssize(path) - 1;
    const double along = std::clamp(progress, 0.0, 1.0) * static_cast<double>(last);
    const auto segment = static_cast<std::ptrdiff_t>(along);
    // Repeats the end points where a neighbour is lacking, which also makes a path of one point
    // work.
    const auto at = [&](std::ptrdiff_t i) { return path.begin()[std::clamp<std::ptrdiff_t>(segment + i, 0, last)]; };
    const Vec2 a = at(-1), b = at(0), c = at(1), d = at(2);
    const double t = along - static_cast<double>(segment);
    // Gives b at t = 0 and c at t = 1, so that segments join without a jump.
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + (b * 3 - a - c * 3 + d) * t) * t) * (t / 2);
}

} // namespace

// The state of one tween, shared by its Tween handles and the frame callback; the node's list
// refers to it weakly.
struct TweenJob {
    Node node;
    Task task;
    std::vector<Track> tracks;
    Seconds createdAt = Clock::now();
    Seconds delay{};
    Seconds duration{};
    std::optional<Ease> ease;
    std::function<void()> onStart, onStep, onEnd;
    bool started = false;

    void step() {
        // Without the slack, rounding would now and then add a frame.
        const Seconds elapsed = Clock::now() - createdAt - delay + 1ns;
        if (elapsed < 0s)
            return;
        // Marked before begin runs, so the start happens once.
        if (!std::exchange(started, true))
            begin();

        // A duration of 0 goes straight to 1 without a division. With a delay of 0.2 s and a
        // duration of 0.4 s, the progress 0.3 s after creation is 0.25.
        const double progress = elapsed < duration ? elapsed / duration : 1;
        for (const Track& track : tracks) {
            const bool isMotion = track.channels != None && track.channels != Alpha;
            // Asked again for every track, because onStart or a value's callback may have
            // cancelled the tween during this step.
            if (task.running() && !track.superseded)
                track.apply(eased(ease.value_or(isMotion ? Ease::OutCubic : Ease::Linear), progress));
        }
        if (onStep && task.running())
            onStep();
        if (progress == 1 && task.running()) {
            // Cancelled first, so that the tween is already over when onEnd runs.
            task.cancel();
            if (onEnd)
                onEnd();
        }
    }

    void begin() {
        unsigned channels = None;
        for (Track& track : tracks) {
            track.apply = track.begin(node);
            // A newer tween with a shorter delay may have started first and taken this track; it
            // then claims nothing.
            channels |= track.superseded ? None : track.channels;
        }
        if (const NodeState* state = node.state()) {
            for (const auto& entry : state->tweens) {
                const auto older = entry.lock();
                // The list is in order of creation, so everything after this job is newer and
                // keeps its channels.
                if (older.get() == this)
                    break;
                if (older)
                    older->giveUp(channels);
            }
        }
        if (onStart)
            onStart();
    }

    // Drops the tracks that touch the given channels. When a newer moveX starts, an older move
    // loses X but finishes Y and still calls onEnd, while moveWorld, a single track for both,
    // loses all.
    void giveUp(unsigned channels) {
        for (Track& track : tracks)
            track.superseded |= (track.channels & channels) != 0;
        // all_of is true for an empty list; without the first test, a tween that only waits and
        // calls back would be cancelled by any newer one.
        if (!tracks.empty() && std::ranges::all_of(tracks, &Track::superseded))
            task.cancel();
    }
};

double eased(Ease ease, double progress) {
    using Curve = QEasingCurve;
    // Indexed by the value of Ease, so both lists must keep the same order and length.
    static const std::array<Curve, 20> curves{
        Curve::Linear,    Curve::InQuad,     Curve::OutQuad,   Curve::InOutQuad,   Curve::InCubic,
        Curve::OutCubic,  Curve::InOutCubic, Curve::InSine,    Curve::OutSine,     Curve::InOutSine,
        Curve::InExpo,    Curve::OutExpo,    Curve::InOutExpo, Curve::InBack,      Curve::OutBack,
        Curve::InOutBack, Curve::InBounce,   Curve::OutBounce, Curve::InOutBounce, Curve::OutElastic};
    // Exactly 1 at the end, whatever the curve computes, so that tracks land on their targets.
    return progress >= 1 ? 1 : curves.at(static_cast<std::size_t>(ease)).valueForProgress(progress);
}

Tween::Tween(Owner& owner, Node node) : job_(std::make_shared<TweenJob>()) {
    if (NodeState* state = node.state()) {
        // Clears out finished jobs, or the list would grow with each tween made.
        std::erase_if(state->tweens, [](const auto& entry) { return entry.expired(); });
        state->tweens.push_back(job_);
    }
    job_->node = std::move(node);
    job_->task = owner.everyFrame([job = job_] {
        try {
            job->step();
        } catch (...) {
            // Keeps a failing tween from throwing again on the next frame.
            job->task.cancel();
            throw;
        }
    });
}

// Two separate tracks, so that a later tween can take over one axis and leave the other.
Tween& Tween::move(Vec2 position) { return moveX(position.x).moveY(position.y); }

Tween& Tween::moveX(double x) {
    job_->tracks.push_back(numberTrack(
        X, x, [](const Node& node) { return node.position().x; }, std::mem_fn(&Node::setX)));
    return *this;
}

Tween& Tween::moveY(double y) {
    job_->tracks.push_back(numberTrack(
        Y, y, [](const Node& node) { return node.position().y; }, std::mem_fn(&Node::setY)));
    return *this;
}

Tween& Tween::moveWorld(Vec2 position) {
    const auto begin = [position](const Node& node) -> Apply {
        return [=, from = node.worldPosition()](double t) { node.setWorldPosition(lerp(from, position, t)); };
    };
    job_->tracks.push_back({X | Y, begin});
    return *this;
}

Tween& Tween::moveAlong(std::vector<Vec2> path) {
    // Without a track, the tween still runs its time and its callbacks.
    if (path.empty())
        return *this;
    // The node's own position is not read: it jumps to the first point when the tween starts.
    const auto begin = [path = std::move(path)](const Node& node) -> Apply {
        return [=](double t) { node.setWorldPosition(pointOnPath(path, t)); };
    };
    job_->tracks.push_back({X | Y, begin});
    return *this;
}

Tween& Tween::scale(Vec2 scale) {
    const auto read = [](const Node& node) { return node.scale().y; };
    // Rereads x at each write, so that a tween of the other axis running alongside is not undone.
    const auto write = [](const Node& node, double y) { node.setScale({node.scale().x, y}); };
    job_->tracks.push_back(scaleTrack(ScaleY, scale.y, read, write));
    return scaleX(scale.x);
}

Tween& Tween::scaleX(double x) {
    const auto read = [](const Node& node) { return node.scale().x; };
    const auto write = [](const Node& node, double value) { node.setScale({value, node.scale().y}); };
    job_->tracks.push_back(scaleTrack(ScaleX, x, read, write));
    return *this;
}

Tween& Tween::rotate(double degrees) {
    // Shifts the start by whole turns to within 180 degrees of the target: from 350 to 10, the
    // remainder is -20, so the tween runs from -10 to 10.
    const auto read = [degrees](const Node& node) { return degrees + std::remainder(node.rotation() - degrees, 360); };
    job_->tracks.push_back(numberTrack(Angle, degrees, read, std::mem_fn(&Node::setRotation)));
    return *this;
}

Tween& Tween::rotateY(double degrees) {
    const auto read = [](const Node& node) { return node.tilt().y; };
    const auto write = [](const Node& node, double y) { node.setTilt({node.tilt().x, y}); };
    job_->tracks.push_back(numberTrack(TiltY, degrees, read, write));
    return *this;
}

Tween& Tween::fade(double alpha) {
    job_->tracks.push_back(numberTrack(Alpha, alpha, std::mem_fn(&Node::alpha), std::mem_fn(&Node::setAlpha)));
    return *this;
}

Tween& Tween::value(double from, double to, std::function<void(double)> apply) {
    // The start is given, so the node, which may be empty, is not consulted.
    const auto read = [from](const Node&) { return from; };
    const auto write = [apply = std::move(apply)](const Node&, double value) { apply(value); };
    job_->tracks.push_back(numberTrack(None, to, read, write));
    return *this;
}

Tween& Tween::over(Seconds duration) {
    job_->duration = duration;
    return *this;
}

Tween& Tween::delay(Seconds delay) {
    job_->delay = delay;
    return *this;
}

Tween& Tween::ease(Ease ease) {
    job_->ease = ease;
    return *this;
}

Tween& Tween::onStart(std::function<void()> call) {
    job_->onStart = std::move(call);
    return *this;
}

Tween& Tween::onStep(std::function<void()> call) {
    job_->onStep = std::move(call);
    return *this;
}

// There is one slot for the ending: a later call, thenDestroy included, replaces the earlier
// callback.
Tween& Tween::then(std::function<void()> call) {
    job_->onEnd = std::move(call);
    return *this;
}

Tween& Tween::thenDestroy() {
    return then([node = job_->node] { node.destroy(); });
}

Tween::operator Task() const { return job_->task; }

Tween tweenValue(Owner& owner, double from, double to, std::function<void(double)> apply) {
    return Tween(owner, {}).value(from, to, std::move(apply));
}

Tween Node::tween() const {
    // For an empty node, this owner ends on return and the tween with it; the chained calls still
    // work, but nothing runs.
    Owner nobody;
    return {state_ ? state_->tasks : nobody, *this};
}

void Node::stopTweens() const {
    if (!state_)
        return;
    // The list is taken out before cancelling, so the loop does not depend on it staying
    // unchanged. Values stay where they are, and onEnd is not called.
    for (const auto& entry : std::exchange(state_->tweens, {})) {
        if (const auto job = entry.lock())
            job->task.cancel();
    }
}

} // namespace zorvat
