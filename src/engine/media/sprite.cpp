/*
 * Provides pictures that are either pixels in memory or a path resolved when needed. A path names
 * an emoji or a file in the pictures folder, and its file and natural size are looked up once and
 * remembered. Rendering draws SVG at the requested size and resamples everything else.
 */
#include "engine/media/sprite.h"

#include "engine/core/log.h"
#include "engine/core/qt_text.h"
#include "engine/core/storage.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <mutex>
#include <unordered_map>

namespace zorvat {

namespace {

constexpr std::string_view emojiPrefix = "emoji:";
// The size of the bitmaps in the emoji font.
constexpr int emojiFontSize = 109;
constexpr QSize emojiSize(136, 136);
constexpr auto pixelFormat = QImage::Format_ARGB32_Premultiplied;

struct Asset {
    QString file;
    QSize size;
};

QString picturePath(std::string_view path) { return toQt((Files::assets() / "pictures" / path).string()); }

Asset locate(const std::string& path) {
    if (path.starts_with(emojiPrefix))
        return {{}, emojiSize};
    // When both files exist, the SVG wins.
    if (const QString file = picturePath(path) + ".svg"; QFile::exists(file))
        return {file, QSvgRenderer(file).defaultSize()};
    if (const QString file = picturePath(path) + ".png"; QFile::exists(file))
        return {file, QImageReader(file).size()};
    Log::error("There is no picture \"{}\"", path);
    // This result is remembered too, so a missing picture is logged once for its path.
    return {{}, {0, 0}};
}

// The reference stays valid after the lock is released, because an unordered_map does not move its
// elements when it grows.
const Asset& assetAt(const std::string& path) {
    // Pictures are drawn ahead on other threads. The entries themselves never change.
    static std::mutex guard;
    static std::unordered_map<std::string, Asset> known;
    const std::scoped_lock lock(guard);
    const auto entry = known.find(path);
    // Locating under the lock keeps two threads from looking up the same path twice.
    return entry != known.end() ? entry->second : known.emplace(path, locate(path)).first->second;
}

QImage blank(QSize size) {
    QImage image(size, pixelFormat);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    return image;
}

QImage drawEmoji(std::string_view character) {
    QImage image = blank(emojiSize);
    QFont font("Noto Color Emoji");
    font.setPixelSize(emojiFontSize);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, toQt(character));
    return image;
}

QImage drawSvg(const QString& file, QSize size) {
    QImage image = blank(size);
    QPainter painter(&image);
    // Fills the whole image, so another aspect ratio stretches the picture.
    QSvgRenderer(file).render(&painter, image.rect());
    return image;
}

QImage resampled(const QImage& image, QSize size) {
    // A picture that could not be loaded becomes a transparent one of the requested size.
    if (image.isNull())
        return blank(size);
    return image.convertToFormat(pixelFormat).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

Sprite::Sprite(QImage pixels) {
    if (!pixels.isNull())
        pixels_ = std::make_shared<const QImage>(std::move(pixels));
}

// Touches no file: a wrong path shows only when the size or the pixels are asked for.
Sprite Sprite::named(std::string_view path) {
    Sprite sprite;
    sprite.path_ = path;
    return sprite;
}

std::vector<Sprite> Sprite::folder(std::string_view path) {
    QStringList files = QDir(picturePath(path)).entryList({"*.svg", "*.png"}, QDir::Files, QDir::Name);
    // Everything up to the last hyphen: "walk-10.png" gives "walk-". Without a hyphen the index is
    // -1 and the stem is empty.
    const auto stem = [](const QString& file) { return file.left(file.lastIndexOf('-') + 1); };
    // Within a stem shorter names come first, so "walk-2.png" precedes "walk-10.png". The stable
    // sort keeps name order among equal lengths.
    std::ranges::stable_sort(files, {}, [&](const QString& file) { return std::pair(stem(file), file.size()); });

    std::vector<Sprite> sprites;
    // Both extensions take four characters, and a path is given without them.
    for (const QString& file : files)
        sprites.push_back(named(fmt::format("{}/{}", path, file.chopped(4).toStdString())));
    return sprites;
}

Sprite Sprite::fromBytes(std::string_view bytes) {
    // Does not copy, which is enough because the reading ends before this call returns.
    QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the file, such as that of a photo.
    reader.setAutoTransform(true);
    // Not SVG: a picture from outside could name local files in it.
    static const QByteArrayList rasterFormats{"png", "jpeg", "jpg", "gif", "bmp", "webp"};
    // An unrecognised format is an empty name, which is not in the list either.
    return rasterFormats.contains(reader.format()) ? Sprite(reader.read()) : Sprite();
}

// Without a slash, npos + 1 wraps to 0 and the whole path is the name.
std::string Sprite::name() const { return path_.substr(path_.rfind('/') + 1); }

Vec2 Sprite::size() const {
    const QSizeF size = pixels_ ? pixels_->size() : path_.empty() ? QSize(0, 0) : assetAt(path_).size;
    return {size.width(), size.height()};
}

QImage Sprite::render(int width, int height) const {
    const QSize size(width, height);
    // Without a path there are only the pixels, or nothing, which gives a transparent image.
    if (path_.empty())
        return resampled(pixels_ ? *pixels_ : QImage(), size);
    // Drawn at 136 by 136 first, so a request for 34 by 34 shrinks it to a quarter.
    if (path_.starts_with(emojiPrefix))
        return resampled(drawEmoji(path_.substr(emojiPrefix.size())), size);
    const QString& file = assetAt(path_).file;
    // A missing picture has an empty file name, which loads as a null image and ends up blank.
    return file.endsWith(".svg") ? drawSvg(file, size) : resampled(QImage(file), size);
}

bool Sprite::isEmoji() const { return path_.starts_with(emojiPrefix); }

// The result holds pixels and no path, so it has no name and no longer counts as an emoji.
Sprite Sprite::scaled(int width, int height) const { return *this ? Sprite(render(width, height)) : Sprite(); }

// Pixels in memory are saved as they are, a named picture at its natural size.
std::string Sprite::png() const {
    const Vec2 natural = size();
    QBuffer buffer;
    (pixels_ ? *pixels_ : render(static_cast<int>(natural.x), static_cast<int>(natural.y))).save(&buffer, "PNG");
    return buffer.data().toStdString();
}

// The "#" marks keys made from pixels. Sprites with the same path share one key.
std::string Sprite::cacheKey() const { return pixels_ ? fmt::format("#{}", pixels_->cacheKey()) : path_; }

} // namespace zorvat
