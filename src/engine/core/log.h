#pragma once

#include "engine/core/event.h"

#include <fmt/format.h>

#include <deque>
#include <string>

namespace zorvat {

/// The log: standard error, plus the recent lines for the in-game viewer. Main thread only.
class Log {
public:
    enum class Level { Info, Warning, Error };

    struct Line {
        Level level;
        std::string text;
    };

    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void write(Level level, std::string text);

    /// From now on this value is shown as `***` in every line.
    static void mask(std::string secret);
    static const std::deque<Line>& recent();
    /// Forgets the recent lines.
    static void clear();
    static void setEcho(bool toStandardError);
    /// Forgets the recent lines and the secrets.
    static void reset();

    static inline Event<const Line&> onLine;
};

} // namespace zorvat
