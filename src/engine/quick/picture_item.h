#pragma once

#include "engine/media/sprite.h"

#include <QCache>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <future>
#include <map>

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
    /// Starts rasterising, on other threads, what the next frame will ask of the pictures that changed.
    static void drawAhead();

Q_SIGNALS:
    void sourceChanged();
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    /// What a picture is rasterised from, by value, so that another thread can draw it.
    struct Look {
        Sprite sprite;
        Sprite pattern;
        qreal density;
        QSize pixels;
        bool cover;
        qreal radius;
        bool round;

        QString key() const;
        QImage draw() const;
    };

    /// Into the cache, if it is small enough to be worth a place there.
    static void keep(const QString& key, const QImage& image);
    static QCache<QString, QImage>& cache();
    static std::map<QString, std::shared_future<QImage>>& drawing();
    static std::vector<QPointer<PictureItem>>& changed();

    void changeLook();
    QRectF drawnRect() const;
    Look lookAt(QSize pixels) const;
    QImage shaped(QSize pixels) const;

    Sprite sprite_;
    Sprite pattern_;
    QColor tint_ = Qt::white;
    bool round_ = false;
    qreal radius_ = 0;
    qreal fill_ = 1;
    Fit fit_ = Contain;
    bool skipped_ = false;
    /// Waits in the list of pictures that changed.
    bool queued_ = false;
};

} // namespace zorvat
