/*
 * Lets a test use the game as a player does: it looks up what `Probe::look` reports, then taps or
 * types at the place found. Each call looks afresh, so results reflect the moment of the call and
 * go stale once time is stepped. Reading includes disabled items; tapping does not.
 */
#include "support/screen_test.h"

#include "engine/core/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvat {

namespace {

std::vector<Seen> lookAt(std::string_view screen) {
    std::vector<Seen> all = Probe::look();
    // The name may be that of a screen or of a cell within one; an empty name keeps everything.
    if (!screen.empty())
        std::erase_if(all, [&](const Seen& seen) { return seen.screen != screen && seen.cell != screen; });
    return all;
}

std::optional<Seen> bestMatch(const std::vector<Seen>& all, std::string_view id) {
    // The order of the fields decides before position does: an item whose action is "close" beats
    // one whose text is "close". Within a field the last item listed wins.
    for (const auto field : {&Seen::action, &Seen::name, &Seen::card, &Seen::text}) {
        const auto match = std::find_if(all.rbegin(), all.rend(), [&](const Seen& seen) { return seen.*field == id; });
        if (match != all.rend())
            return *match;
    }
    return std::nullopt;
}

std::optional<Seen> enabledMatch(std::string_view id, std::string_view screen) {
    std::vector<Seen> all = lookAt(screen);
    // Removed before matching, so that a disabled item cannot hide an enabled one with a weaker
    // match.
    std::erase_if(all, [](const Seen& seen) { return !seen.enabled; });
    return bestMatch(all, id);
}

std::string describeSight() {
    std::string lines;
    for (const Seen& seen : Probe::look()) {
        lines += fmt::format("\n  {} name={} action={} card={} \"{}\"{}", seen.screen, seen.name, seen.action,
                             seen.card, seen.text, seen.enabled ? "" : " (disabled)");
    }
    return lines;
}

} // namespace

std::optional<Seen> ScreenTest::find(std::string_view id, std::string_view screen) {
    return bestMatch(lookAt(screen), id);
}

bool ScreenTest::canTap(std::string_view id, std::string_view screen) { return enabledMatch(id, screen).has_value(); }

bool ScreenTest::sees(std::string_view text, std::string_view screen) {
    // Part of a text is enough: "Product 1" is also seen in "Product 10".
    return std::ranges::any_of(texts(screen), [&](const std::string& shown) { return contains(shown, text); });
}

std::vector<std::string> ScreenTest::texts(std::string_view screen) {
    std::vector<std::string> shown;
    for (Seen& seen : lookAt(screen)) {
        if (!seen.text.empty())
            shown.push_back(std::move(seen.text));
    }
    return shown;
}

std::vector<QPointF> ScreenTest::placesOffered(std::string_view id, std::string_view screen, Seconds span) {
    std::vector<QPointF> places;
    // Each round steps before it looks, so the starting place is not included. A span of 100 ms
    // takes 7 frames of 16 ms, and frames without an enabled match add nothing.
    for (Seconds passed = 0s; passed < span; passed += frameTime) {
        stepFrame();
        if (const std::optional<Seen> match = enabledMatch(id, screen))
            places.push_back(match->at);
    }
    return places;
}

void ScreenTest::tap(std::string_view id, std::string_view screen) {
    const std::optional<Seen> target = enabledMatch(id, screen);
    // A failure ends this function but not the calling test.
    ASSERT_TRUE(target) << "No enabled \"" << id << "\" to tap. In sight:" << describeSight();
    Probe::tap(target->at);
}

void ScreenTest::typeInto(std::string_view name, std::string_view text) {
    // Without a tapped field the keys would go wherever the focus happens to be. The old text is
    // then selected and deleted, so an empty `text` just clears the field.
    ASSERT_NO_FATAL_FAILURE(tap(name));
    Probe::key("ctrl+a");
    Probe::key("backspace");
    Probe::type(text);
}

} // namespace zorvat
