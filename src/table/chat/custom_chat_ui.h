#pragma once

#include "engine/engine.h"
#include "hub/img_loader.h"
#include "hub/json.h"

namespace zorvat {

/// Typed chat. It stays, at scale 0 while closed, for as long as the player sits at the table.
class CustomChatUI : public Screen<CustomChatUI> {
public:
    void InitUI();
    void OnUIBtnClick(std::string_view id);
    void CloseUI();
    void resetHistory() const { container.content().destroyChildren(); }
    void messageArrived(const Json& data) const;

    /// Until its closing has ended.
    bool isOpen() const { return node().scale().x == 1; }

private:
    void onCreate() override;
    void onAction(std::string_view id) override { OnUIBtnClick(id); }
    void sendInput() const;
    void CloseScreen() const;

    Group _UI{this, "_UI"};
    Node panelRect{this, "panelRect"};
    Toggle customChatOnOff{this, "customChatOnOff"};
    InputField chatInputField{this, "chatInputField"};
    ScrollView container{this, "container"};
    PopupMotion motion{_UI, panelRect, Node(this, "closeBtn")};
};

/// One message of the history.
class ChatBubble : public View<ChatBubble> {
public:
    void fill(const std::string& userId, const std::string& msg, std::string_view time) const;

private:
    Label text{this, "message"};
    Attached<IMGLoader> picture{this, "picture"};
};

} // namespace zorvat
