/*
 * Creates the widgets the list screens share and moves between pages through the navigation
 * controller found from a widget. Texts are attached as translation keys, and the title is a keyed
 * label with its font changed. The button, top bar, column header and table are created without a
 * parent, so the caller has to put them into a layout or widget that takes ownership.
 */
#include "Modules/Playlist/ListScreenParts.h"

#include "App/NavigationController.h"
#include "Modules/Playlist/VideoListViewController.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/MakeLabel.h"

#include <Ambrel/LocalizedKey.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

namespace korvane {

QPalette paintListScreenDark(QWidget* screen, bool withBase)
{
    return paintScreenDark(screen, withBase);
}

QLabel* makeListScreenTitle(const QString& key)
{
    QLabel* label = keyedLabel(key);
    // Starting from the label's own font keeps its family and other attributes; only size and
    // weight change.
    QFont title = label->font();
    title.setPointSizeF(15);
    title.setBold(true);
    label->setFont(title);
    return label;
}

QPushButton* keyedButton(const QString& key, const QString& name)
{
    auto* button = new KVButton;
    button->setObjectName(name);
    am::setInternationalKey(button, key);
    button->setMinimumHeight(28);
    return button;
}

QLabel* keyedLabel(const QString& key)
{
    QLabel* label = makeLabel(QString(), globalTextColor());
    am::setInternationalKey(label, key);
    return label;
}

QHBoxLayout* makeListTopBar()
{
    auto* top = new QHBoxLayout;
    top->setContentsMargins(16, 12, 16, 8);
    top->setSpacing(10);
    return top;
}

QWidget* makeListColumnHeader(QHBoxLayout** row)
{
    auto* header = new QWidget;
    // A plain child widget does not fill its background by default, so without this the Window
    // colour set below would not show.
    header->setAutoFillBackground(true);
    QPalette hp = header->palette();
    hp.setColor(QPalette::Window, QColor(52, 58, 77));
    header->setPalette(hp);
    header->setFixedHeight(32);
    // The layout belongs to the header from here on; the caller only fills it through row, which
    // must not be null.
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 0, 12, 0);
    *row = headerRow;
    return header;
}

QListWidget* makeListTable(const QPalette& palette)
{
    auto* table = new QListWidget;
    table->setObjectName(QStringLiteral("listTable"));
    table->setFrameShape(QFrame::NoFrame);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setPalette(palette);
    return table;
}

void pushVideoList(QWidget* from, std::shared_ptr<NetworkingDevice> device, bool selecting)
{
    // Without a navigation controller no screen is created, and the device pointer passed in is
    // simply released.
    NSNavigationController* navi = navigationController(from);
    if (!navi)
        return;
    auto* videos = new VideoListViewController;
    // The order matters to configWithData: when it runs, the screen already has its device and has
    // been pushed.
    videos->setDevice(std::move(device));
    navi->pushViewController(videos, true);
    videos->configWithData(selecting);
}

void popListScreen(QWidget* screen)
{
    if (NSNavigationController* navi = navigationController(screen))
        navi->popViewControllerAnimated(true);
}

} // namespace korvane
