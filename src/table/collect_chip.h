#pragma once

#include "engine/engine.h"

namespace zorvat {

/// A seat's stake on its way to the pot.
class collectChip : public View<collectChip> {
public:
    static std::vector<std::string> templates() { return {"CollectChip"}; }

    void InitChipsAndAnimation(Vec2 destination, std::int64_t amount, Seconds time);
    /// The same flight, which adds nothing to the pot.
    void InitCollectChipsAndAnimation(Vec2 destination, std::int64_t amount, Seconds time);

private:
    Tween fly(Vec2 destination, std::int64_t amount, Seconds time);
    void FinishCollect();

    Label chips{this, "chips"};
    std::int64_t _amount = 0;
};

} // namespace zorvat
