/*
 * Covers the lobby of a team's tables and the popups that create or join one. The lobby opens from
 * the player's teams, selects the first and fills its rows from the rooms answer; later pushes
 * add, change, mark and remove rows. Leaving by the close button sends `disconnectTeam`, while a
 * login, a snapshot or the creation of a table ends the lobby without it. The removal of a popped
 * room is animated, so several tests act in the middle of it.
 */
#include "lobby/alert/alert_ui.h"
#include "teams/rooms/team_create_table.h"
#include "teams/rooms/team_join_table.h"
#include "teams/rooms/vip_table_ui.h"
#include "teams/rooms/viptable_cell.h"
#include "teams/team_fixture.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TeamTablesTest : public TeamFixture {
protected:
    using Names = std::vector<std::string>;

    // Enough for a boot of 50, but one chip too few for a boot of 150.
    TeamTablesTest() { gs()._myDetail.chips = 150; }

    /// Three seats, the first of them taken.
    static Json room(const std::string& id, const Json& changes = Json::object()) {
        Json made = "{'teamId': 'a', 'bv': 50, 'ms': 3, 'ap': 1, 'pi': [{'si': 0, 'pp': '4'}, {}, {}]}"_j;
        made["_id"] = id;
        made.update(changes);
        return made;
    }

    void openLobby(const std::vector<Json>& rooms = {room("r")}) {
        answer("getMyTeamforVIP", myTeams);
        answer("getTeamGameRooms", {{"teamId", "a"}, {"teamTables", rooms}});
    }

    // `field` picks which string of an item to collect: `action` tells the seats apart, as they
    // share the name `seatBtn`, and `text` gives the amounts.
    static Names inSight(std::string_view name, std::string Seen::*field) {
        Names found;
        for (const Seen& seen : Probe::look()) {
            if (seen.screen == "VipTableUI" && seen.name == name)
                found.push_back(seen.*field);
        }
        return found;
    }

    static Names freeSeats() { return inSight("seatBtn", &Seen::action); }
    static Names boots() { return inSight("bootAmount", &Seen::text); }
    static bool looksEmpty() { return sees("No table is open"); }

    static void pick(std::string_view list, std::string_view entry) {
        press(list);
        press(entry);
    }

    const Json myTeams = Json::array({team("a"), team("b")});
};

TEST_F(TeamTablesTest, OpensOnceAndOnlyForAPlayerWithTeams) {
    answer("getMyTeamforVIP", Json::array());
    EXPECT_FALSE(VipTableUI::Inst);

    answer("getMyTeamforVIP", myTeams);
    answer("getMyTeamforVIP", Json::array({team("c")}));
    // The second answer, with Team c, finds the lobby open and must not refill it.
    EXPECT_THAT(inSight("teamNameTxt", &Seen::text), ElementsAre("Team a", "Team b"));
    EXPECT_EQ(VipTableUI::Inst->teamId, "a");
    EXPECT_THAT(sentNames(), IsEmpty());

    press("close");
    EXPECT_FALSE(VipTableUI::Inst);
    EXPECT_THAT(sentNames(), ElementsAre("disconnectTeam"));
}

TEST_F(TeamTablesTest, AnotherTeamClearsTheScreenUntilItsRoomsCome) {
    openLobby();
    press("Team b");
    EXPECT_EQ(lastSent("getTeamGameRooms"), "{'teamId': 'b', 'delayed': true}"_j);
    EXPECT_THAT(boots(), IsEmpty());
    // While the rooms are awaited even the close button is gone. An error brings back close but
    // not create, and join is there again once rooms have come.
    for (const char* button : {"create", "join", "close"})
        EXPECT_FALSE(find(button, "VipTableUI")) << button;

    receiveError("getTeamGameRooms", "Not now.");
    step(1s);
    EXPECT_TRUE(find("close", "VipTableUI"));
    EXPECT_FALSE(find("create", "VipTableUI"));

    answer("getTeamGameRooms", {{"teamId", "b"}, {"teamTables", {room("s", {{"bv", 7}}), "{'bv': 8}"_j}}});
    EXPECT_THAT(boots(), ElementsAre("7"));
    EXPECT_TRUE(find("join", "VipTableUI"));
    EXPECT_FALSE(looksEmpty());
}

