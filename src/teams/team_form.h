#pragma once

#include "hub/img_loader.h"
#include "hub/json.h"

namespace zorvat {

/// The description of a team, new or edited. A place is its position in the server's list, from 1.
class TeamForm : public Component {
public:
    void fillCapacities() const;
    /// Shows a team's values. From then on each list of places selects the team's own as it arrives.
    void load(const Json& team);
    void setBadge(std::string badge);

    void onCountry(const Json& places) const;
    void onStateValueUpdate(const Json& places) const;
    void onCitiesValueUpdate(const Json& places) const;

    /// Sends the values after those in `data`. An incomplete form shows a dialog instead, and gives false.
    bool submit(std::string_view eventName, Json data = Json::object()) const;

private:
    void onCreate() override;
    void onPublicToggle() const;
    void OnCountryValueChanged() const;
    void OnStateValueChanged() const;
    void showCharge() const;
    bool isComplete() const;

    InputField teamName{this, "teamName"};
    InputField description{this, "description"};
    Dropdown countries{this, "countries"};
    Dropdown state{this, "state"};
    Dropdown cities{this, "cities"};
    Dropdown playerCapacity{this, "playerCapacity"};
    Toggle publicToggle{this, "publicToggle"};
    Toggle privateToggle{this, "privateToggle"};
    Attached<IMGLoader> teamPic{this, "teamPic"};
    Label deductableCoins{this, "deductableCoins"};
    /// A built-in badge's number or an uploaded picture's path.
    std::string teamInfoPP;
    int savedCountry = 0;
    int savedState = 0;
    int savedCity = 0;
};

} // namespace zorvat
