#include "engine/core/storage.h"

#include "engine/core/log.h"
#include "engine/core/qt_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>

namespace zorvat {

namespace {

std::filesystem::path dataFolder;
QPointer<QSettings> openStore; // a child of the application

QSettings& store() {
    if (!openStore)
        throw std::logic_error("the data folder is not open");
    return *openStore;
}

} // namespace

std::filesystem::path Files::assets() {
    static const auto folder = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "assets";
    return folder;
}

const std::filesystem::path& Files::data() { return dataFolder; }

void Files::openData(const std::filesystem::path& folder) {
    const QDir directory(toQt(folder.string()));
    QFile file(directory.filePath("settings.ini"));
    // Atomic writes need a new file beside the old one, so the folder itself is tried too.
    const bool usable = directory.mkpath(".") && QTemporaryFile(file.fileName()).open() &&
                        file.open(QIODevice::Append) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!usable)
        throw std::runtime_error(fmt::format("cannot write to the data folder {}", folder.string()));

    delete openStore;
    openStore = new QSettings(file.fileName(), QSettings::IniFormat, QCoreApplication::instance());
    dataFolder = std::filesystem::absolute(folder);
}

std::optional<std::string> Files::read(const std::filesystem::path& file) {
    QFile input(toQt(file.string()));
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;
    return input.readAll().toStdString();
}

bool Files::write(const std::filesystem::path& file, std::string_view bytes) {
    QDir().mkpath(toQt(file.parent_path().string()));
    QSaveFile output(toQt(file.string()));
    if (output.open(QIODevice::WriteOnly) && output.write(bytes.data(), std::ssize(bytes)) >= 0 && output.commit())
        return true;
    Log::warning("Cannot write {}: {}", file.string(), output.errorString().toStdString());
    return false;
}

bool Settings::has(std::string_view key) { return store().contains(toQt(key)); }

int Settings::getInt(std::string_view key, int fallback) {
    bool isNumber = false;
    const int value = store().value(toQt(key)).toInt(&isNumber);
    return isNumber ? value : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) {
    return store().value(toQt(key), toQt(fallback)).toString().toStdString();
}

void Settings::set(std::string_view key, int value) { store().setValue(toQt(key), value); }

void Settings::set(std::string_view key, std::string_view value) { store().setValue(toQt(key), toQt(value)); }

void Settings::remove(std::string_view key) { store().remove(toQt(key)); }

void Settings::save() {
    store().sync();
    if (store().status() != QSettings::NoError)
        Log::warning("Cannot save the settings");
}

} // namespace zorvat
