/*
 * Creates the Qt application object and renders the window's icon from a sprite.
 */
#include "device/desktop/application.h"

#include "engine/scene/stage.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

namespace zorvat::desktop {

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv) {
    // Has to come first, since it prepares the process for the application object.
    Stage::prepareProcess();
    return std::make_unique<QGuiApplication>(argc, argv);
}

void setWindowIcon(const Sprite& icon) {
    constexpr int side = 128;
    QGuiApplication::setWindowIcon(QPixmap::fromImage(icon.render(side, side)));
}

} // namespace zorvat::desktop
