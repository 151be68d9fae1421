/*
 * Shows pages side by side in a scroll view and moves between them by buttons or swipes. Both ways
 * end in turnBy(), which keeps the page number, the dots and the scroll offset in step. Closing
 * slides the popup out, and CloseScreen() may ask for an advertisement before it destroys the
 * screen.
 */
#include "lobby/pages/rules_script.h"

#include "hub/gs.h"
#include "platform/ads/ads_manager.h"

namespace zorvat {

namespace {

constexpr Seconds slideTime = 0.4s;
constexpr Seconds closeDelay = 0.5s;
constexpr Seconds turnTime = 0.2s;
constexpr double swipeDistance = 150;
constexpr int adChance = 30;

} // namespace

void RulesScript::onStart() {
    sb.setOffset(page * sb.size().x);
    colourDots();
    motion.slideIn(Side::Bottom, {.fade = slideTime, .panel = slideTime, .ease = Ease::OutBack, .delay = 0s});
    listen(Stage::onPointer, [this](Stage::PointerPhase phase, Vec2 point) { followSwipe(phase, point); });
    Stage::claimBackKey(*this, [this] { OnHelpBtnClick("close"); });
}

void RulesScript::OnHelpBtnClick(std::string_view id) {
    playClick();
    if (id == "back") {
        turnBy(-1);
    } else if (id == "next") {
        turnBy(1);
    } else if (id == "close") {
        // The wait is what closeDelay leaves after the slide: 0.5 s - 0.4 s = 0.1 s.
        motion.slideOut(Side::Bottom, [this] { after(closeDelay - slideTime, [this] { CloseScreen(); }); },
                        {.fade = slideTime, .panel = slideTime, .ease = Ease::InBack});
    } else {
        Component::onAction(id);
    }
}

void RulesScript::followSwipe(Stage::PointerPhase phase, Vec2 point) {
    if (phase == Stage::PointerPhase::Press) {
        firstPos = point;
    } else if (phase == Stage::PointerPhase::Release && firstPos) {
        // Taking firstPos out empties it, so a release without a new press does nothing. A swipe
        // from x = 400 to 200 gives -200 and turns to the next page; exactly 150 turns none.
        const double resultPos = point.x - std::exchange(firstPos, {})->x;
        if (std::abs(resultPos) > swipeDistance)
            turnBy(resultPos < 0 ? 1 : -1);
    }
}

void RulesScript::turnBy(int pages) {
    // The pages run from 0 to noOfPage inclusive, so a further turn at page 4 stays at 4.
    page = std::clamp(page + pages, 0, noOfPage);
    colourDots();
    // An older scroll still running would otherwise go on writing the offset against the new one.
    scrolling.cancel();
    scrolling = tweenValue(*this, sb.offset(), page * sb.size().x, [this](double offset) {
                    sb.setOffset(offset);
                }).over(turnTime);
}

void RulesScript::colourDots() const {
    for (int index = 0; const Node& dot : Rounds)
        dot.set("current", index++ == page);
}

void RulesScript::CloseScreen() {
    if (Chance::range(0, 100) < adChance)
        AdsManager::Inst->showInterstitialAd();
    destroy();
}

} // namespace zorvat
