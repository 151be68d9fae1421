#include "support/game_test.h"

namespace zorvat {
namespace {

/// A lobby popup, opened by a tap in the lobby (when there is one) and the server's replies.
struct Opening {
    std::string screen;
    std::string lobbyButton;
    std::vector<std::pair<std::string, Json>> replies;
};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.screen; }

class CloseButtonTest : public GameTest, public testing::WithParamInterface<Opening> {
protected:
    void SetUp() override { logIn(); }
};

// A finger that goes for a button that still moves finds it gone by the time it lifts.
TEST_P(CloseButtonTest, OffersItselfOnlyWhereItComesToRest) {
    const Opening& opening = GetParam();
    if (!opening.lobbyButton.empty())
        tap(opening.lobbyButton);
    for (const auto& [event, data] : opening.replies) {
        step(1.5s);
        receive(event, data);
    }
    const std::vector<QPointF> offered = placesOffered("close", opening.screen, 2s);
    ASSERT_THAT(offered, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(offered, testing::Each(IsWithinAPixelOf(offered.back())));
}

const Json someTeam = "{'_id': 't', 'teamName': 'Team t', 'teamCode': 'code-t', 'playerData': []}"_j;
const Json suggested = {{"suggested", {someTeam}}};
const Json shopList = "{'shopDetails': [{'_id': 'p', 'chip_price': 9}]}"_j;

INSTANTIATE_TEST_SUITE_P(
    Lobby, CloseButtonTest,
    testing::Values(Opening{"BuddiesUI", "buddies", {{"buddyList", "[{'_id': 'b', 'userName': 'Bob'}]"_j}}},
                    Opening{"StoreUI", "store", {{"buyChat", Json::array()}}},
                    Opening{"ShopUI", "", {{"shopList", shopList}}},
                    // A product's own, on its page.
                    Opening{"ShopCell", "", {{"shopList", shopList}}},
                    // A page made while the shop rests.
                    Opening{"ShopCell", "", {{"shopList", shopList}, {"shopList", shopList}}},
                    Opening{"TeamUI", "teamExplore", {{"suggestedTeams", suggested}}},
                    Opening{"MyTeamUI", "myTeam", {{"getMyTeam", {someTeam}}}},
                    // The team's card, over the explorer.
                    Opening{"TeamUI", "teamExplore", {{"suggestedTeams", suggested}, {"teamInfo", someTeam}}},
                    // Its one button, "Collect", closes it.
                    Opening{"LevelUp", "", {{"levelBonus", "{'level': 4, 'xp': 0, 'chips': 1250000}"_j}}}),
    [](const testing::TestParamInfo<Opening>& info) { return info.param.screen + std::to_string(info.index); });

} // namespace
} // namespace zorvat
