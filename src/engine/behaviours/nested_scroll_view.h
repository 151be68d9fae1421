#pragma once

#include "engine/scene/stage.h"
#include "engine/scene/widgets.h"

#include <optional>

namespace zorvat {

/// For a scroll view inside another. A drag that sets out in the outer view's direction is the outer
/// view's until it ends; any other is this view's. An exact diagonal counts as vertical.
class NestedScrollView : public Component {
private:
    void onCreate() override;
    void onDisable() override { endDrag(); }

    void onPointer(Stage::PointerPhase phase, Vec2 point);
    void assignDrag(Vec2 travel);
    void endDrag();

    ScrollView outerScroll;
    /// Where the press was, until its drag has been assigned.
    std::optional<Vec2> enteringDrag;
    /// The view that sits this drag out.
    Node suspended;
};

} // namespace zorvat
