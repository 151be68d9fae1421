/*
 * Rasterises sprites at screen size and hands them to the scene graph as textures. A change puts
 * the item in a shared list. drawAhead() empties that list and starts the drawing on the thread
 * pool, and updatePaintNode() later collects the result through shaped(), or draws it there and
 * then. Both sides build a Look and find each other by its key, so they must compute the pixel
 * size and the look alike. Tint and fill come after that step and stay out of the key.
 */
#include "engine/quick/picture_item.h"

#include "engine/core/qt_text.h"
#include "engine/scene/node_state.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>

namespace zorvat {

namespace {

// In window pixels, for each side by itself: 4096x1024 becomes 2048x1024, and the node stretches
// it back to the item's rectangle.
constexpr int largestSide = 2048;
// The cache spares rasterising the pictures that are drawn many times over: cards, icons, rows. A
// backdrop or a banner is drawn by one item at a time, so keeping it would only hold a second copy.
constexpr qsizetype cacheBytes = 4 << 20;
// 262144 bytes, which is exactly a 256x256 picture at four bytes a pixel; one of 300x300 is not
// kept.
constexpr qsizetype largestCached = cacheBytes / 16;
// The length at which changeLook() sweeps out destroyed items. It is no hard limit, since living
// items stay in the list.
constexpr std::size_t changedBound = 1024;

// Shared by all pictures. A Look takes a copy, so that drawing on another thread does not read it.
qreal pixelsPerUnit = 1;

// Paints the shape with the image as its brush, so the smoothed edge fades into transparency
// instead of being cut in steps.
QImage masked(const QImage& image, const QPainterPath& shape) {
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, image);
    return result;
}

// Keeps a clockwise sector that starts at twelve o'clock: a fill of 0.25 leaves the upper right
// quarter. The margins make the ellipse three times as wide and high as the picture, so its arc
// lies beyond the corners and only the two straight edges show.
QImage filled(const QImage& image, qreal fill) {
    const QRectF bounds = image.rect();
    QPainterPath sector(bounds.center());
    sector.arcTo(bounds + QMarginsF(bounds.width(), bounds.height(), bounds.width(), bounds.height()), 90, -360 * fill);
    return masked(image, sector);
}

// Multiplies each channel by the premultiplied tint, so premultiplied pixels stay premultiplied. A
// channel of 200 under a factor of 128 gives 200 * 128 / 255 = 100, rounded down.
QImage tinted(QImage image, QColor tint) {
    const QRgb factor = qPremultiply(tint.rgba());
    const unsigned red = qRed(factor), green = qGreen(factor), blue = qBlue(factor), alpha = qAlpha(factor);
    // bits() detaches the image, so a copy that shares its pixels with the cache does not tint the
    // cached one. The loop runs over all lines in one go, as pixels of 32 bits leave no padding
    // between them.
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    for (const QRgb* end = pixel + image.width() * image.height(); pixel != end; ++pixel) {
        *pixel = (*pixel >> 24) * alpha / 255 << 24 | (*pixel >> 16 & 255) * red / 255 << 16 |
                 (*pixel >> 8 & 255) * green / 255 << 8 | (*pixel & 255) * blue / 255;
    }
    return image;
}

QSizeF sizeOf(const Sprite& sprite) {
    const Vec2 size = sprite.size();
    return {size.x, size.y};
}

// The tile is rendered at its size in units and the brush scales it by the density. With a picture
// 100 units wide and a tile of 33, the middle tile starts at 33.5, cut to 33, and the brush
// repeats it in all directions.
QImage patterned(QImage image, const Sprite& pattern, qreal density) {
    const QSizeF tile = sizeOf(pattern);
    QBrush tiles(pattern.render(qRound(tile.width()), qRound(tile.height())));
    // Where an Image would lay its tiles: one in the middle, at a whole unit.
    const auto offset = [](qreal length, qreal tileLength) { return std::trunc((length - tileLength) / 2); };
    tiles.setTransform(
        QTransform::fromScale(density, density)
            .translate(offset(image.width() / density, tile.width()), offset(image.height() / density, tile.height())));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(image.rect(), tiles);
    return image;
}

/// The scene graph blends whatever may have transparent pixels, and blending every pixel of a large
/// picture is dear when the processor draws.
QImage withoutUnusedAlpha(QImage image) {
    // Only these two formats are examined; both hold alpha in the top byte. One pixel below 255 is
    // enough to keep the alpha channel.
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return image;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Without ItemHasContents Qt would not call updatePaintNode(). Properties declared with MEMBER
// have no setter, so their change signal is what leads to a redraw.
PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &PictureItem::lookChanged, this, &PictureItem::changeLook);
}

