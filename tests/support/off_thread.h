#pragma once

#include <QCoreApplication>

#include <thread>

namespace zorvat {

/// Gives a service's answer on another thread, then lets the main one handle what that left for it.
template <class Callback, class... Values>
void answerOffThread(Callback callback, Values... values) {
    std::thread(callback, values...).join();
    QCoreApplication::sendPostedEvents(QCoreApplication::instance());
}

} // namespace zorvat
