#pragma once

#include "teams/team_list.h"

namespace zorvat {

/// A list of teams under a search row. The results of a search take the list's place until it is cleared.
class TeamBrowser : public Component {
public:
    /// Which teams a search covers; sent by number.
    enum class Scope { All, Mine };

    explicit TeamBrowser(Scope searchScope) : scope(searchScope) {}

    void showTeams(const Json& teams) const { teamParent->fill(teams); }
    /// Without its search row it shows the list. The results wait for the row's return.
    void showSearchRow(bool show) const;

    void onSearchByText();
    void setPlayersSearchData(const Json& teams);
    void clearSearch(bool isFullClear);

    /// Both act on the list and on the results.
    void remove(std::string_view teamId) const;
    /// On the results while the search row shows, else on the list.
    void removeFromTab(std::string_view teamId) const;
    void refresh(const Json& team) const;

private:
    void onCreate() override;
    void offerClear(bool offer) const;
    void showCurrentList() const;
    bool hasSearchText() const { return !trimmed(searchTxt.text()).empty(); }

    Attached<TeamList> teamParent{this, "teamParent"};
    Attached<TeamList> searchResults{this, "searchResults"};
    Node searchRow{this, "searchRow"};
    InputField searchTxt{this, "searchTxt"};
    Button searchBtn{this, "searchBtn"};
    Button clearBtn{this, "clearBtn"};
    Scope scope;
    bool hasResults = false;
};

} // namespace zorvat
