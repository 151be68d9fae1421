// The least that a Qt Quick program costs here: an empty window of the game's size, set up as the game
// sets up its own. It prints when its first frame was finished, by the monotonic clock in milliseconds,
// and quits when its input ends.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSocketNotifier>

#include <chrono>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

double monotonicMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

int main(int argc, char** argv) {
    // As the game has them, so that the two compare.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);

    QQmlApplicationEngine qml;
    qml.loadData("import QtQuick\nWindow { width: 1280; height: 720; visible: true; color: \"#090E22\" }");
    auto* window = qobject_cast<QQuickWindow*>(qml.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        static bool isFirst = true;
        if (std::exchange(isFirst, false)) {
            std::printf("%.3f\n", monotonicMs());
            std::fflush(stdout);
        }
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &input, [&input] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return QGuiApplication::exec();
}
