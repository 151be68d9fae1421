#pragma once

#include "hub/img_loader.h"
#include "lobby/buddies/buddies_detail.h"

namespace zorvat {

/// A buddy, a blocked player or the sender of a request, with the buttons that fit.
class BuddieCell : public View<BuddieCell> {
public:
    void Init(const buddiesDetail& record);
    void OnUIClick(std::string_view id);

private:
    void onAction(std::string_view id) override { OnUIClick(id); }

    Attached<IMGLoader> profileImg{this, "profileImg"};
    Label usernameTxt{this, "usernameTxt"};
    Label chipsText{this, "chipsText"};
    Node online{this, "online"};
    Node offline{this, "offline"};
    Node acceptObj{this, "acceptObj"};
    Node declineObj{this, "declineObj"};
    Node blockObj{this, "blockObj"};
    Node unblockObj{this, "unblockObj"};
    Node removeObj{this, "removeObj"};
    buddiesDetail buddieDetail;
};

/// A player found by the search.
class AddFriendCell : public View<AddFriendCell> {
public:
    void init(const Json& entry);
    void OnProfileViewClick() const;

private:
    void onAction(std::string_view id) override {
        id == "viewProfile" ? OnProfileViewClick() : Component::onAction(id);
    }

    Attached<IMGLoader> profilePic{this, "profileImg"};
    Label usernameTxt{this, "usernameTxt"};
    Label usercoinsTxt{this, "chipsText"};
    std::string _id;
};

} // namespace zorvat
