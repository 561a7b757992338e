// The shared controls side by side, in their sizes and colours, with the combo box's
// list open. Not part of the product: captions are plain developer text.
//   widget-gallery [language]      e.g. widget-gallery de

#include "Extension/Third/ConstraintArrayDSL.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/CoverBox.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/LinearSliderCell.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/ViewLayer.h"
#include "Widget/ComboBoxDrag.h"
#include "Widget/ComboBoxView.h"
#include "Widget/Dialog/Controller/ComboBoxDialogController.h"
#include "Widget/KVDashboard.h"
#include "Widget/PlayControlView.h"
#include "Widget/TableCell/MouseTrackingCell.h"
#include "Widget/TableCell/PlayListHeaderView.h"
#include "Widget/TimerView.h"
#include "Widget/WaterfallLayout.h"

#include <Ambrel/Localized.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace korvane;

namespace {

// Supplies the combo box with its rows. The box gets a pointer to an instance local to main(),
// which stays alive for as long as the event loop runs.
struct Devices : ComboboxDelegate {
    std::optional<QStringList> contentForCombleBox(ComboBoxView*) override
    {
        // The tags in the last entry tell plain text from rich text on sight: a rich text row
        // would swallow them and draw the words bold.
        return QStringList{QStringLiteral("KV_POV65_0001"), QStringLiteral("KV_POV65_0002"),
                           QStringLiteral("KV_Fan50_1A2B"), QStringLiteral("<b>not bold</b>")};
    }
};

// Coloured tiles placed by a waterfall layout of item width 60.
class WaterfallDemo : public QWidget, public CollectionView, public WaterfallLayoutDelegate {
public:
    // The widget is both the collection view that the layout measures and the delegate that it
    // asks for item sizes. The layout is a member, so it is already constructed when this body
    // sets it up.
    explicit WaterfallDemo(QWidget* parent) : QWidget(parent)
    {
        // Four columns of 60 and three gaps of 10 fill the width exactly: 240 + 30 = 270.
        setFixedSize(270, 200);
        m_layout.setCollectionView(this);
        m_layout.setMinimumColumnSpacing(10);
        m_layout.setMinimumInteritemSpacing(10);
    }
    QRectF bounds() const override { return rect(); }
    int numberOfSections() const override { return 1; }
    int numberOfItemsInSection(int) const override { return 9; }
    // In a const method "this" is const, but the interface wants a mutable delegate, hence the
    // cast.
    CollectionViewDelegate* delegate() const override { return const_cast<WaterfallDemo*>(this); }
    QSizeF itemSize(CollectionView*, WaterfallLayout*, const IndexPath& at) override
    {
        // The modulo keeps the index inside the table if the item count is raised: item 9 would
        // get height 40 again.
        static const qreal heights[] = {40, 70, 55, 30, 80, 45, 60, 35, 50};
        return QSizeF(60, heights[at.item % 9]);
    }

protected:
    // Qt delivers a pending resize event before a widget is first shown, so the first set of tiles
    // is also made here.
    void resizeEvent(QResizeEvent*) override { rebuild(); }

private:
    void rebuild()
    {
        // Old tiles go first, or each resize would stack a new set on top. Only direct children
        // are listed, because deleting a parent also deletes its children and a nested widget
        // would otherwise be deleted twice.
        qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        // The frames read in the loop below come from this pass, so it has to run first.
        m_layout.prepareLayout();
        int i = 0;
        for (const auto& attributes : m_layout.allItemAttributes()) {
            auto* tile = new QWidget(this);
            tile->setGeometry(attributes->frame.toRect());
            // Steps the hue by 37 per tile: tile 0 has 0, tile 8 has 296. The modulo keeps longer
            // runs within the valid 0 to 359.
            setBgColor(tile, QColor::fromHsv((i++ * 37) % 360, 120, 200));
            setCRadius(tile, 4);
            // Children added to a widget that is already visible stay hidden until shown
            // explicitly.
            tile->show();
        }
    }
    WaterfallLayout m_layout{60};
};

QLabel* caption(const QString& text)
{
    QFont font;
    font.setPixelSize(11);
    QLabel* label = makeLabel(text, QColor(150, 155, 175), font);
    return label;
}

} // namespace

