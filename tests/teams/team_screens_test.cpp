/*
 * Plays server answers into the team explorer and the player's own teams screen, and checks what
 * they show and send. Both screens keep a full list and a list of search results, and much here
 * turns on which of them an answer changes. The team info slides in over either screen, and its
 * join, edit and leave options send requests whose answers then change the lists.
 */
#include "teams/team_fixture.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TeamScreensTest = TeamFixture;

TEST_F(TeamScreensTest, ARowShowsItsFiguresAndAsksForTheTeam) {
    // Three wins in 7 games are 42.857 percent, shown cut to 42.00. The null entry must be
    // skipped, and the lowest 64-bit number over -1 must not crash the screen, as that quotient
    // does not fit in 64 bits.
    explore({nullptr, team("a", "{'totalGamePlayed': 7, 'totalGameWon': 3}"_j),
             team("huge", "{'totalGamePlayed': -1, 'totalGameWon': -9223372036854775808}"_j)});
    for (const char* text : {"12/200", "42.00%", "code-a"})
        EXPECT_TRUE(sees(text)) << text;
    tap("Team a");
    EXPECT_THAT(sent("teamInfo"), ElementsAre("{'teamId': 'a'}"_j));
}

TEST_F(TeamScreensTest, EmptyAnswersShowTheirMarkers) {
    answer("suggestedTeams", Json::object());
    EXPECT_TRUE(sees("no teams to suggest"));
    answer("teamInfo", Json::object());
    EXPECT_TRUE(sees("no members"));
    EXPECT_EQ(shown("playerCapacityTxt"), "0/0");
    tap("JoinBtn");
    EXPECT_EQ(lastSent("joinTeam"), "{'code': '1', 'teamType': 0}"_j);
}

TEST_F(TeamScreensTest, ResultsReplaceTheListUntilTheSearchIsCleared) {
    explore();
    press("search");
    typeInto("searchTxt", "  ");
    tap("searchBtn");
    typeInto("searchTxt", " c ");
    tap("searchBtn");
    // One message for two searches: the blank one is not sent, while the other keeps its spaces.
    // `myteam` is 0 from the explorer and 1 from the player's own teams.
    EXPECT_THAT(sent("searchTeam"), ElementsAre("{'search': ' c ', 'myteam': 0}"_j));

    answer("searchTeam", Json::array({team("c")}));
    EXPECT_TRUE(sees("Team c") && !sees("Team a"));
    press("join");
    EXPECT_TRUE(sees("Team a") && !sees("Team c"));
    press("search");
    answer("searchTeam", Json::array());
    EXPECT_TRUE(sees("No team matches"));
    press("clearBtn");
    EXPECT_TRUE(sees("Team a") && canTap("searchBtn") && !sees("No team matches"));
}

TEST_F(TeamScreensTest, JoiningFromTheInfoRemovesTheRowAndOffersTheCode) {
    explore();
    answer("teamInfo", team("a", "{'totalGamePlayed': 2, 'totalGameWon': 1}"_j));
    EXPECT_EQ(shown("activityTxt"), "Activity: Mid");
    tap("JoinBtn");
    EXPECT_THAT(sent("joinTeam"), ElementsAre("{'code': 'code-a', 'teamType': 0}"_j));
    answer("joinTeam", "{'teamId': 'a', 'teamCode': 'code-a'}"_j);
    EXPECT_TRUE(sees("code-a", "AlertUI"));
    EXPECT_TRUE(sees("Team b") && !sees("Team a"));
}

TEST_F(TeamScreensTest, AJoinedTeamLeavesOnlyTheListOfTheTabShown) {
    explore();
    press("search");
    typeInto("searchTxt", "Team");
    tap("searchBtn");
    answer("searchTeam", Json::array({team("a")}));
    // The results are showing, so team a goes from them and stays among the suggestions, until a
    // later join on that tab removes it there too.
    answer("joinTeam", "{'teamId': 'a', 'teamCode': 'code-a'}"_j);
    EXPECT_TRUE(sees("No team matches"));
    press("closeAlertTeamPopup");
    press("join");
    EXPECT_TRUE(sees("Team a") && sees("Team b"));

    answer("joinTeam", "{'teamId': 'b', 'teamCode': 'code-b'}"_j);
    press("closeAlertTeamPopup");
    EXPECT_TRUE(sees("Team a") && !sees("Team b"));
    answer("joinTeam", "{'teamId': 'a', 'teamCode': 'code-a'}"_j);
    press("closeAlertTeamPopup");
    EXPECT_TRUE(sees("no teams to suggest"));
    press("search");
    EXPECT_TRUE(sees("No team matches"));
}

TEST_F(TeamScreensTest, AJoinClosesTheInfoOnlyOnceItIsFullyIn) {
    explore();
    receive("teamInfo", team("c"));
    // After 0.1 seconds the info is still sliding in. A join answered now leaves it open; the same
    // answer once it is at rest closes it, with a single click sound.
    step(0.1s);
    receive("joinTeam", "{'teamId': 'c', 'teamCode': 'code-c'}"_j);
    step(1s);
    press("closeAlertTeamPopup");
    EXPECT_TRUE(canTap("JoinBtn"));

    sounds.clear();
    answer("joinTeam", "{'teamId': 'c', 'teamCode': 'code-c'}"_j);
    EXPECT_FALSE(find("JoinBtn"));
    EXPECT_THAT(sounds, ElementsAre("click"));
}

TEST_F(TeamScreensTest, ACodeIsSentAsTypedAndOnlyOnce) {
    explore();
    typeInto("joinCodeField", " 42");
    tap("joinTeamViaCode");
    // An unrelated answer in between must not allow the code to be sent again.
    answer("hello", {});
    tap("joinTeamViaCode");
    EXPECT_THAT(sent("joinTeam"), ElementsAre("{'code': ' 42'}"_j));
}

