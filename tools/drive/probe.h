#pragma once

#include <QPointF>
#include <QRectF>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorvat {

/// A text, control or card face on the screen. Places are in window pixels.
struct Seen {
    /// The class of the nearest screen or popup.
    std::string screen;
    /// The class of the nearest component of any kind.
    std::string cell;
    std::string name;
    /// As shown, without markup.
    std::string text;
    std::string action;
    std::string card;
    /// It is switched on, and nothing in front of it would take a press.
    bool enabled = false;
    /// What scroll views and the window leave of it.
    QRectF rect;
    /// Where to press it: the centre, or for a card the strip that a hand leaves uncovered.
    QPointF at;
};

/// A player's eyes and hands, for the driver and the tests. Input goes through the window as real
/// events and takes no game time. A request that cannot be carried out throws.
class Probe {
public:
    /// Back to front. With `beyondWindow`, also what lies outside the window, such as a popup on its way in.
    static std::vector<Seen> look(bool beyondWindow = false);

    static void hover(QPointF at);
    /// Gives the moment at which the last press went in.
    static std::chrono::steady_clock::time_point tap(QPointF at, int count = 1);
    /// Comes to rest before letting go, so a list does not coast on.
    static void drag(QPointF from, QPointF to);
    static void type(std::string_view text);
    /// `back`, or a key as menus write it: `enter`, `backspace`, `ctrl+a`.
    static void key(std::string_view name);

    static void shot(const std::filesystem::path& file);
    /// The items of the scene, hidden ones included.
    static int objectCount();
};

} // namespace zorvat
