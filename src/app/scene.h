#pragma once

namespace zorvat {

struct Deployment;

/// Everything that exists for the whole run: the desktop's services, the network and the game.
void createScene(const Deployment& deployment);

/// The game alone, on the services that exist by now. Tests bring their own.
void createGame(const Deployment& deployment);

} // namespace zorvat
