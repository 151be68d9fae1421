/*
 * Declares a popup that routes its buttons through OnBtnClick and is destroyed only after its
 * closing animation.
 */
#pragma once

#include "engine/engine.h"

namespace zorvat {

/// Offers chips for a rewarded video.
class FreeChips : public Screen<FreeChips> {
public:
    void OnBtnClick(std::string_view id);
    void onClosePopup();

private:
    void onCreate() override;
    void onAction(std::string_view id) override { OnBtnClick(id); }
    void watchAd();
    void CloseScreen();

    Group BlurBG{this, "BlurBG"};
    Node popup{this, "popup"};
    Node closeBtn{this, "closeBtn"};
    PopupMotion motion{BlurBG, popup, closeBtn};
    Particles particles{this, "particles"};
    // Set when a tap finds a video available, whether or not it is watched to the end.
    bool isWatchAd = false;
};

} // namespace zorvat
