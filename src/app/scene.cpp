/*
 * Builds the long-lived objects in two steps: the desktop's services and network clients, then the
 * game, which expects those to exist. Within a layer, the order of the calls is also the drawing
 * order.
 */
#include "app/scene.h"

#include "device/desktop/services.h"
#include "device/desktop/stand_ins/stand_ins.h"
#include "engine/debug/log_viewer.h"
#include "hub/gs.h"
#include "lobby/alert/alert_ui.h"
#include "lobby/dashboard_ui.h"
#include "lobby/settings/setting_ui.h"
#include "login/auto_login.h"
#include "login/login_ui.h"
#include "login/network_pre_loader.h"
#include "login/pre_loader.h"
#include "net/http_client.h"
#include "net/socket_handler.h"
#include "net/socket_io_client.h"
#include "platform/adapters.h"
#include "rewards/timer_controller.h"
#include "table/play_ui.h"

namespace zorvat {

void createScene(const Deployment& deployment) {
    desktop::createServices(deployment);
    desktop::createStandIns();
    // Made here and not in createGame, so that a caller of createGame alone can supply other
    // clients.
    create<HttpClient>(Stage::layer(Layer::Screens));
    create<SocketIoClient>(Stage::layer(Layer::Screens));
    createGame(deployment);
}

void createGame(const Deployment& deployment) {
    const Node screens = Stage::layer(Layer::Screens);
    // Takes the deployment as an argument, so it is attached to an empty node.
    attach<GS>(Node::createEmpty(screens), deployment);
    createPlatformAdapters(screens);
    create<SocketHandler>(screens);
    create<AutoLogin>(screens);
    create<TimerController>(screens);

    // Back to front from here on. What the first frame does not show is built later, or when first used.
    DashboardUI::Inst.plan(screens);
    PlayUI::Inst.plan(screens);
    create<LoginUI>(screens);
    SettingUI::Inst.plan(Stage::layer(Layer::Popups));

    const Node overlays = Stage::layer(Layer::Overlays);
    create<NetworkPreLoader>(overlays);
    AlertUI::Inst.plan(overlays);
    // Comes last in its layer, and so in front of the alert and the network loader.
    create<PreLoader>(overlays);

    // The viewer is created in every run; the deployment only decides whether its node is active.
    create<LogViewer>(Stage::layer(Layer::Debug))->node().setActive(deployment.isDebugLog);
}

} // namespace zorvat