QString PictureItem::source() const { return toQt(sprite_.path()); }

void PictureItem::setSource(const QString& source) { setSprite(Sprite::named(source.toStdString())); }

QString PictureItem::pattern() const { return toQt(pattern_.path()); }

void PictureItem::setPattern(const QString& pattern) {
    if (std::exchange(pattern_, Sprite::named(pattern.toStdString())) != pattern_)
        Q_EMIT lookChanged();
}

// An equal sprite is ignored, so setting the same source again costs no redraw and sends no
// signal.
void PictureItem::setSprite(Sprite sprite) {
    if (sprite == sprite_)
        return;
    sprite_ = std::move(sprite);
    changeLook();
    Q_EMIT sourceChanged();
}

// Density is part of no item's geometry, so each picture below the root has to be told of the
// change.
void PictureItem::setDensity(qreal density, QQuickItem& root) {
    if (std::exchange(pixelsPerUnit, density) == density)
        return;
    for (QQuickItem* item : breadthFirst(&root)) {
        if (auto* picture = qobject_cast<PictureItem*>(item))
            picture->changeLook();
    }
}

// A mere move keeps the pixels; only a new size calls for another raster.
void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        changeLook();
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A hidden picture gives its texture back, so a screen that is not shown holds no pixels.
    if (change == ItemVisibleHasChanged && data.boolValue == skipped_)
        changeLook();
}

// The rectangle in item units. Contain fits a 200x100 sprite into a 100x100 item as 100x50,
// starting at y = 25. Cover also fills the whole item, as its cropping happens in Look::draw().
QRectF PictureItem::drawnRect() const {
    if (fit_ != Contain)
        return boundingRect();
    QRectF rect({}, sizeOf(sprite_).scaled(size(), Qt::KeepAspectRatio));
    rect.moveCenter(boundingRect().center());
    return rect;
}

// Looks in the cache, then among the drawings begun ahead, and draws on the calling thread if
// neither has it. Taking an entry out of the map hands it to this caller, and get() waits if the
// drawing is not finished.
QImage PictureItem::shaped(QSize pixels) const {
    const Look look = lookAt(pixels);
    const QString key = look.key();
    if (const QImage* cached = cache().object(key))
        return *cached;
    const auto early = drawing().extract(key);
    QImage image = early.empty() ? look.draw() : early.mapped().get();
    keep(key, image);
    return image;
}

PictureItem::Look PictureItem::lookAt(QSize pixels) const {
    return {sprite_, pattern_, pixelsPerUnit, pixels, fit_ == Cover, round_ ? pixels.width() : radius_ * pixelsPerUnit,
            round_};
}

// Whatever alters the result of draw() has to show in the key, or one picture would get another's
// pixels. Tint and fill are left out because updatePaintNode() applies them later, so a changing
// fill can reuse a cached raster.
QString PictureItem::Look::key() const {
    // The pattern's tiles keep their size in units, so the density shapes them.
    const std::string tiles = pattern ? fmt::format("{}@{}", pattern.cacheKey(), density) : std::string();
    return toQt(
        fmt::format("{} {}x{} {} {} {}", sprite.cacheKey(), pixels.width(), pixels.height(), cover, radius, tiles));
}

// Uses nothing but the Look's own values, as it may run on a pool thread while the item changes or
// is destroyed. The pattern goes on before the mask, so that the corners cut it as well.
QImage PictureItem::Look::draw() const {
    QImage image;
    if (cover) {
        // The bound keeps a sliver of a picture from growing without limit.
        const QSize whole =
            sizeOf(sprite).scaled(pixels, Qt::KeepAspectRatioByExpanding).toSize().boundedTo(pixels * 4);
        // Half the surplus goes on each side: a 200x100 sprite for 100x100 pixels is rendered at
        // 200x100 and copied from x = 50.
        const QSize excess = (whole - pixels) / 2;
        image = sprite.render(whole.width(), whole.height()).copy({{excess.width(), excess.height()}, pixels});
    } else {
        image = sprite.render(pixels.width(), pixels.height());
    }
    if (pattern)
        image = patterned(std::move(image), pattern, density);
    if (radius > 0) {
        QPainterPath shape;
        if (round)
            shape.addEllipse(image.rect());
        else
            shape.addRoundedRect(image.rect(), radius, radius);
        image = masked(image, shape);
    }
    return image;
}

