/*
 * Carries the hub's requests to the device: toasts, dialogs, clipboard, share sheet, sounds,
 * analytics and interstitials. The methods keep little state and mostly pass their arguments to a
 * service's Inst, which must exist by then. Sounds depend on isSound, and ads on the player's
 * details and a random draw.
 */
#include "device/clipboard.h"
#include "device/device_info.h"
#include "device/dialog.h"
#include "device/share_sheet.h"
#include "device/toast.h"
#include "hub/analytics.h"
#include "hub/gs.h"
#include "hub/product.h"
#include "platform/ads/ads_manager.h"

namespace zorvat {

bool GS::internetAvail() { return DeviceInfo::Inst->reachable(); }

void GS::ShowToastMsg(std::string_view str, int duration) { Toast::Inst->show(str, Seconds(duration)); }

void GS::OnDialogInfo(std::string_view title, std::string_view msg, std::string_view okBtn,
                      std::function<void()> _okCallback) {
    // The empty second choice makes this a dialog with one button; OnDialogConfirm passes a real
    // one.
    Dialog::Inst->show(title, msg, {std::string(okBtn), std::move(_okCallback)}, std::nullopt);
}

void GS::OnDialogConfirm(std::string_view title, std::string_view msg, std::string_view yesBtn, std::string_view noBtn,
                         std::function<void()> yesCallback, std::function<void()> noCallback) {
    Dialog::Inst->show(title, msg, {std::string(yesBtn), std::move(yesCallback)},
                       Dialog::Choice{std::string(noBtn), std::move(noCallback)});
}

void GS::CopyToClipboard(std::string_view text) { Clipboard::Inst->copy(text); }

void GS::share(std::string_view text) const {
    // The picture is sent as a path to the file that onStart writes.
    ShareSheet::Inst->share(
        {.subject = std::string(Product::name) + Product::version, .text = std::string(text), .picture = GameIconPath});
}

void GS::PlaySFX(Sfx id) {
    if (isSound)
        globalSFX.play(globalClips.at(static_cast<std::size_t>(id)));
}

void GS::playClip(std::string_view clip) const {
    if (isSound)
        AudioSource::playOnce(clip);
}

void GS::CustomeEvents(std::string_view ename, Json obj) {
    // A caller may pass null in place of the default, and analytics still receives an object.
    if (obj.is_null())
        obj = Json::object();
    // Offline events are dropped here, not queued.
    if (internetAvail())
        Analytics::onEvent(ename, obj);
}

// With 30 and ad set, draws 0 to 30 show an ad, 31 chances in 100. If iOnly is set too, draws 0 to
// 15 take the interstitial-only call and 16 to 30 the usual one. A negative argument shows none.
void GS::showAd(int floatingPoint) const {
    const int draw = Chance::range(0, 100);
    if (!_myDetail.ad || draw > floatingPoint)
        return;
    if (_myDetail.iOnly && draw <= floatingPoint / 2)
        AdsManager::Inst->showInterstitialOnlyAd();
    else
        AdsManager::Inst->showInterstitialAd();
}

} // namespace zorvat
