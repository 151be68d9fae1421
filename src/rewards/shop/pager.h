#pragma once

#include "engine/engine.h"

namespace zorvat {

/// Shows one of several pages, with a dot for each. It attaches to a `PageStrip`.
class Pager : public Component {
public:
    /// Empties it for this many pages. It stays on the same page, or on the last if that has gone.
    void reset(int count);
    /// "next" or "prev"; anything else does nothing.
    void turn(std::string_view direction);

    /// The parent for the pages.
    Node pages{this, "pages"};

private:
    void showPage();
    void scrollValue(double value);

    int noOfPage = -1;
    int page = 0;
    double scrolled = 0;
    Task scrolling;
};

} // namespace zorvat
