// A window with a sample of the shell's keyed texts in the language given on the command
// line, laid out right to left for Arabic; with "dialog" also the legacy input dialog over
// it, with "connect" the connect screen's messages that name a device. Nothing here is a
// screen of the product.

#include "GalleryStart.h"

#include "App/MainWindowContent.h"
#include "Util/DialogWindowController.h"
#include "Util/LegacyDialogStyle.h"
#include "Util/Utils.h"

#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace korvane;

namespace {

// Builds a window of sample texts from small helper functions, each returning one block that main
// puts into a grid beside the menu column. Most texts are attached to their widget by key, while
// the dialog samples get strings that have already been translated. The language is the first
// argument and has to be set before any widget is made. The second argument picks a variant:
// "connect" replaces the three dialog samples, and "dialog" opens a real dialog over the finished
// window.
QLabel* keyedLabel(const QString& key, int pixelSize, QColor color, bool wrap = false)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    am::setInternationalKey(label, key);
    return label;
}

// Turns on background filling, without which a plain child widget would not paint its Window
// colour. The palette is copied and changed in one role, so a label made by keyedLabel() keeps its
// text colour. The widget is returned so that the call can wrap its creation.
QWidget* filled(QWidget* widget, QColor color)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    return widget;
}

// The home menu column: the six row titles, 40 pixels a row.
QWidget* menuColumn()
{
    auto* column = filled(new QWidget, QColor(48, 51, 68));
    column->setFixedWidth(186);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 24, 0, 0);
    layout->setSpacing(0);
    const QStringList keys{"kl_connect_device", "kl_playlist",     "kl_param_conf",
                           "kl_video_store",    "kl_line_control", "kl_union"};
    // Six rows of 40 pixels under a top margin of 24 take 264 pixels. The stretch after the loop
    // takes up the rest, so the rows stay together at the top.
    for (int row = 0; row < keys.size(); ++row) {
        QLabel* title = keyedLabel(keys.at(row), 14, Qt::white);
        title->setFixedHeight(40);
        title->setContentsMargins(20, 0, 12, 0);
        // The first row gets the colour of the window's central widget, which sets it apart from
        // the rest of the column as the chosen row.
        if (row == 0)
            filled(title, QColor(43, 45, 60));
        layout->addWidget(title);
    }
    layout->addStretch();
    return column;
}

// A grid of two columns: the heading and the button row span both, and between them each
// connection mode has its title above its explanation. The explanations wrap, so a long
// translation makes the row taller instead of the window wider.
QWidget* modeSelect()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(keyedLabel(QStringLiteral("kl_conn_tip"), 18, Qt::white), 0, 0, 1, 2);
    grid->addWidget(keyedLabel(QStringLiteral("kl_device_is_ap"), 15, QColor(0x00, 0x81, 0xFD)), 1, 0);
    grid->addWidget(keyedLabel(QStringLiteral("kl_device_is_sta"), 15, QColor(0x00, 0x81, 0xFD)), 1, 1);
    grid->addWidget(keyedLabel(QStringLiteral("kl_device_is_ap_tip"), 12, QColor(200, 203, 214), true), 2, 0);
    grid->addWidget(keyedLabel(QStringLiteral("kl_device_is_sta_des"), 12, QColor(200, 203, 214), true), 2,
                    1);
    // Created without a parent; addLayout() below hands it to the grid, and its buttons then
    // become children of box.
    auto* buttons = new QHBoxLayout;
    for (const char* key :
         {"kl_help", "kl_forget_wifi", "kl_search", "kl_back", "kl_connect_device", "kl_err_check"}) {
        auto* button = new QPushButton;
        am::setInternationalKey(button, QLatin1String(key));
        buttons->addWidget(button);
    }
    // Pushes the buttons together at the leading edge, so each keeps its natural width and
    // differences between translations can be seen.
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 2);
    return box;
}

// The title stays on one line and the texts under it wrap, as they are full sentences in a narrow
// half of the window.
QWidget* helpTexts()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(keyedLabel(QStringLiteral("kl_help_title"), 15, Qt::white));
    for (const char* key : {"kl_help_ap_btn", "kl_help_ap_light", "kl_help_pair_light", "kl_help_pair_btn",
                            "kl_sta_device_list", "kl_no_wifi", "kl_power_by"})
        layout->addWidget(keyedLabel(QLatin1String(key), 12, QColor(200, 203, 214), true));
    return box;
}

QWidget* listHeader()
{
    auto* header = filled(new QWidget, QColor(55, 58, 76));
    auto* layout = new QHBoxLayout(header);
    for (const char* key : {"kl_file_name", "kl_file_size", "kl_times", "kl_operation"})
        layout->addWidget(keyedLabel(QLatin1String(key), 13, Qt::white));
    return header;
}

