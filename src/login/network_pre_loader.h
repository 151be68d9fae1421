#pragma once

#include "engine/engine.h"

namespace zorvat {

/// Covers the screens while the link is marked lost. A tap on it offers to reconnect.
class NetworkPreLoader : public Screen<NetworkPreLoader> {
public:
    /// For a link that the server ended on purpose: the overlay stays, without its indicator.
    Sequence TemporaryHideIcon();

private:
    void onCreate() override { HideNetworkError(); }
    void onUpdate() override;
    void onAction(std::string_view id) override;

    void ShowNetworkError();
    void HideNetworkError();

    Node overlay{this, "overlay"};
    Node wifiIndicator{this, "wifiIndicator"};
};

} // namespace zorvat
