#pragma once

#include "engine/media/sprite.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>

namespace zorvat {

/// Draws a sprite, rasterised at the size it has on screen. Tint, mask, fill and a tiled pattern are
/// worked into the pixels, so they need no shader and look the same under the software renderer.
/// A picture with no transparent pixel is drawn without blending.
class PictureItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY lookChanged)
    Q_PROPERTY(bool round MEMBER round_ NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)
    Q_PROPERTY(qreal fill MEMBER fill_ NOTIFY lookChanged)
    Q_PROPERTY(Fit fit MEMBER fit_ NOTIFY lookChanged)
    /// A picture laid over this one in tiles of its own size, from the middle out.
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY lookChanged)

public:
    enum Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)

    explicit PictureItem(QQuickItem* parent = nullptr);

    QString source() const;
    void setSource(const QString& source);
    QString pattern() const;
    void setPattern(const QString& pattern);
    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite);

    /// Window pixels per canvas unit. Pictures below `root` are rasterised anew.
    static void setDensity(qreal density, QQuickItem& root);

Q_SIGNALS:
    void sourceChanged();
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QRectF drawnRect() const;
    QImage shaped(QSize pixels) const;

    Sprite sprite_;
    Sprite pattern_;
    QColor tint_ = Qt::white;
    bool round_ = false;
    qreal radius_ = 0;
    qreal fill_ = 1;
    Fit fit_ = Contain;
    bool skipped_ = false;
};

} // namespace zorvat
