#include "app/scene.h"

#include "engine/engine.h"

namespace zorvat {

void createScene(const Deployment& /*deployment*/) {
    Node::create("Splash", Stage::layer(Layer::Screens));
}

} // namespace zorvat
