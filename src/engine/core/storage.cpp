#include "engine/core/storage.h"

#include "engine/core/log.h"
#include "engine/core/qt_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QPointer>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>

namespace zorvat {

namespace {

std::filesystem::path dataFolder;
QPointer<QSettings> openStore; // a child of the application

QSettings& store() {
    if (!openStore)
        throw std::logic_error("the data folder is not open");
    return *openStore;
}

bool isRunning(qint64 pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

/// A game killed while it wrote the settings' lock leaves one that Qt cannot vouch for, and Qt would then freeze
/// every save for half a minute before calling it stale. Only the lock of a game that still runs is kept.
void removeDeadLock(const QString& settingsFile) {
    QLockFile lock(settingsFile + ".lock");
    if (lock.tryLock(0))
        return; // free, or stale by Qt's own measure; letting go removes it
    qint64 pid = 0;
    QString host;
    QString program;
    if (lock.error() == QLockFile::LockFailedError && !(lock.getLockInfo(&pid, &host, &program) && isRunning(pid)))
        lock.removeStaleLockFile();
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

    removeDeadLock(file.fileName());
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
