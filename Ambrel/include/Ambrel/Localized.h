#pragma once
// Every user-visible text is a "kl_" key looked up here. The tables are id-based Qt
// translations (".ts" compiled with lrelease -idbased) embedded under ":/i18n/" by
// every deliverable that brings texts; a key with no entry is shown as itself.

#include <QString>
#include <QStringList>

namespace am {

// The text of a key in the installed language; the key itself when no table has it.
// Call on the GUI thread: tables may be swapped there at any time.
QString localized(const QString& key);

// Forwarder kept under the name the screens use; table and value are accepted and
// ignored (every key lives in the one default table).
QString NSLocalizedString(const QString& key, const QString& tableName = {}, const QString& value = {});

// The language tags with tables present in the resources (file suffixes such as "en",
// "pt_PT", "zh_Hans"), sorted.
QStringList availableLanguageTables();

// Replaces the installed tables by those of the given language tag (file suffix form,
// e.g. "de" or "zh_Hant"), together with Qt's own texts for that language. Returns
// false when no table of the application exists for it (the keys then show as
// themselves). GUI thread only.
bool installLanguageTables(const QString& tag);

// The tag whose tables are installed now ("" before the first install).
QString installedLanguageTag();

} // namespace am
