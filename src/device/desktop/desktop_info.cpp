/*
 * Describes the machine from Qt's system information, apart from the identifier, which is
 * generated once and kept in the settings. What reachable() can tell depends on the backend that
 * watchNetwork() loads after a delay.
 */
#include "device/desktop/desktop_info.h"

#include "engine/core/storage.h"

#include <QNetworkInformation>
#include <QSysInfo>
#include <QUuid>

namespace zorvat::desktop {

namespace {

constexpr std::string_view idKey = "deviceId";
/// The report comes from a plugin that talks to the system bus, which is too slow for the start.
constexpr Seconds networkWatchDelay = 5s;

} // namespace

std::string DesktopInfo::uniqueId() const {
    // Saved at once, so that later runs on the same settings give the same identifier: 32
    // hexadecimal digits, without braces or dashes.
    if (Settings::getString(idKey).empty()) {
        Settings::set(idKey, QUuid::createUuid().toString(QUuid::Id128).toStdString());
        Settings::save();
    }
    return Settings::getString(idKey);
}

std::string DesktopInfo::operatingSystem() const { return QSysInfo::prettyProductName().toStdString(); }

std::string DesktopInfo::engineVersion() const { return qVersion(); }

std::string DesktopInfo::model() const { return QSysInfo::currentCpuArchitecture().toStdString(); }

std::string DesktopInfo::name() const { return QSysInfo::machineHostName().toStdString(); }

bool DesktopInfo::reachable() const {
    const QNetworkInformation* network = QNetworkInformation::instance();
    // Only a definite Disconnected counts as offline. With no backend loaded, or a state still
    // unknown, the answer is true.
    return !network || network->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void DesktopInfo::watchNetwork() {
    after(networkWatchDelay,
          [] { QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability); });
}

} // namespace zorvat::desktop