TEST_F(TeamTablesTest, RoomsAndSeatsFollowTheServer) {
    openLobby({});
    EXPECT_TRUE(looksEmpty());
    // Not shown: the push counts two players in a room that is new to the lobby. With a count of 0
    // the next one makes a row.
    answer("pushTeamGameRoom", "{'_id': 'x', 'bv': 5, 'ms': 3, 'ap': 2}"_j);
    EXPECT_THAT(boots(), IsEmpty());
    answer("pushTeamGameRoom", "{'_id': 'r', 'bv': 5, 'ms': 3, 'ap': 0}"_j);
    EXPECT_THAT(freeSeats(), ElementsAre("seat0", "seat1", "seat2"));

    answer("updateTeamGameRoom", room("r", "{'user': {'si': 2, 'pp': '3'}}"_j));
    // Seat 0 stays free though `room` lists it as taken: for a room already shown, the update's
    // `user` decides and not its `pi`. With a `pp` the user takes seat 2; without one the seat is
    // freed.
    EXPECT_THAT(freeSeats(), ElementsAre("seat0", "seat1"));
    answer("updateTeamGameRoom", room("r", "{'user': {'si': 2}}"_j));
    EXPECT_THAT(freeSeats(), ElementsAre("seat0", "seat1", "seat2"));

    answer("pullTeamGameRoom", {{"_id", "r"}});
    EXPECT_TRUE(looksEmpty());
    answer("updateTeamGameRoom", room("unknown"));
    EXPECT_THAT(boots(), ElementsAre("50"));
    EXPECT_FALSE(looksEmpty());

    // With the state at Play, the removal leaves the row in place.
    gs().currentState = UIState::Play;
    answer("pullTeamGameRoom", {{"_id", "unknown"}});
    EXPECT_THAT(boots(), ElementsAre("50"));
}

TEST_F(TeamTablesTest, ARoomPushedWithoutItsPlayerCountHasEverySeatFree) {
    openLobby({});
    answer("pushTeamGameRoom", "{'_id': 'r', 'bv': 5, 'ms': 3}"_j);
    EXPECT_THAT(boots(), ElementsAre("5"));
    EXPECT_THAT(freeSeats(), ElementsAre("seat0", "seat1", "seat2"));
}

TEST_F(TeamTablesTest, AFullRoomIsMarkedAndThenPopsOutOnTime) {
    openLobby();
    receive("updateTeamGameRoom", room("r", "{'user': {'si': 1, 'pp': '3'}, 'full': true}"_j));
    step(0.7s);
    EXPECT_TRUE(sees("Game started"));
    // Seat 2 is still free, but a full room takes nobody.
    EXPECT_FALSE(canTap("seat2"));
    receive("popTeamGameRoom", {{"_id", "r"}});
    step(0.1s);
    // The row is still there 0.1 seconds after the pop and gone at 0.6.
    EXPECT_FALSE(looksEmpty());
    step(0.5s);
    EXPECT_TRUE(looksEmpty());
}

TEST_F(TeamTablesTest, AShrinkingRoomNeverTurnsInsideOut) {
    openLobby();
    receive("popTeamGameRoom", {{"_id", "r"}});
    const Node cell =
        componentsUnder<viptableCell>(VipTableUI::Inst->node().find<ScrollView>("rooms").content()).front()->node();
    step(0.8s);
    // 24 frames of a sixtieth cover 0.4 seconds, from 0.8 to 1.2 after the pop. A scale below zero
    // would draw the cell mirrored.
    for (int frame = 0; frame < 24; ++frame) {
        step(Seconds(1.0 / 60));
        ASSERT_GE(cell.scale().x, 0) << frame;
    }
}

