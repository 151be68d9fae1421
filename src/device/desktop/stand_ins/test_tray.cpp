#include "device/desktop/stand_ins/stand_ins.h"
#include "device/notification_tray.h"
#include "engine/engine.h"
#include "engine/quick/items.h"

#include <QLineF>
#include <QQuickItem>
#include <QQuickWindow>

#include <optional>

namespace zorvat::desktop {

namespace {

constexpr Seconds shownTime = 4s;
constexpr Seconds fadeTime = 0.2s;
constexpr double faintestOpacity = 0.01;
/// The lobby header's, in canvas units: from the window's edges, and between it and what it keeps clear of.
constexpr double headerMargin = 22;
constexpr double headerGap = 12;

bool declares(const QQuickItem& item, const char* property) {
    return item.metaObject()->indexOfProperty(property) >= 0;
}

/// A text, a control, a card or a banner ad, which is read as a whole.
bool isToRead(const QQuickItem& item) {
    if (item.objectName() == u"testAdBanner")
        return true;
    if (item.inherits(Label::kind.qtClass))
        return !item.property("text").toString().isEmpty();
    // Every button of the kit can be made checkable; a template that passes an id on to one only names it.
    return declares(item, "checkable") || declares(item, InputField::kind.property) || declares(item, "cardName") ||
           item.inherits(Dropdown::kind.qtClass) || item.inherits(Slider::kind.qtClass) ||
           item.inherits(PointerArea::kind.qtClass);
}

/// Where the window shows what a player reads or presses, apart from what lies under `skipped`.
void collectTaken(const QQuickItem& item, const QQuickItem& skipped, QRectF clip, double opacity,
                  std::vector<QRectF>& taken) {
    opacity *= item.opacity();
    if (&item == &skipped || !item.isVisible() || opacity < faintestOpacity)
        return;
    const QRectF rect = item.mapRectToScene(QRectF(0, 0, item.width(), item.height())) & clip;
    if (item.clip())
        clip = rect;
    if (!rect.isEmpty() && isToRead(item))
        taken.push_back(rect);
    for (const QQuickItem* child : quick::childrenOf(item))
        collectTaken(*child, skipped, clip, opacity, taken);
}

/// In window pixels.
struct Spacing {
    double margin;
    double gap;
};

bool isFree(const QRectF& place, const std::vector<QRectF>& taken, double gap) {
    const QRectF clearance = place.adjusted(-gap, -gap, gap, gap);
    return std::ranges::none_of(taken, [&](const QRectF& rect) { return rect.intersects(clearance); });
}

/// A phone shows it in its tray; a desktop over the window, where it hides nothing that the player reads or
/// presses. It moves when a popup or a screen comes beneath it.
class TestNotification : public Screen<TestNotification> {
public:
    void show(const NotificationTray::Notification& notification) {
        heading.setText(notification.title);
        body.setText(notification.body);
        keepClear();
        node().tween().fade(0).delay(shownTime).over(fadeTime).thenDestroy();
    }

private:
    void onUpdate() override { keepClear(); }

    void keepClear() const {
        QQuickItem& strip = *node().item();
        const QQuickWindow& window = Stage::window();
        // A small window shrinks the canvas, not the desktop's notifications.
        const double unit = Stage::canvas().item()->scale();
        strip.setTransformOrigin(QQuickItem::TopLeft);
        strip.setScale(std::max(1.0, 1 / unit));

        std::vector<QRectF> taken;
        collectTaken(*window.contentItem(), strip, QRectF(QPointF(), window.size()), 1, taken);
        const QRectF now = strip.mapRectToScene(strip.boundingRect());
        // Where a popup leaves no room for the gap, it may come closer, but it still covers nothing.
        for (const Spacing spacing :
             {Spacing{headerMargin * unit, headerGap * unit}, Spacing{headerMargin * unit, 0}}) {
            const QRectF inside = QRectF(QPointF(), window.size())
                                      .adjusted(spacing.margin, spacing.margin, -spacing.margin, -spacing.margin);
            if (inside.contains(now) && isFree(now, taken, spacing.gap))
                return;
            if (const std::optional<QPointF> free = freePlace(now.size(), taken, spacing))
                return moveTo(*free);
        }
    }

    /// The free place nearest the window's top right corner, where a desktop shows its notifications. One lies
    /// at the margin of the window or a gap beside a taken place, both across and down.
    static std::optional<QPointF> freePlace(QSizeF size, const std::vector<QRectF>& taken, Spacing spacing) {
        const QSizeF window = Stage::window().size();
        const double margin = spacing.margin;
        const double gap = spacing.gap;
        const QPointF corner(window.width() - margin - size.width(), margin);
        std::vector<double> rows{corner.y()};
        std::vector<double> columns{corner.x()};
        for (const QRectF& rect : taken) {
            rows.insert(rows.end(), {rect.bottom() + gap, rect.top() - gap - size.height()});
            columns.insert(columns.end(), {rect.right() + gap, rect.left() - gap - size.width()});
        }
        std::erase_if(rows, [&](double y) { return y < margin || y + size.height() > window.height() - margin; });
        std::erase_if(columns, [&](double x) { return x < margin || x > corner.x(); });
        std::vector<QPointF> places;
        for (const double y : rows) {
            for (const double x : columns)
                places.emplace_back(x, y);
        }
        std::ranges::sort(places, {}, [&](QPointF place) { return QLineF(place, corner).length(); });
        const auto free = std::ranges::find_if(places, [&](QPointF place) {
            return isFree({place, size}, taken, gap);
        });
        return free == places.end() ? std::nullopt : std::optional(*free);
    }

    void moveTo(QPointF windowPoint) const {
        QQuickItem& strip = *node().item();
        const QPointF place = strip.parentItem()->mapFromScene(windowPoint);
        strip.setPosition(place);
    }

    Label heading{this, "notificationTitle"};
    Label body{this, "notificationBody"};
};

/// Unlike a phone's tray, it forgets its notifications when the game ends.
class TestTray final : public NotificationTray {
    void schedule(const Notification& notification) override {
        after(notification.delay, [notification] {
            removeShown();
            create<TestNotification>(Stage::layer(Layer::Device))->show(notification);
        });
    }

    void clear() override {
        cancelAll();
        removeShown();
    }

    static void removeShown() {
        if (TestNotification::Inst)
            TestNotification::Inst->destroy();
    }
};

} // namespace

void createTestTray(const Node& parent) { create<TestTray>(parent); }

} // namespace zorvat::desktop
