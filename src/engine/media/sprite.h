#pragma once

#include "engine/core/geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QImage;

namespace zorvat {

/// An immutable picture that is cheap to copy: an asset, or pixels from a download or a file.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(QImage pixels);

    /// An asset by its path under `assets/pictures` without extension, or `emoji:` and a character.
    /// Nothing is read until it is drawn.
    static Sprite named(std::string_view path);
    /// Every picture of an asset folder, in natural order: 2 comes before 10.
    static std::vector<Sprite> folder(std::string_view path);
    /// Empty when the bytes are no raster picture. Safe on any thread.
    static Sprite fromBytes(std::string_view bytes);

    explicit operator bool() const { return !path_.empty() || pixels_; }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    /// An asset's path, such as `Cards/c-7`; empty for other pictures.
    const std::string& path() const { return path_; }
    /// The last piece of the path, such as `c-7`.
    std::string name() const;
    Vec2 size() const;

    /// Resampled smoothly to exactly this size.
    Sprite scaled(int width, int height) const;
    std::string png() const;
    /// Safe on any thread, but for a character of the emoji font, which needs the main one.
    QImage render(int width, int height) const;
    bool isEmoji() const;
    /// The same for two sprites that look the same.
    std::string cacheKey() const;

private:
    std::string path_;
    std::shared_ptr<const QImage> pixels_;
};

} // namespace zorvat
