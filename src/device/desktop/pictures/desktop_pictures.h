#pragma once

#include "device/pictures.h"

namespace zorvat::desktop {

/// Browses the player's folders inside the window.
class FolderGallery final : public Gallery {
public:
    void pick(std::string_view title, std::string_view mimeType, PathCallback picked) override;
};

/// The machine's camera, or a notice when it has none.
class WindowCamera final : public Camera {
public:
    void capture(int maxSize, PathCallback saved) override;
};

/// The picture is dragged and zoomed under a fixed frame.
class WindowCropper final : public Cropper {
public:
    void crop(const Sprite& picture, Shape shape, std::function<void(const Sprite&)> cropped) override;
};

} // namespace zorvat::desktop
