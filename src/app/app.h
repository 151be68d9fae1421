#pragma once

#include "engine/scene/stage.h"

class QCommandLineParser;

namespace zorvat {

/// The program from its command line to its exit status. The driver derives from it.
class App {
public:
    virtual ~App() = default;

    /// A start that cannot go ahead ends with one line on standard error and status 2.
    int run(int argc, char** argv);

protected:
    virtual void addOptions(QCommandLineParser& /*parser*/) const {}
    /// Throws to refuse a value.
    virtual void applyOptions(const QCommandLineParser& /*parser*/, Stage::Options& /*stage*/) const {}
    /// Runs the event loop, with the first scene in place.
    virtual int exec();
};

} // namespace zorvat
