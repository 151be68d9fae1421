/*
 * Declares the row that the leaderboard screen creates in its list slots and, when the answer has
 * one, for the player's own place.
 */
#pragma once

#include "hub/img_loader.h"
#include "hub/json.h"

namespace zorvat {

/// One ranked player.
class LeaderboardCell : public View<LeaderboardCell> {
public:
    void Init(int rank, const Json& entry);
    void OnProfileViewClick() const;

private:
    // Ids other than "profile" are left to the base class.
    void onAction(std::string_view id) override { id == "profile" ? OnProfileViewClick() : Component::onAction(id); }
    void showRank(int rank) const;
    void showStatistics(const Json& playStatus) const;

    Label rankTxt{this, "rankTxt"};
    Label usernameTxt{this, "usernameTxt"};
    Label userchipTxt{this, "userchipTxt"};
    Label wonGameTxt{this, "wonGameTxt"};
    Label playedGameTxt{this, "playedGameTxt"};
    Label successTxt{this, "successTxt"};
    Attached<IMGLoader> profileImg{this, "profileImg"};
    Node RankObj1{this, "RankObj1"};
    Node RankObj2{this, "RankObj2"};
    Node RankObj3{this, "RankObj3"};
    // Empty until Init has run; the profile request sends it.
    std::string _id;
};

} // namespace zorvat
