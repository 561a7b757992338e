/*
 * Looks up texts by key and swaps the Qt translators that supply them. installLanguageTables()
 * first takes out the translators of the previous call, then installs the resource tables of one
 * tag and Qt's own table; localized() afterwards asks Qt for the text. The state that owns the
 * translators is shared by the whole process and has no lock.
 */
#include "Ambrel/Localized.h"

#include "Ambrel/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QThread>
#include <QTranslator>

#include <memory>
#include <vector>

namespace am {

namespace {

// Qt does not take ownership of an installed translator, so it has to live here for as long as it
// is in use.
struct Installed {
    QString tag;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

Installed& installed()
{
    static Installed state;
    return state;
}

void warnOffGuiThread(const QString& key)
{
    auto* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        AM_LOG_WARNING(QStringLiteral("text of %1 looked up off the GUI thread").arg(key));
}

} // namespace

QString localized(const QString& key)
{
    if (key.isEmpty())
        return key;
    warnOffGuiThread(key);
    const QByteArray id = key.toUtf8();
    // Qt returns the id itself when no table has it, so a missing text shows up as its key.
    return qtTrId(id.constData());
}

QString NSLocalizedString(const QString& key, const QString&, const QString&)
{
    return localized(key);
}

QStringList availableLanguageTables()
{
    QStringList tags;
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
        QString base = file.chopped(3);
        // The first underscore ends the table name: "a_zh_Hans.qm" gives the tag "zh_Hans".
        // Several tables may share a tag, hence the duplicate check below.
        const int sep = base.indexOf(QLatin1Char('_'));
        if (sep < 0)
            continue;
        const QString tag = base.mid(sep + 1);
        if (!tags.contains(tag))
            tags << tag;
    }
    tags.sort();
    return tags;
}

bool installLanguageTables(const QString& tag)
{
    Installed& state = installed();
    for (auto& t : state.translators)
        QCoreApplication::removeTranslator(t.get());
    state.translators.clear();
    // Kept even when no table is found for it, so installedLanguageTag() reports the tag that was
    // asked for.
    state.tag = tag;

    bool found = false;
    const QDir dir(QStringLiteral(":/i18n"));
    const QStringList files = dir.entryList({QStringLiteral("*_") + tag + QStringLiteral(".qm")}, QDir::Files);
    for (const QString& file : files) {
        // "a_pt_PT.qm" must not be taken for tag "PT": the suffix is everything after the
        // first underscore.
        if (file.chopped(3).mid(file.indexOf(QLatin1Char('_')) + 1) != tag)
            continue;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(dir.filePath(file))) {
            QCoreApplication::installTranslator(translator.get());
            state.translators.push_back(std::move(translator));
            found = true;
        } else {
            AM_LOG_WARNING(QStringLiteral("could not load the language table %1").arg(file));
        }
    }

    // Qt's own texts (file dialogs, message boxes) in the same language.
    QString qtTag = tag;
    qtTag.replace(QStringLiteral("zh_Hans"), QStringLiteral("zh_CN"));
    qtTag.replace(QStringLiteral("zh_Hant"), QStringLiteral("zh_TW"));
    auto qtTranslator = std::make_unique<QTranslator>();
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Tries the full tag, then the language alone: "de_AT" falls back to "qtbase_de". The outcome
    // does not count towards the return value.
    if (qtTranslator->load(QStringLiteral("qtbase_") + qtTag, qtDir)
        || qtTranslator->load(QStringLiteral("qtbase_") + qtTag.section(QLatin1Char('_'), 0, 0), qtDir)) {
        QCoreApplication::installTranslator(qtTranslator.get());
        state.translators.push_back(std::move(qtTranslator));
    }
    return found;
}

QString installedLanguageTag()
{
    return installed().tag;
}

} // namespace am
