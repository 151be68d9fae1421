#pragma once

#include <string>

namespace zorvat {

void answerFriendRequest(bool accepted, const std::string& s, const std::string& senderId);
/// Changes the number of waiting requests, and the lobby's badge with it.
void countPendingRequests(int change);
/// A count that came from the server, changed and held between 0 and what fits.
int changedCount(int count, int change);

} // namespace zorvat
