/*
 * Wraps hub events in the envelope that goes out over the socket, and passes a few lobby actions
 * on to the singletons that carry them out. A request is an emit with the loader raised first;
 * hideLoader lowers it again.
 */
#include "device/device_info.h"
#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "lobby/notices/download_popup.h"
#include "login/auto_login.h"
#include "login/pre_loader.h"
#include "net/cipher.h"
#include "net/socket_handler.h"

namespace zorvat {

void GS::SocketHandler_OnSocketEmit(std::string_view eventName, Json data) const {
    // The server reads "data" as an object even when a request carries nothing.
    if (data.is_null())
        data = Json::object();
    // Json keeps insertion order, so the envelope leaves as en, did, token, data.
    SocketHandler::Inst->SendData(
        {{"en", eventName}, {"did", DeviceInfo::Inst->uniqueId()}, {"token", _tmpToken}, {"data", std::move(data)}});
}

void GS::request(std::string_view eventName, Json data) const {
    PreLoader::Inst->EnablePreloader();
    SocketHandler_OnSocketEmit(eventName, std::move(data));
}

void GS::hideLoader() const { PreLoader::Inst->DisablePreloader(); }

// An open popup is closed before "needed" is looked at, so a call with false withdraws an earlier
// offer, and a repeated true replaces the popup instead of stacking a second one.
void GS::offerUpdate(bool needed) const {
    if (DownloadPopup::Inst)
        DownloadPopup::Inst->onClose();
    if (!needed)
        return;
    hideLoader();
    create<DownloadPopup>(DashboardUI::Inst->node().parent());
}

void GS::setLobbyBackground(const Sprite& picture) const { DashboardUI::Inst->BG.setSprite(picture); }

void GS::relogin() const { AutoLogin::Inst->logIn(); }

std::string GS::AESEncrypt(std::string_view plainText) const {
    return encrypt(plainText, {deployment.EncKeyString, deployment.EncIvString});
}

std::string GS::AESDecrypt(std::string_view cipherText) const {
    return decrypt(cipherText, {deployment.EncKeyString, deployment.EncIvString});
}

} // namespace zorvat
