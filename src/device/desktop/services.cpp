/*
 * Creates the desktop's implementations of the device services on the Device layer. Offscreen runs
 * get an address opener that only logs and do not watch the network; the other services are the
 * same in both cases.
 */
#include "device/desktop/services.h"

#include "device/address_opener.h"
#include "device/clipboard.h"
#include "device/desktop/desktop_info.h"
#include "device/desktop/pictures/desktop_pictures.h"
#include "device/desktop/window_dialog.h"
#include "device/desktop/window_share_sheet.h"
#include "device/desktop/window_toast.h"
#include "device/desktop/window_web_view.h"
#include "engine/core/qt_text.h"
#include "engine/engine.h"
#include "hub/deployment.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHostAddress>
#include <QUrl>

namespace zorvat::desktop {

namespace {

class SystemClipboard final : public Clipboard {
    void copy(std::string_view text) override { QGuiApplication::clipboard()->setText(toQt(text)); }
};

class SystemAddressOpener final : public AddressOpener {
public:
    explicit SystemAddressOpener(std::string storeDetailsUrl) : storeDetailsUrl_(std::move(storeDetailsUrl)) {}

private:
    void launch(const std::string& address) override {
        // A desktop has no store app, so the store's web page stands in for it.
        const bool toStorePage = address.starts_with(storeAppDetails) && !storeDetailsUrl_.empty();
        // Only the part after the store prefix, the app's identifier and whatever follows it, is
        // appended to the web page's address. Without a configured page the address is opened
        // unchanged.
        const std::string target = toStorePage ? storeDetailsUrl_ + address.substr(storeAppDetails.size()) : address;
        if (!QDesktopServices::openUrl(QUrl(toQt(target))))
            Log::warning("Nothing here opens {}", target);
    }

    std::string storeDetailsUrl_;
};

bool isOnThisMachine(std::string_view address) {
    const QString host = QUrl(toQt(address)).host();
    // Host names are not looked up: QHostAddress understands only numeric addresses, so any name
    // but localhost counts as another machine.
    return host == "localhost" || QHostAddress(host).isLoopback();
}

} // namespace

void createServices(const Deployment& deployment) {
    const Node layer = Stage::layer(Layer::Device);
    const bool headless = QGuiApplication::platformName() == "offscreen";

    const Ref<DesktopInfo> info = create<DesktopInfo>(layer);
    // A server on this machine does not need the network, so the report is not loaded for it.
    if (!headless && !isOnThisMachine(deployment.serverUrl()))
        info->watchNetwork();

    // The system opener needs the store page's address in its constructor, so it is attached to an
    // empty node.
    if (headless)
        create<LoggingAddressOpener>(layer);
    else
        attach<SystemAddressOpener>(Node::createEmpty(layer), deployment.storeDetailsURL);

    create<SystemClipboard>(layer);
    create<WindowToast>(layer);
    create<WindowWebViews>(layer);
    create<WindowDialog>(layer);
    create<WindowShareSheet>(layer);
    create<FolderGallery>(layer);
    create<WindowCamera>(layer);
    create<WindowCropper>(layer);
}

} // namespace zorvat::desktop
