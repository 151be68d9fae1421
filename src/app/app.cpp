/*
 * Checks the command line, the deployment file and the data folder under a windowless application
 * object, then replaces that object with the real one and builds the stage and the scene. Whatever
 * throws on the way to the real application is logged and ends the run with one status. From the
 * stage on, nothing is caught here.
 */
#include "app/app.h"

#include "app/scene.h"
#include "device/desktop/application.h"
#include "engine/core/log.h"
#include "engine/core/storage.h"
#include "hub/deployment.h"
#include "hub/product.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

namespace zorvat {

namespace {

constexpr int cannotStart = 2;

// Uses parse() and not process(), which would print and exit by itself; throwing leaves the
// message and the status to run().
void parse(QCommandLineParser& parser) {
    if (!parser.parse(QCoreApplication::arguments()))
        throw std::invalid_argument(parser.errorText().toStdString());
    if (!parser.positionalArguments().empty())
        throw std::invalid_argument("unexpected argument " + parser.positionalArguments().front().toStdString());
}

Deployment loadDeployment(const QCommandLineParser& parser) {
    if (!parser.isSet("deployment"))
        throw std::invalid_argument("--deployment FILE is required");
    Deployment deployment = Deployment::load(parser.value("deployment").toStdString());
    // Masked as soon as they are read, before the scene that is given them exists.
    for (const std::string& secret : {deployment.EncKeyString, deployment.EncIvString, deployment.token})
        Log::mask(secret);
    return deployment;
}

std::filesystem::path dataFolder(const QCommandLineParser& parser) {
    if (parser.isSet("data-dir"))
        return parser.value("data-dir").toStdString();
    // Qt builds this path from the application's name, so run() has to set the name first.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

} // namespace

int App::run(int argc, char** argv) {
    QCoreApplication::setApplicationName(Product::name);
    QCoreApplication::setApplicationVersion(Product::version);

    QCommandLineParser parser;
    parser.addOptions({{"help", "Shows this text."},
                       {"deployment", "The JSON file of deployment settings.", "FILE"},
                       {"data-dir", "The folder for this player's settings and files.", "DIR"}});
    addOptions(parser);

    Stage::Options stageOptions{.title = Product::name};
    Deployment deployment;
    // Declared outside the try block and before the stage, so it is destroyed after the stage.
    std::unique_ptr<QCoreApplication> application;
    try {
        {
            // Everything is checked before the window system is asked: it may be missing, or talkative.
            const QCoreApplication windowless(argc, argv);
            parse(parser);
            // Comes before loadDeployment, so that help works without --deployment.
            if (parser.isSet("help")) {
                fmt::print("{}", parser.helpText().toStdString());
                return 0;
            }
            applyOptions(parser, stageOptions);
            deployment = loadDeployment(parser);
            Files::openData(dataFolder(parser));
        }
        // Qt allows one application object at a time; the block above has destroyed the windowless
        // one.
        application = desktop::makeApplication(argc, argv);
        // The settings were closed with the first application object.
        Files::openData(dataFolder(parser));
    } catch (const std::exception& failure) {
        Log::error("{}", failure.what());
        return cannotStart;
    }

    desktop::setWindowIcon(Sprite::named("icon"));
    const Stage stage(stageOptions);
    createScene(deployment);
    return exec();
}

int App::exec() { return QCoreApplication::exec(); }

} // namespace zorvat