// A legacy dialog page inside a frame of the dialog window's size and colour.
QWidget* dialogSample(LegacyDialogPage* page)
{
    // The fixed size is the real dialog window's, so a translation too long for the dialog is too
    // long here as well. Adding the page to the layout makes the frame its parent, which then
    // deletes it.
    auto* frame = filled(new QWidget, legacyDialogBackground());
    frame->setFixedSize(DialogWindowController::kSize);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    return frame;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    gallery::setIdentity(QStringLiteral("ShellGallery"));
    // Without arguments the window is in English. The variant is read from the second argument, so
    // the language cannot be left out when one is wanted.
    const QString asked = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("en");
    // An unusable language ends the program with code 2 before any window is made.
    if (!gallery::setLanguage(asked))
        return 2;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Korvane"));
    auto* central = filled(new QWidget, QColor(43, 45, 60));
    window.setCentralWidget(central);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menuColumn());

    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(18);
    // Spans three columns because the row of dialog samples below has three, one in each column.
    grid->addWidget(modeSelect(), 0, 0, 1, 3);
    grid->addWidget(listHeader(), 1, 0, 1, 3);

    // With "connect": the connect screen's messages that name a device, in place of the
    // dialog samples.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("connect")) {
        const QString device = QStringLiteral("Korvane_k1002_SIM0002");
        // The first two texts contain a place for a device name, filled in by arg(). They use
        // different names, SIM0002 and SIM0003, so the two messages can be told apart. The third
        // names no device.
        const QString texts[] = {am::localized(QStringLiteral("kl_chosen_device_not_found")).arg(device),
                                 am::localized(QStringLiteral("kl_named_device_answers"))
                                     .arg(QStringLiteral("Korvane_k1002_SIM0003")),
                                 am::localized(QStringLiteral("kl_no_device_connected"))};
        for (int i = 0; i < 3; ++i) {
            auto* page = new DialogInfoViewController;
            page->setInfoString(texts[i]);
            grid->addWidget(dialogSample(page), 2, i);
        }
    } else {
        auto* info = new DialogInfoViewController;
        info->setInfoString(am::localized(QStringLiteral("kl_conn_fail_tip")));
        auto* input = new DialogInputViewController;
        // Asked again after the device refused the remembered password.
        input->setInfoString(am::localized(QStringLiteral("kl_password_refused")) + QLatin1Char('\n') +
                             am::localized(QStringLiteral("kl_psd")));
        input->inputField()->setText(QStringLiteral("password"));
        auto* ensure = new DialogEnsureViewController;
        ensure->setInfoString(am::localized(QStringLiteral("kl_confirm_operate")));
        grid->addWidget(dialogSample(info), 2, 0);
        grid->addWidget(dialogSample(input), 2, 1);
        grid->addWidget(dialogSample(ensure), 2, 2);
    }
    auto* hints = new QWidget;
    auto* hintsLayout = new QHBoxLayout(hints);
    hintsLayout->setContentsMargins(0, 0, 0, 0);
    // Both halves have a stretch of 1, so the help texts and the messages share the width equally,
    // whatever the length of their texts.
    hintsLayout->addWidget(helpTexts(), 1);
    auto* messages = new QWidget;
    auto* messagesLayout = new QVBoxLayout(messages);
    messagesLayout->setContentsMargins(0, 0, 0, 0);
    for (const char* key :
         {"kl_forget_password_hint", "kl_not_selected_device", "kl_psd_wrong", "kl_select_port",
          "kl_connect_failed", "kl_operation_failed", "kl_language_switch_busy", "deviceType_50"})
        messagesLayout->addWidget(keyedLabel(QLatin1String(key), 12, QColor(200, 203, 214), true));
    hintsLayout->addWidget(messages, 1);
    grid->addWidget(hints, 3, 0, 1, 3);
    // Row 4 is empty and takes all the spare height, so the rows above are not pulled apart in a
    // tall window.
    grid->setRowStretch(4, 1);
    // The menu is fixed at 186 pixels and only the content stretches: at a width of 1480 it gets
    // 1294.
    layout->addWidget(content, 1);

    window.resize(1480, 780);
    window.move(0, 0);
    window.show();
    // With "dialog": the real legacy input dialog, opened over this window as the main one.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("dialog")) {
        // The main window has to be known before the dialog is asked for. The pointer to a local
        // object stays valid because window lives until app.exec() has returned.
        setMainWindow(&window);
        // Runs from the event loop half a second later, when the window behind the dialog is
        // already showing.
        QTimer::singleShot(500, [] {
            Utils::shareInstance()->showDialogWithType(Utils::textInput,
                                                       am::localized(QStringLiteral("kl_psd")));
        });
    }
    return app.exec();
}