// Builds a grid of captioned controls in three bands, each taking two grid rows: captions above,
// widgets below. Whatever needs a visible window, such as the open list, is left to a timer that
// fires once the event loop runs.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // QApplication has already removed Qt's own options from argc and argv, so argv[1] is the
    // language. The tables are installed before the first control is built.
    am::installLanguageTables(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("en"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Korvane widget gallery"));
    setBgColor(&window, globalDark());
    auto* grid = new QGridLayout(&window);
    grid->setContentsMargins(24, 20, 24, 20);
    grid->setHorizontalSpacing(32);
    grid->setVerticalSpacing(6);

    int row = 0;
    // Captures row by reference, so each "row += 2" moves the later calls to the next band:
    // captions in rows 0, 2 and 4, widgets in 1, 3 and 5. The alignment keeps a widget from being
    // stretched over its cell.
    auto add = [&](int column, const QString& title, QWidget* widget,
                   Qt::Alignment alignment = Qt::AlignLeft) {
        grid->addWidget(caption(title), row, column);
        grid->addWidget(widget, row + 1, column, alignment | Qt::AlignTop);
    };

    // Row 1: combo box (list open), time entry, buttons.
    Devices devices;
    auto* box = new ComboBoxView;
    box->setFixedSize(200, 30);
    box->setDelegate(&devices);
    box->setStringOfIndex(0);
    add(0, QStringLiteral("ComboBoxView 200x30 (list open, 200x200)"), box);

    auto* timer = new TimerView;
    timer->setFixedSize(167, 30);
    timer->setTimerWithString(QStringLiteral("07:45:09"));
    add(1, QStringLiteral("TimerView 07:45:09"), timer);

    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    auto* enabled = new KVButton(QStringLiteral("KVButton"));
    auto* disabled = new KVButton(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    for (KVButton* b : {enabled, disabled}) {
        b->setFixedSize(100, 30);
        buttonRow->addWidget(b);
    }
    add(2, QStringLiteral("KVButton enabled / disabled"), buttons);
    row += 2;

    // Row 2: the list hangs under the combo box; the gauge and the small controls.
    KVDashboardConfig config;
    config.pointerColor = globalThemeColor();
    auto* gauge = new KVDashboard(QRectF(0, 0, 240, 240), config);
    gauge->setFixedSize(240, 240);
    // The caption's 45 becomes true only when the timer at the end of main() sets the value.
    add(1, QStringLiteral("KVDashboard 240x240, value 45"), gauge);

    auto* column = new QWidget;
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    auto* slider = new LinearSliderCell;
    slider->setRange(0, 10);
    slider->setValue(5);
    // Ten unit steps need eleven marks, one per whole value; 5 falls on the sixth, in the middle.
    slider->setNumberOfTickMarks(11);
    slider->setFixedSize(200, 28);
    stack->addWidget(slider);
    stack->addWidget(caption(QStringLiteral("CoverBox over a row / makeLabel")));
    auto* rowView = new MouseTrackingCell;
    rowView->setFixedSize(260, 40);
    setBgColor(rowView, QColor(48, 51, 68));
    QFont nameFont;
    nameFont.setPixelSize(13);
    QLabel* name = makeLabel(QStringLiteral("<i>video_01.mp4</i>"), QColor(0x74, 0xA7, 0x81), nameFont);
    // This row has no layout, so the label is parented and placed by hand.
    name->setParent(rowView);
    name->setGeometry(12, 0, 200, 40);
    // Created after the label, so it lies above it in Qt's stacking order. Its geometry is copied
    // once from the row, which therefore needs its fixed size of 260x40 beforehand.
    auto* cover = new CoverBox(rowView);
    cover->setGeometry(rowView->rect());
    stack->addWidget(rowView);
    stack->addWidget(caption(QStringLiteral("Sudoku: 5 views, 3 columns, gaps 6")));
    auto* sudoku = new QWidget;
    sudoku->setFixedSize(200, 70);
    QList<QWidget*> cells;
    for (int i = 0; i < 5; ++i) {
        auto* cell = new QWidget(sudoku);
        setBgColor(cell, QColor::fromHsv(200 + i * 12, 140, 210));
        cells.append(cell);
    }
    // Five cells in three columns make rows of three and two. Gaps of 6 leave 188 of the 200 width
    // for the columns and 64 of the 70 height for the rows.
    snp(cells).distributeSudokuViews(FixedLineSpacing{6}, FixedInteritemSpacing{6}, 3);
    stack->addWidget(sudoku);
    add(2, QStringLiteral("LinearSliderCell 0..10 at 5, 11 ticks"), column);
    // Column 0 has no widget in this band, and the 250 leaves room there for the 200 high list as
    // well as for the gauge of 240.
    grid->setRowMinimumHeight(row + 1, 250);
    row += 2;

    // Row 3: the dialog, the play-list header and play bar, the waterfall.
    auto* dialog = new ComboBoxDialogController({QStringLiteral("Device 1"), QStringLiteral("Device 2")}, {});
    dialog->setFixedSize(300, 130);
    add(0, QStringLiteral("ComboBoxDialogController 300x130"), dialog);

    auto* lists = new QWidget;
    auto* listStack = new QVBoxLayout(lists);
    listStack->setContentsMargins(0, 0, 0, 0);
    listStack->setSpacing(8);
    auto* header = new PlayListHeaderView;
    header->setFixedSize(440, 32);
    listStack->addWidget(header);
    listStack->addWidget(caption(QStringLiteral("PlayControlView 300x44 (play hovered)")));
    auto* bar = new PlayControlView;
    bar->setFixedSize(300, 44);
    setBgColor(bar, QColor(48, 51, 68));
    // Picks out the play button from code, so the hovered look needs no real pointer.
    bar->setFocusView(bar->playBtn());
    listStack->addWidget(bar);
    add(1, QStringLiteral("PlayListHeaderView 440x32"), lists);

    auto* waterfall = new WaterfallDemo(nullptr);
    add(2, QStringLiteral("WaterfallLayout, item width 60"), waterfall);
    // Row 6 and column 3 hold no widgets and take up the spare space, which keeps the controls
    // packed at the top left when the window grows.
    grid->setRowStretch(row + 2, 1);
    grid->setColumnStretch(3, 1);

    window.resize(1180, 720);
    window.move(0, 0);
    window.show();

    // Passing box as context cancels the call if the box is destroyed first. The list is opened
    // before its table is fetched through dragWC().
    QTimer::singleShot(600, box, [box, gauge] {
        box->showDragWindow();
        // Show the second row as the pointer would leave it.
        QListWidget* list = box->dragWC()->dragVC()->infoTable();
        // Index 1 is the second row. If its widget is missing or of another type, the cast gives
        // null and the hover step is skipped.
        if (auto* cell = qobject_cast<dragViewTableCell*>(list->itemWidget(list->item(1))))
            cell->mouseEntered(QPointF(10, 10));
        gauge->setValue(45);
    });
    return app.exec();
}
