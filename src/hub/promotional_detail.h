#pragma once

#include "engine/core/sequence.h"
#include "engine/media/sprite.h"

namespace zorvat {

/// `target` is left empty when the download fails, and must outlive the sequence.
Sequence downloadPicture(std::string address, Sprite& target);

/// A banner for another of the maker's games.
struct PromotionalDetail {
    /// Downloads the banner, then the close button. The record must outlive the sequence.
    Sequence promotionalImageSet();

    std::string background_image;
    std::string close_button;
    std::string redirectUrl;
    std::string prom_id;
    std::string bundleName;
    /// Both are empty until they have arrived.
    Sprite _promMainTex;
    Sprite _closeTex;
    /// The chance, in percent, to be shown when the lobby opens.
    int prob = 0;
    int displayCount = 0;
};

} // namespace zorvat
