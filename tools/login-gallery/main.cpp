// A window holding the cloud login screen made by SpecialBridge as the root of a
// navigation container, in the language given on the command line. Nothing here is a
// screen of the product.

#include "App/Language.h"
#include "App/MainWindowContent.h"
#include "App/NavigationController.h"
#include "App/SpecialBridge.h"
#include "Util/DialogWindowController.h"
#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"

#include <Ambrel/Environment.h>
#include <Ambrel/UserDefaults.h>

#include <QApplication>
#include <QMainWindow>
#include <QTextStream>

using namespace korvane;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    am::setApplicationIdentity({QStringLiteral("Korvane"), QStringLiteral("1.0.0"), QStringLiteral("1"),
                                QStringLiteral("com.korvane.LoginGallery"),
                                QStringLiteral("KorvaneLoginGallery")});
    QString asked = QStringLiteral("en");
    const QStringList arguments = app.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--cloud-server") && i + 1 < arguments.size())
            am::UserDefaults::standard().setValue(QStringLiteral("CloudServerURL_cn"), arguments.at(++i));
        else
            asked = arguments.at(i);
    }
    const QString code = Language::codeFromTag(asked);
    if (code.isEmpty()) {
        QTextStream(stderr) << "unknown language " << asked << "; one of "
                            << Language::allCodes().join(QLatin1Char(' ')) << "\n";
        return 2;
    }
    Language::setLanguage(code);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Korvane"));
    auto* navigation = new NSNavigationController(SpecialBridge::fetchLoginVCForUnion());
    window.setCentralWidget(navigation);
    // The application's dark content background, which the pushed screens expect.
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, globalDark());
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(900, 600);
    window.move(0, 0);
    setMainWindow(&window);
    window.show();
    return app.exec();
}
