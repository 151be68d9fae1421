#include "bench_scene.h"

#include <QGuiApplication>

// Draws offscreen in software, as the tests do, so that figures from any machine compare.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    zorvat::Stage::prepareProcess();
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return zorvat::Scene::failed ? 1 : 0;
}
