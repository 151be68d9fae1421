#pragma once

#include "engine/engine.h"

namespace zorvat {

/// Cycles ".", ".." and "..." behind the text of the label "dotsText" below its node.
/// Change that text only while no cycle runs.
class DotAnimation : public Component {
public:
    /// Takes the label's text as the base; an empty one starts nothing.
    void enable();
    /// The label keeps its last text.
    void disable() const { cycle.cancel(); }

    Label dotsText{this, "dotsText"};
    Seconds blinkInterval = 0.5s;
    /// Switching it off lets the running cycle finish.
    bool isAnim = false;

private:
    Sequence BlinkDots();

    std::string olderstring;
    Task cycle;
};

} // namespace zorvat
