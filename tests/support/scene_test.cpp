/*
 * Gives each test a fresh stage whose outcome depends on the test alone, and judges the log at the
 * end. Lines are collected from before the stage is built until after it is gone, then held
 * against the texts the test expected or allowed.
 */
#include "support/scene_test.h"

#include "engine/core/qt_text.h"
#include "engine/scene/node_state.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QThread>

namespace zorvat {

void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

SceneTest::SceneTest() : folder_(std::make_unique<QTemporaryDir>()) {
    Log::reset();
    listener_.listen(Log::onLine, [this](const Log::Line& line) { lines_.push_back(line); });
    Files::openData(folder_->path().toStdString());
    // The listener and the data folder are in place before the stage, so its start is logged and
    // uses that folder. At speed 0 the clock moves by `step` alone.
    stage_.emplace(Stage::Options{.speed = 0});
    Clock::setDate(std::chrono::sys_days(2030y / 6 / 15) + 12h);
    Chance::seed(1);
}

SceneTest::~SceneTest() {
    // Taken down before the log is judged, so that faults during the teardown count too. The
    // folder still exists for the save.
    stage_.reset();
    Settings::save();

    for (const std::string& text : expected_)
        EXPECT_TRUE(logged(text)) << "Never logged: " << text;
    for (const Log::Line& line : lines_) {
        // A warning counts only with the "Qt: " prefix. One expected or allowed text excuses every
        // line that contains it.
        const bool isFault =
            line.level == Log::Level::Error || (line.level == Log::Level::Warning && line.text.starts_with("Qt: "));
        const auto names = [&](const std::string& text) { return contains(line.text, text); };
        if (isFault && std::ranges::none_of(expected_, names) && std::ranges::none_of(allowed_, names))
            ADD_FAILURE() << "Logged: " << line.text;
    }
}

Node SceneTest::fromQml(std::string_view source) {
    QQmlComponent component(&Stage::qml());
    // The two imports come before the source, so line numbers in QML errors are two higher than in
    // the test's text.
    component.setData(toQt(fmt::format("import QtQuick\nimport \"qrc:/Zorvat\"\n{}", source)).toUtf8(),
                      QUrl("qrc:/Test.qml"));
    QQuickItem* layer = Stage::layer(Layer::Screens).item();
    auto* item =
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"parent", QVariant::fromValue(layer)}}));
    if (!item)
        throw std::logic_error(component.errorString().toStdString());
    Stage::settleLayout();
    const Node node(item);
    node.state()->isInstance = true;
    return node;
}

bool SceneTest::waitFor(const std::function<bool()>& condition) {
    // The condition is tested before the deadline, so one that already holds returns true without
    // handling any events.
    for (const QDeadlineTimer deadline(20s); !condition(); QThread::msleep(1)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

bool SceneTest::logged(std::string_view text) const {
    return std::ranges::any_of(lines_, [&](const Log::Line& line) { return contains(line.text, text); });
}

} // namespace zorvat
