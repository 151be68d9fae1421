#pragma once

#include "engine/core/sequence.h"
#include "engine/media/sprite.h"
#include "engine/scene/component.h"

namespace zorvat {

/// Decodes a picture file off the main thread, scaled down to at most `maxSize` pixels on its longer side.
/// Empty when the file is no picture.
Async<Sprite> loadPicture(std::string path, int maxSize);

/// Takes the path of a picture file, which is empty when the player cancels or refuses permission.
using PathCallback = std::function<void(const std::string& path)>;

/// The player's own pictures.
class Gallery : public Service<Gallery> {
public:
    /// The file may hold anything, whatever `mimeType` asks for.
    virtual void pick(std::string_view title, std::string_view mimeType, PathCallback picked) = 0;
};

/// The device's default camera.
class Camera : public Service<Camera> {
public:
    /// Saves a JPEG of at most `maxSize` pixels on its longer side.
    virtual void capture(int maxSize, PathCallback saved) = 0;
};

/// Lets the player choose a square piece of a picture.
class Cropper : public Service<Cropper> {
public:
    enum class Shape { Square, Oval };

    /// The piece keeps its size in pixels, and is transparent around an oval. It is empty when the player cancels.
    virtual void crop(const Sprite& picture, Shape shape, std::function<void(const Sprite&)> cropped) = 0;
};

} // namespace zorvat
