/*
 * Turns a team's JSON into the texts and badge of a list row, and requests the team's details on a
 * tap. badgeOf also serves the lobby's strip and the team form, so they agree on the fallback
 * badge.
 */
#include "teams/team_cell.h"

#include "hub/gs.h"

#include <QLocale>

namespace zorvat {

std::int64_t winRateOf(const Json& team) {
    return GS::Calculaterate(checkLONGParseAndGetValue(team, "totalGameWon"),
                             checkLONGParseAndGetValue(team, "totalGamePlayed"));
}

std::string successOf(const Json& team) {
    // The rate is a whole number, so the decimals are fixed text. The English locale keeps the
    // digits independent of the device's language.
    return QLocale(QLocale::English).toString(qint64{winRateOf(team)}).toStdString() + ".00%";
}

std::string badgeOf(const Json& team) { return checkSTRINGParseAndGetValue(team, "teamProfile", "1"); }

void TeamCell::Init(const Json& team) {
    _id = checkSTRINGParseAndGetValue(team, "_id");
    teamNameTxt.setText(checkSTRINGParseAndGetValue(team, "teamName"));
    teamCode.setText(checkSTRINGParseAndGetValue(team, "teamCode"));
    profileImg->LoadTeamIMG(badgeOf(team));
    playerCountTxt.setText(fmt::format("{}/{}", checkFLOATParseAndGetValue(team, "joinedPlayerCount"),
                                       checkFLOATParseAndGetValue(team, "playerCapacity")));
    successTxt.setText(successOf(team));
}

void TeamCell::onView() const {
    playClick();
    GS::Inst->request("teamInfo", {{"teamId", _id}});
}

} // namespace zorvat
