#pragma once

#include "drive/frame_meter.h"
#include "hub/json.h"

#include <QSocketNotifier>

namespace zorvat {

/// Answers each line of standard input with one line on standard output, and quits when the input ends.
class Driver {
public:
    Driver();

private:
    void readInput();
    void answer(std::string_view line);
    /// Gives what the answer holds besides "ok", or throws.
    Json carryOut(const Json& command);

    QSocketNotifier input_;
    std::string unread_;
    FrameMeter frames_;
    bool quitting_ = false;
};

} // namespace zorvat
