#pragma once

#include "drive/probe.h"
#include "support/scene_test.h"

#include <QLineF>

#include <optional>

// Beside the type, where the test library looks for it.
inline void PrintTo(QPointF point, std::ostream* out) { *out << "(" << point.x() << ", " << point.y() << ")"; }

namespace zorvat {

MATCHER_P(IsWithinAPixelOf, point, "") { return QLineF(arg, point).length() <= 1; }

/// Plays a screen as a player would. None of these lets game time pass: `step` until a popup is open.
///
/// An `id` is an action, an `objectName`, a card's name or a whole text, tried in that order; the
/// frontmost match wins. `screen`, when given, is the class of the screen, popup or cell to look in.
class ScreenTest : public SceneTest {
protected:
    /// The best match in sight, enabled or not.
    static std::optional<Seen> find(std::string_view id, std::string_view screen = {});
    static bool canTap(std::string_view id, std::string_view screen = {});
    /// Whether some text in sight contains this one.
    static bool sees(std::string_view text, std::string_view screen = {});
    /// Every text in sight, back to front.
    static std::vector<std::string> texts(std::string_view screen = {});
    /// Steps `span` frame by frame, and gives where the match could be tapped in each frame that offers it.
    static std::vector<QPointF> placesOffered(std::string_view id, std::string_view screen, Seconds span);

    /// Fails the test when no enabled match is in sight.
    static void tap(std::string_view id, std::string_view screen = {});
    /// Replaces what the field holds.
    static void typeInto(std::string_view name, std::string_view text);
    static void pressBack() { Probe::key("back"); }
    static void shot(const std::filesystem::path& file) { Probe::shot(file); }
};

} // namespace zorvat
