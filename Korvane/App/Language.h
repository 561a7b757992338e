#pragma once
// The interface language: the ten languages the program speaks, the stored choice
// ("AppleLanguages" in the settings store, a list whose first element is the code), the
// start-up choice from the system's languages, and the switch while the program runs.
//
// After a switch every text looked up from then on is in the new language; the switch
// replaces the main window's home screen, so every screen is built anew. Windows that
// are open (dialogs, the union window) keep the texts they were made with.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace korvane {

class Language {
public:
    // Language types and their codes: 1 "en", 2 "ar", 3 "ja", 4 "de", 6 "ru", 7 "es",
    // 8 "fr", 9 "pt-PT", 10 "zh-Hans", 11 "zh-Hant"; any other type means "en".
    static QString lanStringFromType(int type);
    // The type of a whole code ("xx" and anything unknown give 1).
    static int lanTypeFromString(const QString& code);

    // The code of the language the interface shows: the stored choice when there is one,
    // otherwise the first of the system's languages that the program speaks, otherwise "en".
    static QString currentLanguageString();
    static int currentLanguage();

    // Shows the texts of a code from now on (and lays the interface out right to left for
    // Arabic). An empty code goes back to the language chosen from the system's languages.
    static void setLanguage(const QString& code);
    // Stores the type's code under "AppleLanguages" and shows its texts.
    static void setLanguageWithType(int type);

    // Called once at start, before any window opens: shows the current language.
    static void installAtStart();

    // The code of a language tag as the system or the settings store may write it
    // ("pt-Latn-PT", "zh_CN", "zh-Hant-TW", "de-CH"): the code the program speaks, or ""
    // when it speaks no such language.
    static QString codeFromTag(const QString& tag);
    // The suffix of the translation tables of a code ("pt-PT" -> "pt_PT").
    static QString tableTagFromCode(const QString& code);
    // The codes of the ten languages, in type order.
    static QStringList allCodes();

    // The settings key of the stored choice.
    static const QString storageKey;
};

// One row of the language picker: the native name shown and the language type.
struct LanguageEntry {
    QString name;
    int type;
};

// The picker's ten rows in picker order (fixed native names, never translated).
const QList<LanguageEntry>& languagePickerList();

enum class LanguageSwitchResult {
    switched,  // stored, shown, home screen rebuilt
    unchanged, // position out of range, or already the current language
    declined,  // work is running and the user kept the current language
};

// The picker's action for position i: switches to that row's language and rebuilds the
// main window's home screen (whichever window is active). While some work is running
// (see addRunningWorkCheck) the user is asked first.
LanguageSwitchResult pickLanguage(int position);

// A screen with work that a rebuild would throw away (an upload, a transcode, a line-
// control session, line-control changes not yet saved) registers a check here; the check
// is dropped with its context object.
void addRunningWorkCheck(QObject* context, std::function<bool()> isRunning);
bool isWorkRunning();

// Asks the user whether to switch although work is running; true means switch. The
// default asks with the legacy confirmation dialog; tests put their own answer here.
using LanguageSwitchConfirmation = std::function<bool()>;
void setLanguageSwitchConfirmation(LanguageSwitchConfirmation confirmation);

} // namespace korvane
