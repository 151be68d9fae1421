#include "device/device_info.h"
#include "hub/gs.h"
#include "login/pre_loader.h"
#include "net/cipher.h"
#include "net/socket_handler.h"

namespace zorvat {

void GS::SocketHandler_OnSocketEmit(std::string_view eventName, Json data) const {
    // The server reads "data" as an object even when a request carries nothing.
    if (data.is_null())
        data = Json::object();
    SocketHandler::Inst->SendData(
        {{"en", eventName}, {"did", DeviceInfo::Inst->uniqueId()}, {"token", _tmpToken}, {"data", std::move(data)}});
}

void GS::request(std::string_view eventName, Json data) const {
    PreLoader::Inst->EnablePreloader();
    SocketHandler_OnSocketEmit(eventName, std::move(data));
}

std::string GS::AESEncrypt(std::string_view plainText) const {
    return encrypt(plainText, {deployment.EncKeyString, deployment.EncIvString});
}

std::string GS::AESDecrypt(std::string_view cipherText) const {
    return decrypt(cipherText, {deployment.EncKeyString, deployment.EncIvString});
}

} // namespace zorvat
