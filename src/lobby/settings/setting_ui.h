#pragma once

#include "engine/engine.h"

namespace zorvat {

/// The settings of the lobby and the table. It lives for the whole run, collapsed while closed.
class SettingUI : public StandingScreen<SettingUI> {
public:
    /// Opens it; with `isSiblingChange`, in front of the other popups.
    void InitUI(bool isSiblingChange);
    void OpenScreen(bool isEnable);
    void OnSettingBtnClick(std::string_view id);
    void OnTableSelection(int x);
    static void SendEmail();

    /// While set, every button is ignored.
    bool resetTap = false;

private:
    void onCreate() override;
    void onAction(std::string_view id) override;

    void showSwitches() const;
    void showRows() const;
    void tableSet(int x) const;
    static void toggleMusic();
    void openPopup(void (*open)(const Node& parent));
    void CloseScreen();
    void directClose();
    void returnToPlace() const;
    static std::string MyEscapeURL(std::string_view text);

    Group _UI{this, "_UI"};
    Node popUp{this, "popUp"};
    PopupMotion motion{_UI, popUp, Node(this, "closeBtn")};
    Toggle customChatOnOff{this, "customChatOnOff"};
    Toggle SoundOnOff{this, "SoundOnOff"};
    Toggle VibrateOnOff{this, "VibrateOnOff"};
    Toggle musicOnOff{this, "musicOnOff"};
    std::vector<Node> tableSelection = fields("tableSelection");
    ScrollView scrollbar{this, "scrollbar"};
    Label version{this, "version"};
    Node logOutPanel{this, "logOutPanel"};
    Node ChatObj{this, "ChatObj"};
    std::vector<Node> accountLoginRow = fields("accountLoginRow");
    std::size_t childIndex = 0;
    /// Once another popup was opened from here, closing shows no ad for the rest of the run.
    bool clickedOnPopup = false;
};

} // namespace zorvat
