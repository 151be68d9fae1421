#include "device/desktop/window_toast.h"

#include "engine/engine.h"

namespace zorvat::desktop {

namespace {

constexpr Seconds fadeTime = 0.2s;

class ToastBubble : public Screen<ToastBubble> {
public:
    void show(std::string_view text, Seconds duration) {
        message.setText(text);
        node().setAlpha(0);
        node().tween().fade(1).over(fadeTime);
        after(duration, [this] { node().tween().fade(0).over(fadeTime).thenDestroy(); });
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
