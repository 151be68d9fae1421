#include "support/scene_test.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <private/qqmlmetatype_p.h>

#include <regex>

namespace zorvat {
namespace {

using TemplateTest = SceneTest;

// A value for each property that a piece requires of the template that uses it.
std::string requiredValues(const std::string& source) {
    static const std::regex declaration(R"(\n    required property (\w+) (\w+))");
    static const std::map<std::string, std::string, std::less<>> values{
        {"int", "3"},  {"real", "3"},     {"bool", "false"},     {"string", "'Left'"},
        {"var", "[]"}, {"Item", "field"}, {"Flickable", "view"}, {"QtObject", "view"},
    };
    std::string assigned;
    for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it)
        assigned += fmt::format("{}: {}; ", (*it)[2].str(), values.at((*it)[1].str()));
    return assigned;
}

// The fixture turns any QML warning into a failure.
TEST_F(TemplateTest, EveryTemplateLoadsCleanly) {
    const QStringList files = QDir(":/Zorvat").entryList({"*.qml"});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const std::string name = file.chopped(4).toStdString();
        SCOPED_TRACE(name);
        const std::string source = Files::read(":/Zorvat/" + file.toStdString()).value();
        // The theme is no item. The web view and the camera load on first use, and their own tests open them.
        if (contains(source, "pragma Singleton") || contains(source, "import QtWebEngine") ||
            contains(source, "import QtMultimedia"))
            continue;
        // As a child in source text, because not every file describes an item.
        const Node holder = fromQml(fmt::format(
            "Item {{ anchors.fill: parent; Flickable {{ id: view }} InputField {{ id: field }} {} {{ {} }} }}", name,
            requiredValues(source)));
        stepFrame();
        Stage::window().grabWindow();
        holder.destroy();
    }
}

// The build compiles them, so that no player's machine has to, and the program carries what it compiled.
TEST_F(TemplateTest, EveryTemplateComesCompiled) {
    const QStringList files = QDir(":/Zorvat").entryList({"*.qml"});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        QQmlMetaType::CachedUnitLookupError error = QQmlMetaType::CachedUnitLookupError::NoError;
        EXPECT_TRUE(QQmlMetaType::findCachedCompilationUnit(QUrl("qrc:/Zorvat/" + file), &error))
            << file.toStdString() << ", error " << static_cast<int>(error);
    }
}

// Qt Multimedia loads with the viewfinder, once a photo is asked for; the camera panel names the viewfinder's type.
TEST_F(TemplateTest, TheCameraPanelLeavesQtMultimediaUnloaded) {
    const auto mapped = [](const char* library) {
        QFile maps("/proc/self/maps");
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
    };
    ASSERT_TRUE(mapped("libQt6Quick.so"));
    const Node panel = fromQml("CameraPanel {}");
    stepFrame();
    Stage::window().grabWindow();
    EXPECT_FALSE(mapped("libQt6Multimedia"));
    panel.destroy();
}

TEST_F(TemplateTest, EveryViewFindsItsFields) {
    ASSERT_FALSE(Components::bindings().empty());
    for (const Components::Binding& binding : Components::bindings())
        EXPECT_NO_THROW(Components::check(binding, Stage::layer(Layer::Screens))) << binding.templateName;
}

} // namespace
} // namespace zorvat
