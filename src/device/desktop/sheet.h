#pragma once

#include "engine/engine.h"

namespace zorvat::desktop {

/// A modal `Popup` that stands in for one of the phone's. It has the back key while it exists.
template <class T>
class Sheet : public Screen<T> {
protected:
    /// The first answer counts; later ones fall into the closing motion and are ignored.
    void closeWith(const std::function<void()>& answer = {}) {
        if (motion.closing())
            return;
        motion.popOut([this] { this->destroy(); }, {.fade = 0.2s});
        if (answer)
            answer();
    }

    virtual void onBackKey() { closeWith(); }
    /// Once the sheet has come in.
    virtual void onOpened() {}

    void onAction(std::string_view id) override {
        if (id == "close")
            onBackKey();
        else
            Screen<T>::onAction(id);
    }

    Label title{this, "title"};

private:
    void onCreate() override {
        motion.popIn({}, [this] {
            if (!motion.closing())
                onOpened();
        });
        Stage::claimBackKey(*this, [this] { onBackKey(); });
    }

    PopupMotion motion{Node(this, "BlurBG"), Node(this, "popup"), Node(this, "closeBtn")};
};

} // namespace zorvat::desktop
