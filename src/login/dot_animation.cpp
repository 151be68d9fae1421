/*
 * Cycles one to three dots behind a label's text, each time rebuilt from the text saved at
 * enable(), so that dots never pile up.
 */
#include "login/dot_animation.h"

namespace zorvat {

namespace {

constexpr std::size_t mostDots = 3;

} // namespace

void DotAnimation::enable() {
    disable();
    olderstring = dotsText.text();
    if (!olderstring.empty())
        cycle = start(BlinkDots());
}

Sequence DotAnimation::BlinkDots() {
    while (isAnim) {
        for (std::size_t dots = 1; dots <= mostDots; ++dots) {
            dotsText.setText(olderstring + std::string(dots, '.'));
            co_await delay(blinkInterval);
        }
    }
}

} // namespace zorvat
