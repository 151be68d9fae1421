#pragma once

#include "engine/engine.h"
#include "hub/img_loader.h"
#include "hub/json.h"

namespace zorvat {

/// A sheet for messages to one seat. The server has no request for them, so it sends nothing.
class PrivateMessageUI : public Screen<PrivateMessageUI> {
public:
    void OpenScreen(int toSi);
    void OnUIBtnClick(std::string_view id);
    static void SendGift(std::string_view /*type*/) {}

    int _toSi = 0;

private:
    void onCreate() override { node().hide(); }
    void onAction(std::string_view id) override { OnUIBtnClick(id); }
    void onCloseScreen();
    void CloseScreen() const;

    Group _blurBG{this, "_blurBG"};
    Node popUp{this, "popUp"};
    PopupMotion motion{_blurBG, popUp, Node(this, "closeBtn")};
};

/// A row of that sheet: the other player's message and the player's own.
class PrivateChatRend : public View<PrivateChatRend> {
public:
    static void InitMsg(const Json& /*data*/) {}

    Attached<IMGLoader> profile{this, "profile"};
    Attached<IMGLoader> oppoProfile{this, "oppoProfile"};
    Label msgtext{this, "msgtext"};
    Label oppoMsgText{this, "oppoMsgText"};
};

} // namespace zorvat
