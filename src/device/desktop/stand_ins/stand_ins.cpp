#include "device/desktop/stand_ins/stand_ins.h"

#include "engine/scene/stage.h"

namespace zorvat::desktop {

void createStandIns() {
    const Node layer = Stage::layer(Layer::Device);
    createTestAds(layer);
    createTestConsent(layer);
    createTestAccounts(layer);
    createTestCloud(layer);
    createTestStore(layer);
    createTestTray(layer);
}

} // namespace zorvat::desktop
