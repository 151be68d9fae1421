/*
 * Switches between the list of teams and the results of a search. hasResults is set by the answer
 * and not by the request, so the list stays in view until the first results arrive. Emptying the
 * search text resets it and brings the list back.
 */
#include "teams/team_browser.h"

#include "hub/gs.h"

namespace zorvat {

void TeamBrowser::onCreate() {
    searchBtn.onClick([this] { onSearchByText(); });
    searchTxt.onSubmit([this] { onSearchByText(); });
    clearBtn.onClick([this] { clearSearch(true); });
    // Runs on each change of the text, but clears only once the text is blank, so erasing it by
    // hand also ends the search.
    searchTxt.onChange([this] { clearSearch(false); });
    clearSearch(true);
}

void TeamBrowser::showSearchRow(bool show) const {
    searchRow.setActive(show);
    showCurrentList();
}

void TeamBrowser::onSearchByText() {
    if (!hasSearchText())
        return;
    searchResults->clear();
    // Scope goes out as its number: All is 0, Mine is 1.
    GS::Inst->request("searchTeam", {{"search", searchTxt.text()}, {"myteam", static_cast<int>(scope)}});
    offerClear(true);
}

void TeamBrowser::setPlayersSearchData(const Json& teams) {
    hasResults = true;
    showCurrentList();
    searchResults->fill(teams);
}

void TeamBrowser::clearSearch(bool isFullClear) {
    if (isFullClear)
        searchTxt.setText("");
    if (hasSearchText())
        return;
    searchResults->clear();
    hasResults = false;
    offerClear(false);
    showCurrentList();
}

void TeamBrowser::remove(std::string_view teamId) const {
    teamParent->remove(teamId);
    searchResults->remove(teamId);
}

void TeamBrowser::removeFromTab(std::string_view teamId) const {
    (searchRow.active() ? searchResults : teamParent)->remove(teamId);
}

void TeamBrowser::refresh(const Json& team) const {
    teamParent->refresh(team);
    searchResults->refresh(team);
}

void TeamBrowser::offerClear(bool offer) const {
    clearBtn.setActive(offer);
    searchBtn.setActive(!offer);
}

void TeamBrowser::showCurrentList() const {
    // Hiding the row keeps hasResults, so the results reappear with it.
    const bool showsResults = hasResults && searchRow.active();
    searchResults->node().setActive(showsResults);
    teamParent->node().setActive(!showsResults);
}

} // namespace zorvat
