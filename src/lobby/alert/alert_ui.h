#pragma once

#include "engine/engine.h"

namespace zorvat {

/// The one modal alert. Opening a panel leaves the others up: to replace them, call `CloseAlert` first.
class AlertUI : public StandingScreen<AlertUI> {
public:
    void InitAlert(std::string_view message);
    void InitFreeChipsAlert(std::string_view message);
    void InitExitAlert();
    void InitTableExitAlert();
    void InitTeamInviteAlert(std::string_view message, std::string_view teamCode);
    void InitNetworkPopupAlert();

    /// At once, without a fade.
    void CloseAlert();
    void OnAlertBtnClick(std::string_view id);

    /// Its alpha is 1 exactly while the alert is fully shown.
    Group _BG{this, "_BG"};

private:
    void onCreate() override { CloseAlert(); }
    void onAction(std::string_view id) override { OnAlertBtnClick(id); }

    void OpenAlert(const Node& panel);
    void fadeOut();
    void leave();
    void reconnect();
    void invite() const;
    void ResetTap() { isTap = false; }
    static void showAd();

    Label Msg{this, "Msg"};
    Label ExitTxt{this, "ExitTxt"};
    Label teamInviteTxt{this, "teamInviteTxt"};
    Label teamcodeTxt{this, "teamcodeTxt"};
    Node bgAlert{this, "bgAlert"};
    Node getFreeChipsAlert{this, "getFreeChipsAlert"};
    Node exitAlert{this, "exitAlert"};
    Node teaminviteAlert{this, "teaminviteAlert"};
    Node networkPopupAlert{this, "networkPopupAlert"};
    Task closing;
    bool isTap = false;
};

} // namespace zorvat
