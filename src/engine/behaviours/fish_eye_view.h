#pragma once

#include "engine/scene/component.h"

namespace zorvat {

/// Shows a list item at full size on a centre mark, and smaller away from it.
class fishEyeView : public Component {
public:
    explicit fishEyeView(Node mark) : center(std::move(mark)) {}

private:
    void onUpdate() override;

    Node center;
};

} // namespace zorvat
