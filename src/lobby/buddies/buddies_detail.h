#pragma once

#include "hub/json.h"

#include <cstdint>

namespace zorvat {

/// One entry of a list of buddies, blocked players or requests.
struct buddiesDetail {
    buddiesDetail() = default;
    buddiesDetail(const Json& entry, int position);

    /// From 1.
    int index = 0;
    std::string _id;
    std::string userName;
    std::int64_t chips = 0;
    std::string pp;
    /// The server's mark on a request, which goes back with the answer.
    std::string s;
    int isOnline = 0;
    bool isBlock = false;
    bool isRequest = false;
};

} // namespace zorvat
