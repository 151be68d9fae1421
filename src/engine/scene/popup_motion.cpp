/*
 * Runs a popup's entrance and exit as tweens side by side: one on the backdrop's alpha, one on the
 * panel's scale or position, and one per button. The pop and slide methods build the panel's tween
 * and hand it to open or close, which add the rest and attach the callback. closing_ lets one
 * closing through until open clears it. The shared button record tells addButton whether a late
 * button should grow now or wait for the panel's tween to end.
 */
#include "engine/scene/popup_motion.h"

#include "engine/scene/stage.h"

#include <utility>

namespace zorvat {

namespace {

constexpr Seconds usualCloseButtonTime = 0.5s;

// Fills what the popup left unset: popIn with {.panel = 0.3s} gets 0.3 s, OutBack and no delay.
// The returned Tween shares its job with the one passed in.
Tween timed(Tween tween, const PopupTiming& timing, Seconds usualTime, Ease usualEase, Seconds usualDelay = 0s) {
    return tween.over(timing.panel.value_or(usualTime))
        .ease(timing.ease.value_or(usualEase))
        .delay(timing.delay.value_or(usualDelay));
}

Tween fade(const Node& backdrop, double alpha, const PopupTiming& timing, Seconds usualTime) {
    return backdrop.tween()
        .fade(alpha)
        .over(timing.fade.value_or(usualTime))
        .ease(timing.fadeEase.value_or(Ease::Linear));
}

// On the way to 0, OutBack swings past its target; the scale track holds the button at 0 there.
void scaleCloseButton(const Node& button, double scale, std::optional<Seconds> time) {
    button.tween().scale(scale).over(time.value_or(usualCloseButtonTime)).ease(Ease::OutBack);
}

} // namespace

PopupMotion::PopupMotion(Node backdrop, Node panel, Node closeButton)
    : PopupMotion(std::move(backdrop), std::move(panel), std::vector<Node>{std::move(closeButton)}) {}

PopupMotion::PopupMotion(Node backdrop, Node panel, std::vector<Node> buttons)
    : backdrop_(std::move(backdrop)), panel_(std::move(panel)) {
    buttons_->nodes = std::move(buttons);
    // Unseen until it opens, which may be a frame after it is made.
    backdrop_.setAlpha(0);
    panel_.setScale(0);
}

void PopupMotion::popIn(const PopupTiming& timing, std::function<void()> opened) {
    panel_.setScale(0);
    open(timed(panel_.tween().scale(1), timing, 0.4s, Ease::OutBack), timing, std::move(opened));
}

void PopupMotion::popOut(std::function<void()> closed, const PopupTiming& timing) {
    // A repeated closing is dropped whole, its callback included.
    if (!std::exchange(closing_, true))
        close(timed(panel_.tween().scale(0), timing, 0.2s, Ease::InBack), PopupTiming::WithPanel, 0.4s, timing,
              std::move(closed));
}

void PopupMotion::slideIn(Side from, const PopupTiming& timing) {
    // The slide usually waits 0.2 s and takes over older tweens only when it starts, so one left
    // running would keep moving the panel meanwhile.
    panel_.stopTweens();
    panel_.setScale(1);
    panel_.setPosition(beyond(from));
    open(timed(panel_.tween().move(panel_.homePosition()), timing, 0.4s, Ease::OutCubic, 0.2s), timing);
}

void PopupMotion::slideOut(Side to, std::function<void()> closed, const PopupTiming& timing) {
    if (!std::exchange(closing_, true))
        close(timed(panel_.tween().move(beyond(to)), timing, 0.8s, Ease::OutCubic), PopupTiming::WithFade, 0.6s, timing,
              std::move(closed));
}

void PopupMotion::addButton(Node button) {
    // Also drops the empty node that a popup made without a close button starts with.
    std::erase_if(buttons_->nodes, [](const Node& gone) { return !gone; });
    button.stopTweens();
    button.setScale(0);
    if (buttons_->shown)
        scaleCloseButton(button, 1, buttons_->time);
    buttons_->nodes.push_back(std::move(button));
}

void PopupMotion::open(Tween panelTween, const PopupTiming& timing, std::function<void()> opened) {
    closing_ = false;
    backdrop_.setAlpha(0);
    fade(backdrop_, 1, timing, 0.2s);
    buttons_->shown = false;
    buttons_->time = timing.closeButton;
    for (const Node& button : buttons_->nodes) {
        button.stopTweens();
        button.setScale(0);
    }
    // opened comes last, so that a button it adds grows at once and does not change the list while
    // the loop walks it.
    panelTween.then([buttons = buttons_, opened = std::move(opened)] {
        buttons->shown = true;
        for (const Node& button : buttons->nodes)
            scaleCloseButton(button, 1, buttons->time);
        if (opened)
            opened();
    });
}

void PopupMotion::close(Tween panelTween, PopupTiming::End usualEnd, Seconds usualFade, const PopupTiming& timing,
                        std::function<void()> closed) {
    // A button added from here on stays at scale 0 until the next opening.
    buttons_->shown = false;
    for (const Node& button : buttons_->nodes)
        scaleCloseButton(button, 0, timing.closeButton);
    Tween fadeTween = fade(backdrop_, 0, timing, usualFade);
    (timing.end.value_or(usualEnd) == PopupTiming::WithFade ? fadeTween : panelTween).then(std::move(closed));
}

Vec2 PopupMotion::beyond(Side side) const {
    // The margin hides what sticks out of the panel: its shadow and its close button.
    constexpr Vec2 margin{60, 60};
    // With a canvas of 1280 x 720 and a panel of 600 x 400, reach is (1000, 620): Left gives x =
    // -1000 at the home height.
    const Vec2 reach = (Stage::canvas().size() + panel_.size()) * 0.5 + margin;
    const Vec2 home = panel_.homePosition();
    if (side == Side::Left || side == Side::Right)
        return {side == Side::Left ? -reach.x : reach.x, home.y};
    return {home.x, side == Side::Bottom ? -reach.y : reach.y};
}

} // namespace zorvat
