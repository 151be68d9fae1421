/*
 * Keeps its own copy of the teams and redraws from it after a change, so the rows and the empty
 * marker follow one vector.
 */
#include "teams/team_list.h"

#include "hub/readers.h"
#include "teams/team_cell.h"

namespace zorvat {

namespace {

auto hasId(std::string_view id) {
    return [id](const Json& team) { return checkSTRINGParseAndGetValue(team, "_id") == id; };
}

} // namespace

void TeamList::fill(const Json& entries) {
    teams.clear();
    // Null entries get no row: [null, A] gives one.
    std::ranges::remove_copy_if(itemsOf(entries), std::back_inserter(teams), &Json::is_null);
    showRows();
    rows.scrollToStart();
}

void TeamList::clear() {
    teams.clear();
    rows.clear();
    error.hide();
}

// Unlike fill, this does not scroll back to the start.
void TeamList::remove(std::string_view teamId) {
    std::erase_if(teams, hasId(teamId));
    showRows();
}

void TeamList::refresh(const Json& team) {
    const auto known = std::ranges::find_if(teams, hasId(checkSTRINGParseAndGetValue(team, "_id")));
    // A team that is not listed is not added.
    if (known == teams.end())
        return;
    *known = team;
    showRows();
}

void TeamList::showRows() const {
    rows.show<TeamCell>(teams, [](TeamCell& cell, const Json& team) { cell.Init(team); });
    error.setActive(teams.empty());
}

} // namespace zorvat
