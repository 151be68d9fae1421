#include "teams/team_sheet.h"

namespace zorvat {

void TeamSheet::open() {
    node().show();
    exitShield.hide();
    motion.slideIn(Side::Right);
}

void TeamSheet::close(std::function<void()> closed) {
    if (!isOpen())
        return;
    // A second press on the way out would pay for a second team.
    exitShield.show();
    motion.slideOut(Side::Right, [sheet = node(), closed = std::move(closed)] {
        sheet.hide();
        if (closed)
            closed();
    });
}

} // namespace zorvat
