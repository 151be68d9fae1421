/*
 * Converts the items in order and drops the whole list at the first bad one, so no later finisher
 * moves up.
 */
#include "table/winners.h"

#include "hub/readers.h"

namespace zorvat {

std::optional<std::vector<int>> readWinners(const Json& data) {
    std::vector<int> winners;
    for (const std::string& text : textsOf(member(data, "winners"))) {
        const auto si = parseInt(text);
        if (!si)
            return std::nullopt;
        winners.push_back(*si);
    }
    return winners;
}

} // namespace zorvat
