/*
 * Sets up a logged-in player in the lobby and builds the server answers that bring the team
 * screens to a known state. Tests pass Json from `team` and `places` to `answer`, which delivers
 * it and lets a second go by; `explore` and `openEditForm` chain such answers. `receive`, without
 * that second, is for tests that look at a moment in between.
 */
#pragma once

#include "platform/ads/ads_manager.h"
#include "support/fake_device.h"
#include "support/game_test.h"
#include "teams/my_team_ui.h"
#include "teams/team_ui.h"

namespace zorvat {

/// The lobby with a fake ad network. No closing shows an ad until a test raises its chance.
class TeamFixture : public GameTest {
protected:
    TeamFixture() {
        logIn();
        AdsManager::Inst->_admob_manager = (ads = fake<FakeAdNetwork>()).get();
        gs()._config.anyOneAd = true;
        gs()._config.publicTeamChipsCharge = 1000;
        gs()._config.privateTeamChipsCharge = 2500;
        gs()._myDetail.iOnly = false;
        Adv& chances = gs()._myDetail.adsPanel;
        chances.exploreTeam = chances.myTeam = chances.leaveTeam = chances.chooseTeamPP = chances.createTeam = -1;
        // Drops what the login sent, so that a test finds just its own messages in `sent` and
        // `sentNames`.
        forgetSent();
    }

    /// Named "Team <id>", and owned by the player.
    static Json team(const std::string& id, const Json& changes = Json::object()) {
        Json made = R"({'description': 'Ours', 'teamType': 0, 'playerCapacity': 200, 'country': 3, 'state': 2,
                        'city': 5, 'teamProfile': '7', 'joinedPlayerCount': 12, 'ownerId': 'me'})"_j;
        // `changes` goes in last, so a test can replace even the name or code made from the id.
        made.update({{"_id", id}, {"teamName", "Team " + id}, {"teamCode", "code-" + id}});
        made.update(changes);
        return made;
    }

    /// "<kind> 1" to "<kind> 5".
    static Json places(const std::string& kind) {
        Json list = Json::array();
        for (int position = 1; position <= 5; ++position)
            list.push_back({{"name", fmt::format("{} {}", kind, position)}});
        return list;
    }

    void answer(std::string_view event, const Json& data, std::string_view message = {}) {
        receive(event, data, message);
        step(1s);
    }

    void explore(const Json& suggested = Json::array({team("a"), team("b")})) {
        answer("suggestedTeams", {{"suggested", suggested}, {"countries", places("Country")}, {"capacityWatchAd", 0}});
    }

    // The order of the answers matters: the form asks for the states once it has the countries,
    // and for the cities once it has the states.
    void openEditForm(const Json& edited = team("a")) {
        answer("getMyTeam", Json::array({edited}));
        answer("teamInfo", edited);
        press("edit");
        answer("getCountry", places("Country"));
        answer("onCountryChange", places("State"));
        answer("onStateChange", places("City"));
    }

    /// Taps, and lets whatever slides come to rest.
    static void press(std::string_view id) {
        tap(id);
        step(1s);
    }

    static std::string shown(std::string_view name) { return find(name).value().text; }

    Ref<FakeAdNetwork> ads;
};

} // namespace zorvat
