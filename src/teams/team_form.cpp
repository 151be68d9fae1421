/*
 * Holds the editable fields of a team and sends them under an event name that the caller picks.
 * The place lists form a chain: a selected country requests the states, a selected state requests
 * the cities, and each answer refills its list. load only notes the saved places, and each is
 * selected when its list is filled.
 */
#include "teams/team_form.h"

#include "hub/gs.h"
#include "teams/team_cell.h"

namespace zorvat {

namespace {

constexpr int capacityStep = 50;
constexpr int largestCapacity = 1000;
constexpr int privateType = 0;
constexpr int publicType = 1;
constexpr const char* capacityPrompt = "Select Player Capacity";

/// Whether that left a place selected.
bool fillPlaces(const Dropdown& list, std::string prompt, const Json& places, int selection) {
    // The prompt takes row 0, so the first place is row 1 and a selection of 0 means none.
    std::vector<std::string> options{std::move(prompt)};
    for (const Json& place : itemsOf(places))
        options.push_back(checkSTRINGParseAndGetValue(place, "name"));
    list.setOptions(options);
    list.setIndex(selection);
    // Read back from the list, so the result tells what is really selected.
    return list.index() > 0;
}

} // namespace

void TeamForm::onCreate() {
    // Empty answers leave the three lists with just their prompts.
    onCountry({});
    onStateValueUpdate({});
    onCitiesValueUpdate({});
    playerCapacity.setOptions({capacityPrompt});
    showCharge();

    // The braces copy the Dropdowns, so each copy has to refer to the same control as its member.
    for (const Dropdown& list : {countries, state, cities, playerCapacity})
        list.onPick([](int) { playClick(); });
    countries.onChange([this](int) { OnCountryValueChanged(); });
    state.onChange([this](int) { OnStateValueChanged(); });
    for (const Toggle& toggle : {publicToggle, privateToggle})
        toggle.onChange([this](bool) { onPublicToggle(); });
}

void TeamForm::fillCapacities() const {
    std::vector<std::string> options{capacityPrompt};
    // Gives 20 rows, from 50 to 1000; row 3 reads "150 Players".
    for (int players = capacityStep; players <= largestCapacity; players += capacityStep)
        options.push_back(fmt::format("{} Players ", players));
    playerCapacity.setOptions(options);
}

void TeamForm::load(const Json& team) {
    teamName.setText(checkSTRINGParseAndGetValue(team, "teamName"));
    description.setText(checkSTRINGParseAndGetValue(team, "description"));
    // Reverses the row's value: 150 / 50 selects row 3. The division rounds down, so 120 would
    // select row 2. The rows must exist by now, which is why fillCapacities runs first.
    playerCapacity.setIndex(checkINTParseAndGetValue(team, "playerCapacity") / capacityStep);
    (checkINTParseAndGetValue(team, "teamType") == publicType ? publicToggle : privateToggle).setOn(true);
    showCharge();
    setBadge(badgeOf(team));
    savedCountry = checkINTParseAndGetValue(team, "country");
    savedState = checkINTParseAndGetValue(team, "state");
    savedCity = checkINTParseAndGetValue(team, "city");
}

void TeamForm::setBadge(std::string badge) {
    // Kept because submit sends the badge from here.
    teamInfoPP = std::move(badge);
    teamPic->LoadTeamIMG(teamInfoPP);
}

void TeamForm::onCountry(const Json& places) const {
    // A restored country requests its states just as a picked one does. With the prompt selected,
    // the chain stops here.
    if (fillPlaces(countries, "Select Country", places, savedCountry))
        OnCountryValueChanged();
}

void TeamForm::onStateValueUpdate(const Json& places) const {
    if (fillPlaces(state, "Select State", places, savedState))
        OnStateValueChanged();
}

void TeamForm::onCitiesValueUpdate(const Json& places) const { fillPlaces(cities, "Select City", places, savedCity); }

void TeamForm::OnCountryValueChanged() const {
    playClick();
    // The row number serves as the id, so the places have to arrive in id order, starting at 1.
    GS::Inst->SocketHandler_OnSocketEmit("onCountryChange", {{"country_id", countries.index()}});
}

void TeamForm::OnStateValueChanged() const {
    playClick();
    GS::Inst->SocketHandler_OnSocketEmit("onStateChange", {{"state_id", state.index()}});
}

void TeamForm::onPublicToggle() const {
    playClick();
    showCharge();
}

void TeamForm::showCharge() const {
    const Config& config = GS::Inst->_config;
    // Public and private teams have separate charges, so this runs again whenever a toggle
    // changes.
    deductableCoins.setText(
        GS::FormatNumber(publicToggle.isOn() ? config.publicTeamChipsCharge : config.privateTeamChipsCharge));
}

bool TeamForm::isComplete() const {
    // One list on its prompt makes the minimum 0: rows 3, 2, 0 and 4 are incomplete. Texts of
    // spaces alone don't count either.
    return std::min({countries.index(), state.index(), cities.index(), playerCapacity.index()}) > 0 &&
           !trimmed(teamName.text()).empty() && !trimmed(description.text()).empty();
}

bool TeamForm::submit(std::string_view eventName, Json data) const {
    if (!isComplete()) {
        GS::OnDialogInfo("Oops", "Something went wrong, Please try again!", "close");
        return false;
    }
    // Merges into the caller's data, so keys such as "teamId" survive next to the form's own.
    data.update({{"teamName", teamName.text()},
                 {"description", description.text()},
                 {"teamType", publicToggle.isOn() ? publicType : privateType},
                 {"playerCapacity", playerCapacity.index() * capacityStep},
                 {"country", countries.index()},
                 {"state", state.index()},
                 {"city", cities.index()},
                 {"teamProfile", teamInfoPP}});
    GS::Inst->request(eventName, std::move(data));
    // Means that the request was handed over, not that the server accepted it.
    return true;
}

} // namespace zorvat
