/*
 * Moves work between the main thread, through the application's event queue, and the global thread
 * pool.
 */
#include "engine/core/threads.h"

#include "engine/core/task.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace zorvat {

void postToMain(std::function<void()> call) {
    // Without an application object the call is dropped.
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [call = std::move(call)] { contain(call); }, Qt::QueuedConnection);
}

void runInBackground(std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); }

} // namespace zorvat
