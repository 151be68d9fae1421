/*
 * Receives each server message, unwraps it and calls the handler whose route names its event.
 * Errors never reach a handler: they raise an alert and then GS::OnErrorReply. An event without a
 * route is ignored.
 */
#include "hub/dispatch/routes.h"
#include "hub/gs.h"
#include "lobby/alert/alert_ui.h"
#include "login/pre_loader.h"
#include "net/socket_handler.h"

namespace zorvat {

namespace {

// Searched in this order, and the first row with the event's name wins, so a name should stand in
// one family only.
constexpr Routes (*families[])() = {
    accountRoutes, bonusRoutes, buddyRoutes, lobbyRoutes, noticeRoutes,
    profileRoutes, roomRoutes,  storeRoutes, tableRoutes, teamRoutes,
};

const Route* routeFor(std::string_view event) {
    for (const auto family : families) {
        for (const Route& route : family()) {
            if (route.event == event)
                return &route;
        }
    }
    return nullptr;
}

void showError(const std::string& text) {
    // Matches part of a word, so "Insufficient chips" counts as well.
    const bool lacksChips = contains(text, "sufficient");
    Log::info("message.Contain ::::::::::::::::::::::::::: {}", lacksChips ? "True" : "False");
    AlertUI::Inst->CloseAlert();
    if (lacksChips)
        AlertUI::Inst->InitFreeChipsAlert(text);
    else
        AlertUI::Inst->InitAlert(text);
}

} // namespace

void GS::SocketHandler_OnSocketResponse(const Json& received) {
    // The screens that answer server messages are all there before the first message is handled.
    Postponed::buildAll();
    const Json& whole = SocketHandler::Inst->isEncrypt ? received : member(received, "data");
    const std::string name = checkSTRINGParseAndGetValue(whole, "en");
    const Message message{whole, member(whole, "data"), checkSTRINGParseAndGetValue(whole, "message", "Nil")};

    // During a rejoin, other replies must not lift the busy overlay.
    if (!isRejoin || name == "RJT") {
        isRejoin = false;
        PreLoader::Inst->DisablePreloader();
    }

    // A message without "status" is treated as an error.
    if (checkSTRINGParseAndGetValue(whole, "status", "error") == "error") {
        showError(message.text);
        OnErrorReply(name);
    } else if (const Route* route = routeFor(name)) {
        route->handle(message);
    }
}

} // namespace zorvat
