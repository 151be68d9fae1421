#include "support/scene_test.h"

#include <QDir>
#include <QQuickWindow>

namespace zorvat {
namespace {

using TemplateTest = SceneTest;

// The fixture turns any QML warning into a failure.
TEST_F(TemplateTest, EveryTemplateLoadsCleanly) {
    const QStringList files = QDir(":/Zorvat").entryList({"*.qml"});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const std::string name = file.chopped(4).toStdString();
        SCOPED_TRACE(name);
        // The theme, and pieces that cannot stand alone, are made by the templates that use them.
        const std::string source = Files::read(":/Zorvat/" + file.toStdString()).value();
        if (contains(source, "pragma Singleton") || contains(source, "\n    required property"))
            continue;
        // As a child in source text, because not every file describes an item.
        const Node holder = fromQml(fmt::format("Item {{ anchors.fill: parent; {} {{}} }}", name));
        stepFrame();
        Stage::window().grabWindow();
        holder.destroy();
    }
}

TEST_F(TemplateTest, EveryViewFindsItsFields) {
    ASSERT_FALSE(Components::bindings().empty());
    for (const Components::Binding& binding : Components::bindings())
        EXPECT_NO_THROW(Components::check(binding, Stage::layer(Layer::Screens))) << binding.templateName;
}

} // namespace
} // namespace zorvat
