/*
 * Compares the stored app version with the current one at construction; update callbacks run only
 * if it differs or was missing.
 */
#include "Ambrel/VersionControl.h"

#include "Ambrel/Environment.h"

namespace am {

VersionControl& VersionControl::shared()
{
    static VersionControl* instance = new VersionControl(UserDefaults::standard(), AppVersion());
    return *instance;
}

VersionControl::VersionControl(UserDefaults& store, const QString& currentVersion)
    : m_appVersion(QString::fromLatin1(appVersionKey), std::nullopt, store)
{
    // Read before set() below replaces it.
    m_oldVersion = m_appVersion.get();
    m_isNewVersion = !m_oldVersion || *m_oldVersion != currentVersion;
    m_appVersion.set(currentVersion);
}

void VersionControl::executeOnUpdated(
    const std::function<void(std::optional<QString>, QString)>& execution) const
{
    // The flag is not cleared here, so a later call runs its callback too.
    if (!m_isNewVersion || !execution)
        return;
    execution(m_oldVersion, appVersion().value_or(QString()));
}

} // namespace am
