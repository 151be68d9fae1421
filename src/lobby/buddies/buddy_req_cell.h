#pragma once

#include "engine/engine.h"
#include "hub/img_loader.h"
#include "hub/json.h"

namespace zorvat {

/// Asks the player to answer a friend request or an invitation to a table.
class BuddyReqCell : public Screen<BuddyReqCell> {
public:
    /// The indexes of the templates.
    enum Form { FriendRequest, PlayInvitation };
    static std::vector<std::string> templates() { return {"FriendRequest", "PlayInvitation"}; }

    void Init(const Json& data, int index);
    void onBuddyOptionClick(std::string_view id);
    void HideRequest();

private:
    void onAction(std::string_view id) override { onBuddyOptionClick(id); }
    void acceptFriend() const;

    Node popup{this, "popup"};
    PopupMotion motion{Node(this, "BlurBG"), popup};
    Attached<IMGLoader> profileImg{this, "profileImg"};
    Label msgTxt{this, "msgTxt"};
    Label bootAmountTxt = optionalField<Label>("bootAmountTxt");
    std::string s;
    std::string _id;
    std::string senderUser;
    std::string tableId;
};

} // namespace zorvat
