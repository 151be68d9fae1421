/*
 * Shows what would be shared in a panel from which the player can copy the message. Copying closes
 * the panel and brings up a short notice.
 */
#include "device/desktop/window_share_sheet.h"

#include "device/clipboard.h"
#include "device/desktop/sheet.h"
#include "device/toast.h"

namespace zorvat::desktop {

namespace {

constexpr Seconds copiedNoticeTime = 2s;

class SharePanel : public Sheet<SharePanel> {
public:
    void show(const ShareSheet::Content& content) {
        subject.setText(content.subject);
        message.setText(content.text);
        // A picture that cannot be read is treated as empty bytes, so the text is offered all the
        // same.
        picture.setSprite(Sprite::fromBytes(Files::read(content.picture).value_or("")));
    }

private:
    void onAction(std::string_view id) override {
        // Going through `closeWith` keeps a second press during the closing motion from copying
        // again.
        if (id == "copy")
            closeWith([this] { copyMessage(); });
        else
            Sheet::onAction(id);
    }

    void copyMessage() const {
        // Only the message is copied, not the subject or the picture.
        Clipboard::Inst->copy(message.text());
        Toast::Inst->show("Copied to the clipboard", copiedNoticeTime);
    }

    Label subject{this, "subject"};
    Label message{this, "message"};
    Picture picture{this, "picture"};
};

} // namespace

void WindowShareSheet::share(const Content& content) { create<SharePanel>(Stage::layer(Layer::Device))->show(content); }

} // namespace zorvat::desktop
