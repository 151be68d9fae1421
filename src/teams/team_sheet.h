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

private:
    void onCreate() override { node().hide(); }

    Node exitShield{this, "exitShield"};
    PopupMotion motion{Group(this, "_blurBG"), Node(this, "popup"), Node(this, "closeBtn")};
};

} // namespace zorvat