// Has to run before the frame whose pictures it prepares. Finished drawings that no item collected
// go to the cache, if small enough, and unfinished ones stay in the map for a later call.
void PictureItem::drawAhead() {
    for (auto entry = drawing().begin(); entry != drawing().end();) {
        // Drawn for a frame that then did not show it.
        if (entry->second.wait_for(0s) == std::future_status::ready) {
            QImage image = entry->second.get();
            keep(entry->first, image);
            entry = drawing().erase(entry);
        } else {
            ++entry;
        }
    }
    // The list is swapped out and the flag cleared even for items that are then passed over, so
    // their next change queues them again.
    for (const QPointer<PictureItem>& item : std::exchange(changed(), {})) {
        if (item)
            item->queued_ = false;
        // Emoji need the main thread, so they are left for shaped() to draw.
        if (!item || !item->isVisible() || item->fill_ <= 0 || item->sprite_.isEmoji())
            continue;
        // The same sum as in updatePaintNode(). If the two differed, the keys would not match and
        // the work would be wasted.
        const QSize pixels = (item->drawnRect().size() * pixelsPerUnit).toSize().boundedTo({largestSide, largestSide});
        if (pixels.isEmpty() || sizeOf(item->sprite_).isEmpty())
            continue;
        Look look = item->lookAt(pixels);
        const QString key = look.key();
        // Also keeps two items with the same look in one batch from starting it twice.
        if (cache().contains(key) || drawing().contains(key))
            continue;
        // Shared, because the pool takes a copyable callable and a packaged_task can only be
        // moved.
        auto task = std::make_shared<std::packaged_task<QImage()>>([look = std::move(look)] { return look.draw(); });
        drawing().emplace(key, task->get_future().share());
        QThreadPool::globalInstance()->start([task] { (*task)(); });
    }
}

// Queues the item at most once until drawAhead() takes it, however many properties change in
// between. update() is still called each time.
void PictureItem::changeLook() {
    if (!std::exchange(queued_, true)) {
        // Without frames nothing takes them; what was destroyed meanwhile goes.
        if (changed().size() >= changedBound)
            std::erase_if(changed(), [](const QPointer<PictureItem>& item) { return !item; });
        changed().emplace_back(this);
    }
    update();
}

// The cache owns the new QImage, which shares its pixels with the caller's. The cost is in bytes,
// to match the limit given in cache().
void PictureItem::keep(const QString& key, const QImage& image) {
    if (image.sizeInBytes() <= largestCached)
        cache().insert(key, new QImage(image), image.sizeInBytes());
}

QCache<QString, QImage>& PictureItem::cache() {
    static QCache<QString, QImage> images(cacheBytes);
    return images;
}

std::map<QString, std::shared_future<QImage>>& PictureItem::drawing() {
    static std::map<QString, std::shared_future<QImage>> images;
    return images;
}

std::vector<QPointer<PictureItem>>& PictureItem::changed() {
    static std::vector<QPointer<PictureItem>> items;
    return items;
}

// Records in skipped_ what this frame saw. itemChange() compares the new visibility with it, so
// hiding and showing an item between two frames ends up as no change.
QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Qt also asks hidden items; a screen that is never shown should cost nothing.
    skipped_ = !isVisible();
    const bool hasPicture = !skipped_ && fill_ > 0 && !sizeOf(sprite_).isEmpty();
    const QRectF rect = hasPicture ? drawnRect() : QRectF();
    const QSize pixels = (rect.size() * pixelsPerUnit).toSize().boundedTo({largestSide, largestSide});
    // Also reached when the rectangle rounds to no pixels. Deleting the node frees its texture,
    // which it owns.
    if (pixels.isEmpty()) {
        delete old;
        return nullptr;
    }

    QImage image = shaped(pixels);
    if (tint_ != Qt::white)
        image = tinted(std::move(image), tint_);
    if (fill_ < 1)
        image = filled(image, fill_);
    // Comes last, since a fill below 1 makes pixels transparent.
    image = withoutUnusedAlpha(std::move(image));

    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    node->setFiltering(QSGTexture::Linear);
    // The source is in image pixels and the target in item units, so the node makes up for density
    // and for the size limit.
    node->setSourceRect(image.rect());
    node->setRect(rect);
    return node;
}

} // namespace zorvat
