#include "rewards/amounts.h"

#include "hub/helpers.h"

namespace zorvat {

namespace {

constexpr Seconds countTime = 2s;
/// Keeps a counted value within what a whole amount holds.
constexpr double mostChips = 9e18;

} // namespace

std::string coinsText(std::int64_t amount) { return Helpers::FormatNumber(amount) + " Coins"; }

Tween countUp(Owner& owner, std::int64_t from, std::int64_t to, std::function<void(std::int64_t)> show) {
    const auto showWhole = [show = std::move(show)](double value) {
        show(static_cast<std::int64_t>(std::clamp(value, -mostChips, mostChips)));
    };
    return tweenValue(owner, static_cast<double>(from), static_cast<double>(to), showWhole).over(countTime);
}

} // namespace zorvat
