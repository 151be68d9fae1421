#pragma once

#include "hub/img_loader.h"
#include "hub/json.h"

namespace zorvat {

/// One team in the strip of the team-table lobby.
class TeamItem : public View<TeamItem> {
public:
    void Init(const Json& team);
    void onView() const;

    /// Marks the team whose rooms are shown.
    Node active{this, "active"};
    std::string _id;

private:
    void onAction(std::string_view id) override { id == "viewRooms" ? onView() : Component::onAction(id); }

    Attached<IMGLoader> profileImg{this, "profileImg"};
    Label teamNameTxt{this, "teamNameTxt"};
};

} // namespace zorvat
