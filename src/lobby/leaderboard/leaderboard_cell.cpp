/*
 * Fills one leaderboard row from a player's JSON entry and requests that player's profile on a
 * tap. Init stores the id that the tap sends, so it has to run first. The rank is given by the
 * caller and decides between medal and text.
 */
#include "lobby/leaderboard/leaderboard_cell.h"

#include "hub/gs.h"

namespace zorvat {

namespace {

constexpr int lastMedal = 3;
constexpr int lastPlainRank = 1000;

} // namespace

void LeaderboardCell::Init(int rank, const Json& entry) {
    showRank(rank);
    _id = checkSTRINGParseAndGetValue(entry, "_id");
    node().set("mine", _id == GS::Inst->_myDetail._id);
    usernameTxt.setText(checkSTRINGParseAndGetValue(entry, "userName"));
    profileImg->LoadIMG(checkSTRINGParseAndGetValue(entry, "pp"));
    userchipTxt.setText(GS::FormatNumber(checkLONGParseAndGetValue(entry, "chips")));
    // Without this key the three statistics labels keep the text they had.
    if (entry.contains("playStatus"))
        showStatistics(member(entry, "playStatus"));
}

void LeaderboardCell::showRank(int rank) const {
    // Rank 3 shows a medal, 4 shows "4 Rank", 1001 is the first to go through FormatNumber, and 0
    // shows neither medal nor text.
    RankObj1.setActive(rank == 1);
    RankObj2.setActive(rank == 2);
    RankObj3.setActive(rank == lastMedal);
    rankTxt.setActive(rank > lastMedal);
    rankTxt.setText((rank > lastPlainRank ? GS::FormatNumber(rank) : std::to_string(rank)) + " Rank");
}

void LeaderboardCell::showStatistics(const Json& playStatus) const {
    wonGameTxt.setMarkup(Markup("<color=#9FFF9E>{}</color>", checkFLOATParseAndGetValue(playStatus, "gameWon")));
    playedGameTxt.setMarkup(Markup("<color=#FFF59E>{}</color>", checkFLOATParseAndGetValue(playStatus, "gamePlayed")));
    // The value is taken as a percentage already: 45.5 gives "45.50%".
    successTxt.setText(fmt::format("{:.2f}%", checkFLOATParseAndGetValue(playStatus, "winratio")));
}

void LeaderboardCell::OnProfileViewClick() const {
    playClick();
    GS::Inst->request("userProfile", {{"userId", _id}});
}

} // namespace zorvat
