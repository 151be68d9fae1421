#pragma once

#include "engine/core/clock.h"
#include "hub/json.h"

namespace zorvat {

/// A phrase or an emoji that the server relayed.
struct ChatCellDetail {
    explicit ChatCellDetail(const Json& data);

    std::string _id;
    std::string userId;
    /// The phrase, or the emoji's index.
    std::string msg;
    std::string userName;
    DateTime time;
};

} // namespace zorvat