TEST_F(TeamScreensTest, OnlyTheOwnerEditsAndOnlyOthersOpenAProfile) {
    answer("getMyTeam", Json::array({team("a")}));
    // Called directly, before any team info has come: with no team stored, nothing may be sent.
    MyTeamUI::Inst->onTeamInfoOptions("edit");
    EXPECT_THAT(sentNames(), IsEmpty());
    answer("teamInfo", team("a", R"({'ownerId': 'x', 'playerData': [{'_id': 'me', 'userName': 'Myself', 'io': 1},
                                                                    {'_id': 'x', 'userName': 'Xena', 'chips': 1234}]})"_j));
    EXPECT_FALSE(find("edit"));
    // One listed member is online, out of the `joinedPlayerCount` of 12 and not out of the two
    // listed.
    EXPECT_EQ(shown("onlineTxt"), "1/12");
    EXPECT_TRUE(sees("1,234"));
    for (const char* name : {"Myself", "Xena"})
        Probe::tap(find(name).value().rect.center());
    EXPECT_THAT(sent("userProfile"), ElementsAre("{'userId': 'x'}"_j));
}

TEST_F(TeamScreensTest, TheEditOptionShowsTheBusyOverlayForTenSecondsWithOrWithoutATeam) {
    answer("getMyTeam", Json::array({team("a")}));
    for (const bool stored : {false, true}) {
        if (stored) {
            answer("teamInfo", team("a"));
            // `tap` and not `press`, whose extra second would put the check below at 10.9 seconds,
            // past the overlay's end.
            tap("edit");
        } else {
            MyTeamUI::Inst->onTeamInfoOptions("edit");
        }
        step(9.9s);
        EXPECT_TRUE(sees("Loading.", "PreLoader")) << stored;
        step(0.2s);
        EXPECT_FALSE(sees("Loading.")) << stored;
    }
    // One request for two rounds: without a stored team the overlay shows but nothing is asked.
    EXPECT_THAT(sent("getCountry"), ElementsAre(Json::object()));
}

TEST_F(TeamScreensTest, ATeamOfAThousandMakesOnlyTheRowsInView) {
    Json members = Json::array();
    for (int index = 1; index <= 1000; ++index)
        members.push_back({{"userName", fmt::format("Member {}", index)}, {"pp", "3"}});
    explore();
    answer("teamInfo", team("a", {{"playerData", members}}));

    const auto list = TeamUI::Inst->node().find<LazyList>("teamInfoContainer");
    EXPECT_EQ(list.count(), 1000);
    // Rows are made for the visible part of the list, so their number stays below 30 both at the
    // top and after the jump to the last index, 999.
    EXPECT_LT(list.children().front().children().size(), 30);
    list.set("currentIndex", 999);
    step(2s);
    EXPECT_TRUE(sees("Member 1000"));
    EXPECT_LT(list.children().front().children().size(), 30);
}

TEST_F(TeamScreensTest, LeavingWaitsForTheAnswerAndEmptiesBothLists) {
    gs()._myDetail.adsPanel.leaveTeam = 100;
    answer("getMyTeam", Json::array({team("a")}));
    typeInto("searchTxt", "a");
    tap("searchBtn");
    EXPECT_EQ(lastSent("searchTeam"), "{'search': 'a', 'myteam': 1}"_j);
    answer("searchTeam", Json::array({team("a")}));
    answer("teamInfo", team("a"));
    press("leave");
    EXPECT_THAT(sent("leaveTeam"), ElementsAre("{'teamId': 'a'}"_j));
    // The info stays until the server confirms; then the team goes from the results and from the
    // full list.
    EXPECT_TRUE(sees("Leave Team"));

    answer("leaveTeam", "{'teamId': 'a'}"_j);
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_TRUE(sees("No team matches") && !sees("Leave Team"));
    press("clearBtn");
    EXPECT_TRUE(sees("not in a team"));
}

TEST_F(TeamScreensTest, AnEditRefillsTheRowInTheResultsAndInTheList) {
    answer("getMyTeam", {team("a"), team("b")});
    typeInto("searchTxt", "a");
    tap("searchBtn");
    answer("searchTeam", Json::array({team("a")}));
    answer("editTeam", team("a", "{'teamName': 'Renamed'}"_j), "Saved");
    EXPECT_TRUE(sees("Saved") && sees("Renamed"));
    press("closeAlertTeamPopup");
    press("clearBtn");
    EXPECT_TRUE(sees("Renamed") && sees("Team b") && !sees("Team a"));
}

TEST_F(TeamScreensTest, EachScreenClosesWithItsOwnAdChanceAndIgnoresLateAnswers) {
    gs()._myDetail.adsPanel.myTeam = 100;
    explore();
    press("close");
    // The explorer's chance is still -1, so the 100 set for the other screen must not count here.
    EXPECT_EQ(ads->interstitials, 0);
    answer("getMyTeam", Json::array());
    press("close");
    EXPECT_EQ(ads->interstitials, 1);

    // With both screens closed, these answers must neither open one nor raise an alert.
    for (const char* event : {"searchTeam", "teamInfo", "joinTeam", "leaveTeam", "getCountry", "getStates", "getCities",
                              "onCountryChange", "onStateChange"})
        answer(event, team("a"));
    EXPECT_FALSE(TeamUI::Inst || MyTeamUI::Inst);
    EXPECT_THAT(texts("AlertUI"), IsEmpty());
}

} // namespace
} // namespace zorvat
