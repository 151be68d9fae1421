#pragma once

#include "hub/gs.h"

// What the promotion and the special offer share.

namespace zorvat {

/// The picture that was downloaded ahead, or else the one at its address.
template <class Loader>
void showPicture(Loader& loader, const Sprite& downloaded, std::string_view address) {
    if (downloaded)
        loader.LoadedImage(downloaded);
    else
        loader.LoadIMG(address);
}

/// Whether the device is online. When it is not, the player is told.
inline bool onlineOrToast() {
    const bool online = GS::internetAvail();
    if (!online)
        GS::ShowToastMsg("Please check your internet connection!", 2);
    return online;
}

} // namespace zorvat
