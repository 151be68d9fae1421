#include "app/scene.h"

#include "engine/debug/log_viewer.h"
#include "engine/engine.h"
#include "hub/deployment.h"

namespace zorvat {

void createScene(const Deployment& deployment) {
    Node::create("Splash", Stage::layer(Layer::Screens));
    create<LogViewer>(Stage::layer(Layer::Debug))->node().setActive(deployment.isDebugLog);
}

} // namespace zorvat
