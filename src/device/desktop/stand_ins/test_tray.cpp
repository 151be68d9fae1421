#include "device/desktop/stand_ins/stand_ins.h"
#include "device/notification_tray.h"
#include "engine/engine.h"

namespace zorvat::desktop {

namespace {

constexpr Seconds shownTime = 4s;
constexpr Seconds fadeTime = 0.2s;

class TestNotification : public Screen<TestNotification> {
public:
    void show(const NotificationTray::Notification& notification) {
        heading.setText(notification.title);
        body.setText(notification.body);
        node().tween().fade(0).delay(shownTime).over(fadeTime).thenDestroy();
    }

private:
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
