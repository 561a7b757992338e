#pragma once
// The start every control gallery shares: the program's identity, and the interface
// language from a tag given on the command line.

#include "App/Language.h"
#include "App/MainWindowContent.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KeyboardFocus.h"

#include <Ambrel/Environment.h>

#include <QLatin1Char>
#include <QMainWindow>
#include <QString>
#include <QTextStream>

namespace gallery {

// Names the gallery "Korvane<name>" (identifier "com.korvane.<name>") so that its settings
// stay apart from the product's and from the other galleries'.
inline void setIdentity(const QString& name)
{
    am::setApplicationIdentity({QStringLiteral("Korvane"), QStringLiteral("1.0.0"), QStringLiteral("1"),
                                QStringLiteral("com.korvane.") + name, QStringLiteral("Korvane") + name});
}

// Switches to the language tagged asked; an unknown tag is reported on standard error with
// the codes there are, and false returned.
inline bool setLanguage(const QString& asked)
{
    const QString code = korvane::Language::codeFromTag(asked);
    if (code.isEmpty()) {
        QTextStream(stderr) << "unknown language " << asked << "; one of "
                            << korvane::Language::allCodes().join(QLatin1Char(' ')) << "\n";
        return false;
    }
    korvane::Language::setLanguage(code);
    return true;
}

// Shows content in window at the top left, on the application's dark content background
// (which the screens expect), as the application's main window.
inline void showInMainWindow(QMainWindow& window, QWidget* content, const QSize& size)
{
    window.setWindowTitle(QStringLiteral("Korvane"));
    window.setCentralWidget(content);
    korvane::paintScreenDark(&window);
    window.resize(size);
    window.move(0, 0);
    korvane::setMainWindow(&window);
    korvane::installKeyboardFocus();
    window.show();
}

} // namespace gallery
