#pragma once

#include "engine/engine.h"

namespace zorvat {

/// A `TeamSheet` of a template: a popup that slides in from the right, and is hidden while it is closed.
class TeamSheet : public Component {
public:
    void open();
    /// `closed` runs once it is out of sight. Closing a closed sheet does nothing.
    void close(std::function<void()> closed = {});
    /// False from the start of a closing.
    bool isOpen() const { return node().active() && !motion.closing(); }
    /// Open, and done fading in.
    bool isFullyShown() const { return isOpen() && _blurBG.alpha() == 1; }

private:
    void onCreate() override { node().hide(); }

    Node exitShield{this, "exitShield"};
    Group _blurBG{this, "_blurBG"};
    PopupMotion motion{_blurBG, Node(this, "popup"), Node(this, "closeBtn")};
};

} // namespace zorvat
