#pragma once

#include <QThreadPool>

namespace zorvat::desktop {

/// The thread on which a stand-in answers, as the real service would. Calls run in order, and before it ends.
class ServiceThread {
public:
    ServiceThread() { pool.setMaxThreadCount(1); }

    template <class Callback, class... Values>
    void call(Callback callback, Values... values) {
        pool.start(std::function<void()>([=] { callback(values...); }));
    }

private:
    QThreadPool pool;
};

} // namespace zorvat::desktop
