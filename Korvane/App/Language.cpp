/*
 * Turns a stored or system language tag into one of the codes in kLanguages, installs that code's
 * translation tables and sets the layout direction. currentLanguageString reads without changing
 * anything, setLanguage shows without storing, and setLanguageWithType stores and then shows.
 * pickLanguage drives a switch: it consults the running-work checks, changes the language and only
 * then rebuilds the home screen, since the new screens look up their texts while they are built.
 * The checks and the confirmation are shared function-local statics with no lock, so callers must
 * stay on one thread.
 */
#include "App/Language.h"

#include "App/MainWindowContent.h"
#include "Util/Utils.h"

#include <Ambrel/Localized.h>
#include <Ambrel/Log.h>
#include <Ambrel/UserDefaults.h>

#include <QGuiApplication>
#include <QLocale>
#include <QPointer>

#include <array>
#include <vector>

namespace korvane {

namespace {

struct TypeCode {
    int type;
    const char* code;
};

// Type order; lanTypeFromString compares whole codes, so the order does not matter there.
constexpr std::array<TypeCode, 10> kLanguages{{
    {1, "en"},
    {2, "ar"},
    {3, "ja"},
    {4, "de"},
    {6, "ru"},
    {7, "es"},
    {8, "fr"},
    {9, "pt-PT"},
    {10, "zh-Hans"},
    {11, "zh-Hant"},
}};

am::UserDefault<QStringList> storedLanguages()
{
    // Without a default, an absent choice stays distinct from a stored one, and
    // currentLanguageString can fall back to the system.
    return am::UserDefault<QStringList>(Language::storageKey, std::nullopt);
}

// The language the interface takes from the system's preferred languages: every entry is
// tried in order, so "pt-Latn-PT" or a second preference can still match.
QString systemLanguageCode()
{
    const QStringList tags = QLocale::system().uiLanguages();
    // For example "it-IT", "pt-BR", "fr-CA" yields "fr": the first two map to an empty code and
    // are passed over.
    for (const QString& tag : tags) {
        const QString code = Language::codeFromTag(tag);
        if (!code.isEmpty())
            return code;
    }
    return QStringLiteral("en");
}

// A check may use its context freely: once that object is destroyed the pointer is null and
// isWorkRunning drops the entry uncalled.
struct RunningWork {
    QPointer<QObject> context;
    std::function<bool()> isRunning;
};

std::vector<RunningWork>& runningWork()
{
    static std::vector<RunningWork> checks;
    return checks;
}

LanguageSwitchConfirmation& confirmation()
{
    static LanguageSwitchConfirmation ask;
    return ask;
}

bool askToSwitchWhileBusy()
{
    if (confirmation())
        return confirmation()();
    // Starts as false, so a dialog that goes without an answer keeps the current language. The
    // action writes to this local by reference and so must not run after the dialog call has
    // returned.
    bool confirmed = false;
    Utils::shareInstance()->showDialogWithType(Utils::DialogType::confirmation,
                                               am::localized(QStringLiteral("kl_language_switch_busy")),
                                               Utils::ClickAction([&confirmed](bool ok) { confirmed = ok; }));
    return confirmed;
}

} // namespace

const QString Language::storageKey = QStringLiteral("AppleLanguages");

QString Language::lanStringFromType(int type)
{
    // Searched by value because the types have a gap at 5 and cannot serve as indexes.
    for (const TypeCode& entry : kLanguages) {
        if (entry.type == type)
            return QString::fromLatin1(entry.code);
    }
    return QStringLiteral("en");
}

int Language::lanTypeFromString(const QString& code)
{
    // A bare "pt" or "zh" matches no entry and gives 1; tags have to go through codeFromTag first.
    for (const TypeCode& entry : kLanguages) {
        if (code == QLatin1String(entry.code))
            return entry.type;
    }
    return 1;
}

QString Language::codeFromTag(const QString& tag)
{
    QStringList parts = QString(tag).replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'));
    // Splitting yields at least one part even for an empty tag, so takeFirst has something to
    // take; the empty language then matches nothing.
    const QString language = parts.takeFirst().toLower();
    QString script;
    QString region;
    // Parts are told apart by length, and a script counts only before the region: "pt-Latn-PT"
    // gives "latn" and "PT". Longer parts are ignored.
    for (const QString& part : parts) {
        if (part.size() == 4 && script.isEmpty() && region.isEmpty())
            script = part.toLower();
        else if ((part.size() == 2 || part.size() == 3) && region.isEmpty())
            region = part.toUpper();
    }

    // The script outranks the region, so "zh-Hans-HK" stays simplified.
    if (language == QLatin1String("zh")) {
        if (script == QLatin1String("hant"))
            return QStringLiteral("zh-Hant");
        if (script == QLatin1String("hans"))
            return QStringLiteral("zh-Hans");
        // Without a script the region decides: traditional characters in Taiwan, Hong Kong, Macao.
        if (region == QLatin1String("TW") || region == QLatin1String("HK") || region == QLatin1String("MO"))
            return QStringLiteral("zh-Hant");
        return QStringLiteral("zh-Hans");
    }
    // Only European Portuguese is spoken; Brazilian Portuguese falls through to English.
    if (language == QLatin1String("pt"))
        return region == QLatin1String("PT") ? QStringLiteral("pt-PT") : QString();
    // The region no longer matters here: "de-CH" gives "de".
    for (const TypeCode& entry : kLanguages) {
        if (language == QLatin1String(entry.code))
            return language;
    }
    return {};
}

QString Language::tableTagFromCode(const QString& code)
{
    return QString(code).replace(QLatin1Char('-'), QLatin1Char('_'));
}

QStringList Language::allCodes()
{
    QStringList codes;
    for (const TypeCode& entry : kLanguages)
        codes << QString::fromLatin1(entry.code);
    return codes;
}

QString Language::currentLanguageString()
{
    const std::optional<QStringList> stored = storedLanguages().get();
    // Only the first element counts. A stored language the program does not speak gives "en" and
    // does not fall back to the system's list.
    if (stored && !stored->isEmpty()) {
        const QString code = codeFromTag(stored->first());
        return code.isEmpty() ? QStringLiteral("en") : code;
    }
    return systemLanguageCode();
}

int Language::currentLanguage()
{
    return lanTypeFromString(currentLanguageString());
}

void Language::setLanguage(const QString& code)
{
    const QString shown = code.isEmpty() ? systemLanguageCode() : code;
    if (!am::installLanguageTables(tableTagFromCode(shown)))
        AM_LOG_WARNING(QStringLiteral("no language tables for %1; the keys show as themselves").arg(shown));
    // The direction is set even when the tables are missing. The comparison needs the exact code;
    // a tag such as "ar-EG" would be laid out left to right.
    QGuiApplication::setLayoutDirection(shown == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
}

void Language::setLanguageWithType(int type)
{
    const QString code = lanStringFromType(type);
    storedLanguages().set(QStringList{code});
    setLanguage(code);
}

void Language::installAtStart()
{
    // Nothing is stored here, so until the user picks a language each start follows the system
    // again.
    setLanguage(currentLanguageString());
}

const QList<LanguageEntry>& languagePickerList()
{
    static const QList<LanguageEntry> list{
        {QStringLiteral("简体中文"), 10},   {QStringLiteral("繁體中文"), 11}, {QStringLiteral("English"), 1},
        {QStringLiteral("日本語"), 3},      {QStringLiteral("Deutsch"), 4},   {QStringLiteral("русский"), 6},
        {QStringLiteral("Le français"), 8}, {QStringLiteral("Português"), 9}, {QStringLiteral("Espanol"), 7},
        {QStringLiteral("العربية"), 2},
    };
    return list;
}

LanguageSwitchResult pickLanguage(int position)
{
    const QList<LanguageEntry>& list = languagePickerList();
    if (position < 0 || position >= list.size())
        return LanguageSwitchResult::unchanged;
    // Picker order differs from type order: position 0 is type 10 and position 2 is type 1.
    const int type = list.at(position).type;
    if (type == Language::currentLanguage())
        return LanguageSwitchResult::unchanged;
    // A rebuild deletes every screen, and with them any upload, transcode or line-control
    // session they run: never without the user's word.
    if (isWorkRunning() && !askToSwitchWhileBusy())
        return LanguageSwitchResult::declined;
    Language::setLanguageWithType(type);
    rebuildHomeScreen();
    return LanguageSwitchResult::switched;
}

void addRunningWorkCheck(QObject* context, std::function<bool()> isRunning)
{
    if (!context || !isRunning)
        return;
    runningWork().push_back({context, std::move(isRunning)});
}

bool isWorkRunning()
{
    auto& checks = runningWork();
    // Dead entries go first, because a check may reach into its context. A check must not register
    // another one, as growing the vector would invalidate the loop below.
    std::erase_if(checks, [](const RunningWork& work) { return work.context.isNull(); });
    for (const RunningWork& work : checks) {
        if (work.isRunning())
            return true;
    }
    return false;
}

void setLanguageSwitchConfirmation(LanguageSwitchConfirmation ask)
{
    // An empty function brings the default dialog back.
    confirmation() = std::move(ask);
}

} // namespace korvane
