/*
 * Reads one list entry into a record, taking the player for blocked only when ib is exactly 1 and
 * leaving isRequest false for BuddiesUI::InitList to set.
 */
#include "lobby/buddies/buddies_detail.h"

#include "hub/readers.h"

namespace zorvat {

buddiesDetail::buddiesDetail(const Json& entry, int position)
    : index(position),
      _id(checkSTRINGParseAndGetValue(entry, "_id")),
      userName(checkSTRINGParseAndGetValue(entry, "userName")),
      chips(checkLONGParseAndGetValue(entry, "chips")),
      pp(checkSTRINGParseAndGetValue(entry, "pp")),
      s(checkSTRINGParseAndGetValue(entry, "s")),
      isOnline(checkINTParseAndGetValue(entry, "io")),
      isBlock(checkINTParseAndGetValue(entry, "ib") == 1) {}

} // namespace zorvat
