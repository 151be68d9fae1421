#include "lobby/notices/download_popup.h"

#include "device/address_opener.h"
#include "hub/gs.h"
#include "lobby/notices/notice_timing.h"

namespace zorvat {

void DownloadPopup::onStart() {
    // A second configuration may have closed it before its first frame.
    if (!motion.closing())
        motion.popIn(noticeTiming);
}

void DownloadPopup::OnUpdateApp() { AddressOpener::Inst->open(GS::Inst->getShareRateUrl()); }

void DownloadPopup::onClose() {
    motion.popOut([this] { destroy(); }, noticeTiming);
}

} // namespace zorvat