TEST_F(TeamTablesTest, MalformedRoomsDoNoHarm) {
    // Three seats are numbered 0 to 2, so a `si` of 3 or -1 names no seat. The rooms with an `ms`
    // of 2 and of two billion keep their rows but offer no seat, so the number of seats made must
    // not simply follow the server's figure.
    const Json tooManySeats = "{'pi': [{'si': 0}, {}, {}, {'si': 3}]}"_j;
    openLobby({room("r", tooManySeats), room("few", {{"ms", 2}}), room("many", {{"ms", 2'000'000'000}})});
    for (const Json& change :
         {Json::object(), "{'user': 5}"_j, "{'user': {'si': 3, 'pp': '1'}}"_j, "{'user': {'si': -1}}"_j}) {
        receive("updateTeamGameRoom", room("r", change));
        receive("updateTeamGameRoom", room("few", change));
    }
    answer("pullTeamGameRoom", Json::array());
    EXPECT_THAT(freeSeats(), ElementsAre("seat1", "seat2"));
    EXPECT_EQ(boots().size(), 3U);
}

TEST_F(TeamTablesTest, ASeatNeedsARoomIdAndMoreChipsThanTheBoot) {
    openLobby({room("")});
    press("seat1");
    EXPECT_TRUE(looksEmpty());

    // The boot equals the 150 chips, and equal is not enough; with one chip more the seat is asked
    // for.
    answer("pushTeamGameRoom", room("r", {{"bv", 150}}));
    press("seat1");
    EXPECT_TRUE(sees("You don't have sufficient coins"));
    EXPECT_THAT(sentNames(), IsEmpty());

    AlertUI::Inst->CloseAlert();
    gs()._myDetail.chips = 151;
    press("seat2");
    EXPECT_EQ(lastSent("takePlace"), "{'tbId': 'r', 'teamId': 'a', 'seatIndex': 2}"_j);
}

TEST_F(TeamTablesTest, ALoginOrASnapshotEndsTheLobbyEvenDuringAPopOut) {
    const Json snapshot = "{'ms': 3, 'teamId': 'a', 'pi': [{'_id': 'me', 'si': 0}]}"_j;
    for (const auto& [event, data] : {std::pair{"GAME_LOGIN", "{'_id': 'me'}"_j}, std::pair{"GT", snapshot}}) {
        openLobby();
        receive("popTeamGameRoom", {{"_id", "r"}});
        // This is 0.9 seconds into the pop-out, whose remaining steps must cope with a lobby that
        // is gone.
        step(0.9s);
        answer(event, data);
        EXPECT_FALSE(VipTableUI::Inst) << event;
    }
    EXPECT_THAT(sent("disconnectTeam"), IsEmpty());
}

TEST_F(TeamTablesTest, TheCloseButtonEndsTheLobbyDuringAPopOut) {
    openLobby();
    receive("popTeamGameRoom", {{"_id", "r"}});
    step(0.3s);
    // `tap` lets no second go by, so the update reaches a lobby that is both closing and removing
    // that very room.
    tap("close");
    receive("updateTeamGameRoom", room("r", "{'user': {'si': 1, 'pp': '3'}}"_j));
    step(2s);
    EXPECT_FALSE(VipTableUI::Inst);
    EXPECT_THAT(sent("disconnectTeam"), ElementsAre(Json::object()));
}

TEST_F(TeamTablesTest, BuddiesCanBeInvitedToAnyTableButATeams) {
    // With one friend to invite, whether the button shows depends on the team id alone.
    gs()._myDetail.friendsCount = 1;
    for (const std::string teamId : {"a", ""}) {
        answer("GT", {{"ms", 3}, {"teamId", teamId}, {"pi", "[{'_id': 'me', 'si': 0}]"_j}});
        EXPECT_EQ(find("friendBtnObj").has_value(), teamId.empty());
    }
}

TEST_F(TeamTablesTest, CreatingNeedsASeatCountAndUsesTheLobbysTeam) {
    openLobby();
    press("create");
    EXPECT_THAT(sentNames(), ElementsAre("getMyTeamNames"));
    answer("getMyTeamNames", Json::array({team("b")}));
    // The lobby already has a team, so the popup offers no choice, and team a is sent although
    // this answer listed just Team b.
    EXPECT_FALSE(sees("Select Team"));
    press("create");
    EXPECT_TRUE(sees("Please choose players and team first."));

    step(5s);
    pick("players", "6 Players");
    press("isQuick");
    tap("create");
    EXPECT_THAT(sent("createTeamTable"),
                ElementsAre("{'bv': 10, 'ms': 6, 'isQuick': 1, 'gameType': 'normal', 'teamId': 'a'}"_j));
    EXPECT_FALSE(TeamCreateTable::Inst);
    EXPECT_FALSE(VipTableUI::Inst);
    EXPECT_THAT(sent("disconnectTeam"), IsEmpty());
}

TEST_F(TeamTablesTest, WithoutALobbyTheTeamIsPickedInThePopup) {
    answer("getMyTeamNames", myTeams);
    pick("players", "3 Players");
    press("create");
    // The number of players alone is not enough here: a team must be picked as well.
    EXPECT_THAT(sentNames(), IsEmpty());

    step(5s);
    pick("teams", "Team b");
    tap("create");
    EXPECT_EQ(lastSent("createTeamTable"), "{'bv': 10, 'ms': 3, 'isQuick': 0, 'gameType': 'normal', 'teamId': 'b'}"_j);
}

TEST_F(TeamTablesTest, ACodeIsSentAsTypedAndTheLobbyStays) {
    openLobby();
    press("join");
    press("join");
    // The first press opens the popup; the second is on the popup's own button, where a code not
    // yet typed sends nothing.
    EXPECT_THAT(sentNames(), IsEmpty());

    typeInto("joinCodeField", " 12 ");
    press("join");
    EXPECT_THAT(sent("joinTeamTable"), ElementsAre("{'code': ' 12 '}"_j));
    EXPECT_FALSE(TeamJoinTable::Inst);
    EXPECT_TRUE(VipTableUI::Inst);
}

} // namespace
} // namespace zorvat
