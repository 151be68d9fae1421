#pragma once

#include "device/pictures.h"
#include "engine/core/sequence.h"

// The way from a photo to the game server, for profile pictures and team badges:
//
//     choosePicture(*this, {.source = PictureSource::Gallery}, [this](const Sprite& cropped) { ... });
//     const std::optional<std::string> image = co_await uploadPicture(url, userId, png);

namespace zorvat {

enum class PictureSource { Camera, Gallery };

struct PictureChoice {
    static constexpr int largest = 512;

    PictureSource source = PictureSource::Gallery;
    Cropper::Shape shape = Cropper::Shape::Square;
    /// A larger picture is scaled down to this many pixels on its longer side before it is cropped.
    int maxSize = largest;
    bool logsPath = false;
    /// For a file that is no picture.
    bool logsFailure = true;
};

/// Lets the player take or pick a picture, and crop it. Nothing more happens once they cancel,
/// the file turns out to be no picture, or `owner` ends.
void choosePicture(Owner& owner, const PictureChoice& choice, std::function<void(const Sprite&)> cropped);

/// Gives the address under which the server stored the picture. A failure is logged, and gives nothing.
Async<std::optional<std::string>> uploadPicture(std::string url, std::string userId, std::string png);

} // namespace zorvat
