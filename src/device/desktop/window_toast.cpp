#include "device/desktop/window_toast.h"

#include "engine/engine.h"

namespace zorvat::desktop {

namespace {

constexpr Seconds popTime = 0.2s;

class ToastBubble : public Screen<ToastBubble> {
public:
    // It grows in and shrinks away rather than fading: half seen through, it and whatever text lies
    // under it, such as the lobby's winner ticker, would blur into each other.
    void show(std::string_view text, Seconds duration) {
        message.setText(text);
        node().setScale(0);
        node().tween().scale(1).over(popTime).ease(Ease::OutBack);
        after(duration, [this] { node().tween().scale(0).over(popTime).ease(Ease::InBack).thenDestroy(); });
    }

private:
    Label message{this, "toastText"};
};

} // namespace

void WindowToast::show(std::string_view text, Seconds duration) {
    shown_.destroy();
    const Ref<ToastBubble> bubble = create<ToastBubble>(Stage::layer(Layer::Device));
    bubble->show(text, duration);
    shown_ = bubble->node();
}

} // namespace zorvat::desktop
