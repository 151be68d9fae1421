/*
 * Shows the busy overlay in two stages: it comes up at once, and dims with a spinner only if the
 * wait lasts. At the start, startUp() turns the loading texts until the link is connected and then
 * hands over to AutoLogin. For requests, EnablePreloader() and DisablePreloader() work as a pair,
 * with two task groups holding the pending dimming and time-outs.
 */
#include "login/pre_loader.h"

#include "login/auto_login.h"
#include "net/socket_handler.h"

#include <array>

namespace zorvat {

namespace {

constexpr std::array<std::string_view, 8> loadindStr{"Loading.",
                                                     "Loading..",
                                                     "Connecting to server.",
                                                     "Connecting to server..",
                                                     "Get active players.",
                                                     "Get active players..",
                                                     "Retriving active tables.",
                                                     "Retriving active tables.."};
constexpr Seconds textPeriod = 0.5s;

/// A reply that comes sooner than this never dims the screen.
constexpr Seconds dimDelay = 0.3s;
constexpr Seconds dimTime = 0.2s;
constexpr double dimAlpha = 0.5;
constexpr double spinnerThreshold = 0.1;

} // namespace

void PreLoader::onCreate() { start(startUp()); }

Sequence PreLoader::startUp() {
    undim();
    obj.show();
    TitleUpdate();
    const Task rotation = every(textPeriod, [this] { TitleUpdate(); });

    co_await until([] { return SocketHandler::Inst->isSocketConnected(); });
    // The wait before the login is time enough to build what the start put off; the lobby needs it next.
    Postponed::buildInTurn();
    co_await delay(Seconds(Chance::between(0.3, 0.5)), Time::Real);
    // Stopped before the login, or the next turn would overwrite a text set by EnablePreloader().
    rotation.cancel();
    AutoLogin::Inst->logIn();
}

void PreLoader::TitleUpdate() {
    loadTxt.setText(loadindStr.at(txtCount));
    // Wraps after the last text: from 7, (7 + 1) % 8 gives 0.
    txtCount = (txtCount + 1) % loadindStr.size();
}

void PreLoader::EnablePreloader(Seconds time, std::string_view customeMsg) {
    undim();
    fadeIn.after(dimDelay, [this] { onBackgroundColor(); });
    node().show();
    loadTxt.setText(customeMsg.empty() ? loadindStr.front() : customeMsg);
    pendingHides.after(time, [this] { DisablePreloader(); });
}

void PreLoader::DisablePreloader() {
    // Both groups are emptied, since a leftover task would dim or hide the overlay of a later
    // request.
    fadeIn.cancelAll();
    node().hide();
    pendingHides.cancelAll();
}

void PreLoader::undim() {
    fadeIn.cancelAll();
    obj.hide();
    background.setAlpha(0);
}

void PreLoader::onBackgroundColor() {
    tweenValue(fadeIn, 0, dimAlpha, [this](double alpha) { OnAlphaUpdate(alpha); }).over(dimTime);
}

void PreLoader::OnAlphaUpdate(double alpha) {
    background.setAlpha(alpha);
    // The spinner joins once the fade from 0 to 0.5 has passed 0.1.
    if (alpha > spinnerThreshold)
        obj.show();
}

} // namespace zorvat
