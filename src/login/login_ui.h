#pragma once

#include "engine/engine.h"

namespace zorvat {

/// The splash and the login screen, and the one place that builds the login request.
class LoginUI : public Screen<LoginUI> {
public:
    void OnUIBtnCLick(std::string_view id);

    // Each sends the request of one login kind; the caller shows the busy overlay.
    static void GuestLogin();
    static void FacebookLogin();
    static void GoogleLogin();
    static void AppleLogin();

    /// Logs in with the stored login kind, or shows the login screen without one.
    static void LoginUser();
    /// Signs out. The stored sign-in ids stay on the device.
    static void showLoginUI();
    static void LoadSuccessDashboard();

    Node splashUI{this, "splashUI"};

private:
    void onCreate() override;
    void onStart() override;
    void onAction(std::string_view id) override { OnUIBtnCLick(id); }

    void OpenLoginUI(std::string_view name);

    Node loginScreen{this, "loginScreen"};
    Node andoroidLoginOption{this, "andoroidLoginOption"};
    Node iOSLoginOption{this, "iOSLoginOption"};
};

} // namespace zorvat
