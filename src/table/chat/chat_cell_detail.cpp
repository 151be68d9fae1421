#include "table/chat/chat_cell_detail.h"

#include "hub/helpers.h"
#include "hub/readers.h"

namespace zorvat {

namespace {

/// Up to the seconds. A fraction or a zone after them does not count.
constexpr std::size_t timeLength = 19;

} // namespace

ChatCellDetail::ChatCellDetail(const Json& data)
    : _id(checkSTRINGParseAndGetValue(data, "_id")),
      userId(checkSTRINGParseAndGetValue(data, "userId")),
      msg(checkSTRINGParseAndGetValue(data, "msg", "hello")),
      userName(checkSTRINGParseAndGetValue(data, "userName", "you")),
      time(parseDate(checkSTRINGParseAndGetValue(data, "time").substr(0, timeLength)).value_or(Clock::date())) {}

} // namespace zorvat
