/*
 * Signs in with a Google account and keeps a short status log. The public sign-in calls differ
 * only in their status text and request flags; signIn completes the request,
 * OnAuthenticationFinished sorts the outcomes, and welcome stores the account before it hands over
 * to LoginUI.
 */
#include "platform/sign_in/google_login_manager.h"

#include "hub/gs.h"
#include "login/login_ui.h"
#include "login/pre_loader.h"
#include "platform/main_thread.h"

#include <fmt/ranges.h>

namespace zorvat {

namespace {

using Result = GoogleAccounts::Result;

constexpr std::size_t keptStatusLines = 5;

} // namespace

void GoogleLoginManager::signIn(std::string status, GoogleAccounts::Request configuration) {
    configuration.webClientId = GS::Inst->deployment.webClientId;
    AddStatusText(std::move(status));
    GoogleAccounts::Inst->signIn(
        configuration, onMainThread(*this, [this](const Result& result) { OnAuthenticationFinished(result); }));
}

void GoogleLoginManager::OnAuthenticationFinished(const Result& result) {
    if (result.outcome == Result::Outcome::SignedIn)
        return welcome(result);

    // Reached by failed and cancelled sign-ins only; after a successful one the overlay is not
    // taken down here.
    PreLoader::Inst->DisablePreloader();
    // Cancelling is tested first, so an empty errorCode below means a failure that has only its
    // text to show.
    if (result.outcome == Result::Outcome::Cancelled)
        AddStatusText("Canceled");
    else if (result.errorCode.empty())
        AddStatusText("Got Unexpected Exception?!?" + result.errorText);
    else
        AddStatusText(fmt::format("Got Error: {} {}", result.errorCode, result.errorText));
}

void GoogleLoginManager::welcome(const Result& account) {
    AddStatusText(fmt::format("Welcome: {}!", account.name));
    Settings::set("gid", account.userId);
    Settings::set("gun", account.name);
    Settings::set("gemail", account.email);
    Settings::set("gpp", account.pictureUrl);
    LoginUI::GoogleLogin();
    signInGoogle = true;
}

void GoogleLoginManager::OnSignOut() {
    if (!signInGoogle)
        return;
    AddStatusText("Calling SignOut");
    GoogleAccounts::Inst->signOut();
}

// Unlike OnSignOut, this goes ahead without a sign-in during this run.
void GoogleLoginManager::OnDisconnect() {
    AddStatusText("Calling Disconnect");
    GoogleAccounts::Inst->disconnect();
}

// Makes room before adding, so at most five lines are kept: a sixth pushes out the first. Each
// call logs all the kept lines together, oldest first.
void GoogleLoginManager::AddStatusText(std::string text) {
    if (messages.size() == keptStatusLines)
        messages.pop_front();
    messages.push_back(std::move(text));
    Log::info("\n{}", fmt::join(messages, "\n"));
}

} // namespace zorvat
