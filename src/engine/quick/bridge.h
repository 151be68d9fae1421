#pragma once

#include <QQuickItem>
#include <QUrl>

#include <functional>

namespace zorvat {

/// The kit's way into the engine: the singleton `Engine` of `Zorvat.Engine`.
class Bridge : public QObject {
    Q_OBJECT

public:
    static void registerTypes();

    Q_INVOKABLE void act(QQuickItem* button, const QString& id) const;
    Q_INVOKABLE void fillSlot(QQuickItem* list, QQuickItem* slot, int index) const;
    Q_INVOKABLE void clearSlot(QQuickItem* slot) const;
    Q_INVOKABLE QUrl assetUrl(const QString& path) const;
};

/// Calls a function on a signal that is known by name only. It lives as long as the sender.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject& sender, const char* signal, std::function<void()> call);

private Q_SLOTS:
    void relay() const;

private:
    std::function<void()> call_;
};

} // namespace zorvat
