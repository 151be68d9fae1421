#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "hub/json.h"

namespace zorvat {

/// The connection to the game server. Everything happens on the main thread.
class Link : public Service<Link> {
public:
    virtual void setAddress(std::string address) = 0;
    virtual void connect() = 0;
    /// Also forgets the connection's id, and stops an attempt to connect. Raises `closed` if it was open.
    virtual void close() = 0;
    /// True only while an emitted event can be delivered.
    virtual bool isOpen() const = 0;
    /// While the link is not open the event is dropped and logged, and `failed` is raised.
    virtual void emitEvent(std::string_view name, const Json& data) = 0;

    Event<> opened;
    Event<> failed;
    Event<> closed;
    /// A server event: its name and its argument.
    Event<const std::string&, const Json&> received;
};

} // namespace zorvat
