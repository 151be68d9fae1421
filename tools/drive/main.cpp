/*
 * Runs the game as `App` does, with three more options and a `Driver` beside the event loop.
 * `applyOptions` turns the options into stage settings and a random seed, and throws on a value it
 * cannot use.
 */
#include "app/app.h"
#include "device/address_opener.h"
#include "drive/driver.h"
#include "engine/core/clock.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace zorvat {

namespace {

/// The game with a driver on standard input.
class DrivenApp : public App {
    void addOptions(QCommandLineParser& parser) const override {
        parser.addOptions({{"speed", "Runs the game's clocks, real time included, N times as fast.", "N", "1"},
                           {"seed", "The seed of every random draw.", "N"},
                           {"size", "The size of the window.", "WxH", "1280x720"}});
    }

    void applyOptions(const QCommandLineParser& parser, Stage::Options& stage) const override {
        stage.speed = parser.value("speed").toDouble();
        // Text that is no number converts to 0 and fails the second test. The first is needed for
        // "inf" and for "nan", which compares false with everything.
        if (!std::isfinite(stage.speed) || stage.speed <= 0)
            throw std::invalid_argument("--speed takes a number above 0");

        // Each side has two to four digits and no leading zero, so 10 to 9999: "1280x720" passes,
        // "0x720" does not.
        const auto size = QRegularExpression(R"(^([1-9]\d{1,3})x([1-9]\d{1,3})$)").match(parser.value("size"));
        if (!size.hasMatch())
            throw std::invalid_argument("--size takes a width and a height, such as 1280x720");
        stage.windowSize = {size.captured(1).toDouble(), size.captured(2).toDouble()};

        if (parser.isSet("seed")) {
            bool isNumber = false;
            Chance::seed(parser.value("seed").toUInt(&isNumber));
            if (!isNumber)
                throw std::invalid_argument("--seed takes a whole number from 0 to 4294967295");
        }
    }

    int exec() override {
        create<LoggingAddressOpener>(Stage::layer(Layer::Device));
        // A local, so that it lives exactly as long as the event loop below runs.
        Driver driver;
        return App::exec();
    }
};

} // namespace

} // namespace zorvat

int main(int argc, char** argv) { return zorvat::DrivenApp().run(argc, argv); }
