#pragma once

#include "hub/img_loader.h"
#include "lobby/notices/notification_detail.h"

namespace zorvat {

/// The toast about a winner.
class NotificationCell : public View<NotificationCell> {
public:
    void Init(const NotificationDetail& detail);

private:
    void HideNotification();
    void HIDE();

    Attached<IMGLoader> profileImgLoader{this, "profileImgLoader"};
    Label msgTxt{this, "msgTxt"};
    Label timeTxt{this, "timeTxt"};
    /// Not a world position, which the collapsed lobby has none of.
    Vec2 sourcePos;
};

} // namespace zorvat
