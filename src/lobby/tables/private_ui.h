#pragma once

#include "lobby/tables/wager_slider.h"

namespace zorvat {

/// Creating and joining in one popup of three sliding panels. While the hub's private flag is
/// off it has only the create form, which then asks for a public table.
class PrivateUI : public Screen<PrivateUI> {
public:
    void OnUiClick(std::string_view id);

private:
    void onCreate() override;
    void onAction(std::string_view id) override;

    void selectSeats(int index);
    void slideIn(const Node& panel);
    void slideOut();
    void join();
    void playNow();
    void close();

    Group _BG{this, "_BG"};
    Node privateMain{this, "privateMain"};
    Node privateObj{this, "privateObj"};
    Node joinObj{this, "joinObj"};
    Node topRef{this, "topRef"};
    Node bottomRef{this, "bottomRef"};
    Node privateTitle{this, "privateTitle"};
    Node SelectTitle{this, "SelectTitle"};
    Attached<WagerSlider> bet{this, "bet", "Boot Amount : "};
    std::vector<Toggle> playersCheckObjs = fields<Toggle>("playersCheck");
    InputField joinCodeField{this, "joinCodeField"};
    Node shownPanel;
    int seats = 0;
};

} // namespace zorvat
