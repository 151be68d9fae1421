#pragma once

#include "hub/img_loader.h"
#include "hub/json.h"

namespace zorvat {

/// One finisher on the result popup.
class WinnerPlayerCell : public View<WinnerPlayerCell> {
public:
    /// `rank` 0 finished first.
    void Init(const Json& entry, int rank);

    int si = 0;
    /// Marks a player who wants another game.
    Node waitingObj{this, "waitingObj"};

private:
    Attached<IMGLoader> player{this, "player"};
    Label playerName{this, "playerName"};
    Label playerChips{this, "playerChips"};
    Picture winnerTag{this, "winnerTag"};
};

} // namespace zorvat
