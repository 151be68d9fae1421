#pragma once

#include "engine/engine.h"
#include "hub/records.h"

namespace zorvat {

inline std::string adAvatarName(int id) { return fmt::format("AD-{}", id); }

/// Makes an avatar the player's picture wherever that shows. `value` is its name as a picture value.
void wearAvatar(std::string value, const Sprite& picture);

/// One avatar of the picker.
class AvatarRend : public View<AvatarRend> {
public:
    /// `record` is an entry of one of the hub's catalogues, which last for the whole run.
    void setDetails(AvatarVO& record);
    void onBuy();

    /// It costs a video, each time, instead of chips.
    bool watchAd = false;

private:
    void onAction(std::string_view id) override { id == "buyAvatar" ? onBuy() : Component::onAction(id); }
    /// The reward of the video, which is due even when the cell is gone.
    static void earnRewardedChipsToSetProfile(const AvatarVO& record);
    void showPayment() const;

    Picture avatar{this, "avatar"};
    Label BuyText{this, "BuyText"};
    Label priceText{this, "priceText"};
    Node coinObj{this, "coinObj"};
    AvatarVO* _avatarVO = nullptr;
};

} // namespace zorvat
