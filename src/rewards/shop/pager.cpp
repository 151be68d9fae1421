/*
 * Keeps the current page within range, publishes it to the node and glides the scroll value
 * towards it; both reset and turn end in showPage.
 */
#include "rewards/shop/pager.h"

namespace zorvat {

namespace {

constexpr Seconds turnTime = 0.2s;

} // namespace

void Pager::reset(int count) {
    pages.destroyChildren();
    noOfPage = count - 1;
    node().set("count", count);
    showPage();
}

void Pager::turn(std::string_view direction) {
    if (direction == "next")
        ++page;
    else if (direction == "prev")
        --page;
    showPage();
}

void Pager::showPage() {
    // noOfPage is the last index: -1 for an empty strip, which the outer max lifts to 0.
    page = std::max(0, std::min(page, noOfPage));
    node().set("page", page);
    // Index 2 among five pages gives 2 / 4 = 0.5.
    const double target = noOfPage > 0 ? static_cast<double>(page) / noOfPage : 0;
    scrolling.cancel();
    scrolling = tweenValue(*this, scrolled, target, [this](double value) { scrollValue(value); }).over(turnTime);
}

void Pager::scrollValue(double value) {
    scrolled = value;
    node().set("value", value);
}

} // namespace zorvat
