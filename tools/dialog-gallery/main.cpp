// Shows one dialog of the dialog framework on a plain window, so that it can be looked
// at (and screenshot) as the operator would see it.

#include "Parvel/Parvel.h"

#include "Ambrel/Localized.h"
#include "Ambrel/Progress.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using parvel::Dialog;

namespace {

// The names main() accepts, also printed in the usage line. show() compares against the same
// strings, so a new example needs an entry here and a branch there; with the entry alone, nothing
// would open.
const QStringList kNames{QStringLiteral("alert"),         QStringLiteral("input"),
                         QStringLiteral("input-sheet"),   QStringLiteral("input-popover"),
                         QStringLiteral("input-password"), QStringLiteral("confirm"),       QStringLiteral("select"),
                         QStringLiteral("multiprogress"), QStringLiteral("multiprogress-single"),
                         QStringLiteral("progressbar")};

// The jobs of the multi-progress examples, kept for the program's life.
std::vector<std::shared_ptr<am::Progress>> g_jobs;

// Each row has 100 units, so `done` reads as a percentage, and it is added to the total with 100
// as well. The total must therefore be created with 100 units per row: 400 for four rows, 100 for
// one.
std::shared_ptr<am::Progress> job(const std::shared_ptr<am::Progress>& total, qint64 done)
{
    auto row = am::Progress::create(100);
    total->addChild(row, 100);
    row->setCompletedUnitCount(done);
    g_jobs.push_back(row);
    return row;
}

void showMultiProgress(QWidget* window)
{
    auto total = am::Progress::create(400);
    g_jobs.push_back(total);
    // The rows start at 100, 65, 40 and 80 units. The third name holds markup and an ampersand,
    // which shows whether the dialog draws such a name literally.
    QList<parvel::MultyProgressDialogController::ProgressData> rows{
        {job(total, 100), QStringLiteral("intro_result_1_1.mp4 Hall-Left")},
        {job(total, 65), QStringLiteral("intro_result_1_2.mp4 Hall-Right")},
        {job(total, 40), QStringLiteral("intro_result_2_1.mp4 Stage <b>&</b> Door")},
        {job(total, 80), QStringLiteral("intro_result_2_2.mp4 Window")},
    };
    auto* dialog = new parvel::MultyProgressDialogController(rows, total, false);
    Dialog::present(dialog, Dialog::ShowStyle::sheet, window);
    // One upload failed (paused), one was retried after a failure (resumed).
    rows[2].first->pause();
    // The pauses come after present(), so the dialog is already up and has to follow the change of
    // state.
    rows[3].first->pause();
    rows[3].first->resume();
}

void showSingleProgress(QWidget* window)
{
    auto total = am::Progress::create(100);
    g_jobs.push_back(total);
    auto row = job(total, 0);
    auto* dialog = new parvel::MultyProgressDialogController(
        {{row, QStringLiteral("Cutting and transcoding")}}, total, false, 200);
    Dialog::present(dialog, Dialog::ShowStyle::sheet, window);
    // Moves the row by 7 units every 100 ms: 98 after 14 ticks, then 100 instead of 105 on the
    // 15th, about 1.5 seconds in. Later ticks set 100 again until the window, which owns the
    // timer, is destroyed.
    auto* timer = new QTimer(window);
    QObject::connect(timer, &QTimer::timeout, [row] {
        row->setCompletedUnitCount(std::min<qint64>(100, row->completedUnitCount() + 7));
    });
    timer->start(100);
}

void showProgressBars(QWidget* window)
{
    // With Qt::Dialog the panel is a window of its own, though still a child that is deleted with
    // the main window.
    auto* panel = new QWidget(window, Qt::Dialog);
    auto* layout = new QVBoxLayout(panel);
    struct Example {
        float progress;
        const char* text;
        bool hidePercent;
    };
    // The values sit at the edges: nothing done, half, just short of full with a name too long for
    // the bar, and 1.5, which is past the end. The last one hides the percentage.
    for (const Example& e :
         {Example{0.0f, "", false}, Example{0.5f, "clip.mp4", false},
          Example{0.999f, "a_very_long_file_name_that_does_not_fit_in_the_bar.mp4", false},
          Example{1.5f, "beyond the end", false}, Example{0.3f, "percentage hidden", true}}) {
        auto* bar = new parvel::KVProgressView(panel);
        bar->setFixedSize(360, 40);
        bar->setText(QString::fromUtf8(e.text));
        bar->setProgress(e.progress);
        bar->setHideProgressLabel(e.hidePercent);
        layout->addWidget(bar);
    }
    // With the main window at 40,40 the panel lands at 100,100.
    panel->move(window->geometry().topLeft() + QPoint(60, 60));
    panel->show();
}

// Opens the example with that name. The alert, input, confirm and select examples print the
// operator's answer on standard output, so the callback can be checked along with the looks.
void show(const QString& name, QWidget* window)
{
    // Makes a callback that prints its argument after a label. The inner lambda is generic, so one
    // helper serves callbacks with different value types, and it copies the label because the
    // answer comes after show() has returned.
    auto answer = [](const QString& what) {
        return [what](auto value) {
            QTextStream(stdout) << what << ": " << QVariant::fromValue(value).toString() << "\n";
        };
    };
    if (name == QLatin1String("alert")) {
        Dialog::showAlert(Dialog::AlertStyle::warning,
                          QStringLiteral("Delete every file on \"Hall <b>Left</b>\"?"),
                          QStringLiteral("The device stops playing while it deletes."), QIcon(),
                          {QStringLiteral("Delete"), QStringLiteral("Keep"), QStringLiteral("Later")}, window,
                          answer(QStringLiteral("alert")));
    } else if (name.startsWith(QLatin1String("input"))) {
        // The end of the name picks the style; "input" and "input-password" match neither ending
        // and open as a modal window.
        const Dialog::ShowStyle style = name.endsWith(QLatin1String("sheet")) ? Dialog::ShowStyle::sheet
                                        : name.endsWith(QLatin1String("popover"))
                                            ? Dialog::ShowStyle::popover
                                            : Dialog::ShowStyle::modalWindow;
        // "input-password": a device password, masked, with something typed.
        const bool password = name.endsWith(QLatin1String("password"));
        // Only the popover gets an anchor, the button made in main(). The callback's text is
        // optional, so "(none)" is printed when there is no text, while an empty entry prints as
        // empty.
        Dialog::showInput(
            QStringLiteral("Password of POV_K40_00A1"), std::nullopt, std::nullopt, style,
            name.endsWith(QLatin1String("popover")) ? window->findChild<QPushButton*>() : nullptr,
            [](std::optional<QString> text) {
                QTextStream(stdout) << "input: " << (text ? *text : QStringLiteral("(none)")) << "\n";
            },
            password ? Dialog::InputEcho::password : Dialog::InputEcho::normal);
        if (password) {
            // The dialog is looked up among the open windows, which relies on showInput()
            // returning while its dialog is still up.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* input = qobject_cast<parvel::InputDialogViewController*>(w))
                    input->valueText()->setText(QStringLiteral("12345678"));
            }
        }
    } else if (name == QLatin1String("confirm")) {
        Dialog::showConfirm(QStringLiteral("Clear the play list of all 9 devices?"), std::nullopt,
                            std::nullopt, nullptr, [] { QTextStream(stdout) << "confirmed\n"; });
    } else if (name == QLatin1String("select")) {
        // The button from main() must exist, as it is used without a check. rect() is in the
        // button's own coordinates, matching the anchor passed next to it.
        auto* anchor = window->findChild<QPushButton*>();
        Dialog::showSelectAsPopover(
            {QStringLiteral("Access point"), QStringLiteral("Local network"), QStringLiteral("R&D bench")},
            QSize(0, 0), anchor->rect(), anchor, Dialog::RectEdge::maxY, Dialog::PopoverBehavior::transient,
            nullptr, answer(QStringLiteral("select")));
    } else if (name == QLatin1String("multiprogress")) {
        showMultiProgress(window);
    } else if (name == QLatin1String("multiprogress-single")) {
        showSingleProgress(window);
    } else if (name == QLatin1String("progressbar")) {
        showProgressBars(window);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // QApplication has already taken out the options it handles itself, such as -platform; mid(1)
    // drops the program name.
    QStringList args = app.arguments().mid(1);
    QString language = QStringLiteral("en");
    // The option and its tag may stand before or after the name. "alert --lang de" leaves just
    // "alert", while "--lang" without a tag stays in the list and leads to the usage message.
    if (const qsizetype at = args.indexOf(QStringLiteral("--lang")); at >= 0 && at + 1 < args.size()) {
        language = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.size() != 1 || !kNames.contains(args.first())) {
        QTextStream(stderr) << "usage: dialog-gallery " << kNames.join(QLatin1Char('|')) << " [--lang TAG]\n";
        return 2;
    }
    // Done before any window is built, so that texts are looked up in the chosen language from the
    // start.
    am::installLanguageTables(language);

    // Declared after the application object and so destroyed before it, as Qt requires of widgets.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Dialog gallery"));
    window.setGeometry(40, 40, 720, 480);
    auto* layout = new QVBoxLayout(&window);
    // The only button in the window; show() finds it by type, so another QPushButton added before
    // it could become the anchor instead.
    auto* anchor = new QPushButton(QStringLiteral("Mode"), &window);
    anchor->setFixedWidth(160);
    layout->addWidget(new QLabel(QStringLiteral("Gallery: ") + args.first(), &window));
    layout->addWidget(anchor);
    layout->addStretch();
    window.show();

    const QString name = args.first();
    // The delay lets the window appear and settle first, since the examples are placed relative to
    // it. With the window as context, the call is dropped if the window is gone.
    QTimer::singleShot(300, &window, [name, &window] { show(name, &window); });
    return app.exec();
}
