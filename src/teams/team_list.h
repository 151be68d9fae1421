#pragma once

#include "engine/engine.h"
#include "hub/json.h"

namespace zorvat {

/// A scrolling list of teams with its empty marker.
class TeamList : public Component {
public:
    void fill(const Json& entries);
    /// Empties it without the marker, for the wait until the next answer.
    void clear();
    void remove(std::string_view teamId);
    /// Refills the row of this team, if it has one.
    void refresh(const Json& team);

private:
    void showRows() const;

    LazyList rows{this, "rows"};
    Node error{this, "error"};
    std::vector<Json> teams;
};

} // namespace zorvat
