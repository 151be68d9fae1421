#pragma once

#include "engine/core/task.h"

#include <vector>

namespace zorvat {

/// A multicast event. Subscribe with `Owner::listen`; handlers run in subscription order.
template <class... Args>
class Event {
public:
    void operator()(Args... args) const {
        // A copy, since a handler may subscribe, unsubscribe or destroy the event.
        for (const auto& entry : std::vector(handlers_)) {
            if (const auto handler = entry.lock(); handler && handler->running())
                contain([&] { handler->call(args...); });
        }
    }

    bool hasListeners() const {
        for (const auto& entry : handlers_) {
            if (!entry.expired())
                return true;
        }
        return false;
    }

private:
    friend class Owner;

    void add(std::weak_ptr<CallbackJob<Args...>> handler) {
        std::erase_if(handlers_, [](const auto& entry) { return entry.expired(); });
        handlers_.push_back(std::move(handler));
    }

    std::vector<std::weak_ptr<CallbackJob<Args...>>> handlers_;
};

} // namespace zorvat
