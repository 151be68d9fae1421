#include "engine/engine.h"

#include <QGuiApplication>
#include <QThreadPool>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Tests draw offscreen, unless ZORVAT_PLATFORM names a real platform for a look at the window.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("ZORVAT_PLATFORM", "offscreen").toUtf8());
    if (!qEnvironmentVariableIsSet("ZORVAT_PLATFORM"))
        qputenv("QT_QUICK_BACKEND", "software");
    // The templates run compiled, as in the game: compiled code and the interpreter differ, for one, in
    // what they make of an id whose object is on its way out.
    zorvat::Log::setEcho(qEnvironmentVariableIsSet("ZORVAT_LOG"));

    zorvat::Stage::prepareProcess();
    const QGuiApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
