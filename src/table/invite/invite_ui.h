#pragma once

#include "engine/engine.h"
#include "hub/img_loader.h"
#include "hub/json.h"

namespace zorvat {

/// A buddy who can be invited at once, or marked to be invited with others.
class InviteCell : public View<InviteCell> {
public:
    void Init(const Json& data);
    void onSelectClick();
    void onInvite() const;

    std::string userName;
    bool isSelected = false;

private:
    void onAction(std::string_view id) override;

    Attached<IMGLoader> profileImg{this, "profileImg"};
    Label usernameTxt{this, "usernameTxt"};
    Label chipsText{this, "chipsText"};
    Node selectObj{this, "selectObj"};
    Node statusFlag{this, "statusFlag"};
    Button inviteBtn{this, "inviteBtn"};
    std::string _id;
};

/// The panel from which buddies are invited to the table.
class InviteUI : public Screen<InviteUI> {
public:
    void InitUI(const Json& data);
    void onUIClick(std::string_view id);
    void CloseUI();

private:
    void onCreate() override;
    void onAction(std::string_view id) override { onUIClick(id); }
    void search() const;
    void submit() const;
    void DisableScreen();

    Group _UI{this, "_UI"};
    Node panelRect{this, "panelRect"};
    PopupMotion motion{_UI, panelRect};
    ScrollView _cellParent{this, "_cellParent"};
    Node noBuddyObj{this, "noBuddyObj"};
    Node noMatchObj{this, "noMatchObj"};
    InputField inviteFriendField{this, "inviteFriendField"};
    Button SearchBtn{this, "SearchBtn"};
    std::vector<Ref<InviteCell>> inviteList;
};

} // namespace zorvat
