#pragma once
// Remembers the application version of the previous run under "app_current_version" and
// tells whether this run is the first one of a new version.
//
//   am::VersionControl::shared().executeOnUpdated([](std::optional<QString> old, QString now) { ... });

#include "Ambrel/UserDefaults.h"

#include <QString>

#include <functional>
#include <optional>

namespace am {

class VersionControl {
public:
    static constexpr const char* appVersionKey = "app_current_version";

    // The one instance for the standard store and AppVersion(), decided on first use
    // (once per process, from any thread).
    static VersionControl& shared();

    // One run's decision against the given store and current version: reads the version
    // stored by the previous run, then stores the current one. shared() is this over the
    // standard store; tests make several to play several runs.
    VersionControl(UserDefaults& store, const QString& currentVersion);

    // The version stored under "app_current_version" now.
    std::optional<QString> appVersion() const { return m_appVersion.get(); }
    // True on the first run ever and on the first run after the version text changed.
    bool isNewVersion() const { return m_isNewVersion; }
    // The version of the previous run; absent on the first run ever.
    const std::optional<QString>& oldVersion() const { return m_oldVersion; }

    // Calls execution(old version, current version) at once when this is a new version's
    // run (on every call during that run); otherwise does nothing.
    void executeOnUpdated(const std::function<void(std::optional<QString>, QString)>& execution) const;

private:
    UserDefault<QString> m_appVersion;
    bool m_isNewVersion = false;
    std::optional<QString> m_oldVersion;
};

} // namespace am
