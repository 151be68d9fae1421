/*
 * Declares a member's row, which keeps the member's id from Init so that a later tap can request
 * the profile.
 */
#pragma once

#include "hub/img_loader.h"
#include "hub/json.h"

namespace zorvat {

/// One member of a team.
class PlayerCell : public View<PlayerCell> {
public:
    void Init(const Json& player, bool myRow);
    void OnProfileViewClick() const;

private:
    // Ids other than "viewMember" go on to the base class.
    void onAction(std::string_view id) override { id == "viewMember" ? OnProfileViewClick() : Component::onAction(id); }

    Attached<IMGLoader> profileImg{this, "profileImg"};
    Label usernameTxt{this, "usernameTxt"};
    Label userchipTxt{this, "userchipTxt"};
    Node row{this, "row"};
    Button myProfile{this, "myProfile"};
    std::string _id;
};

} // namespace zorvat
