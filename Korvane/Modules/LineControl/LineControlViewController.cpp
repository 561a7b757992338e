/*
 * Builds the line-control screen, passes the operator's actions to m_viewModel and shows what the
 * view model signals back. m_playlist is a copy that showPlaylist() replaces; row edits go through
 * editRow() to the view model instead of changing it. Playing is a loop: the view model names a
 * row, showPlayingItem() previews it, and previewEnded() answers with playDidEnd() unless every
 * candidate row has failed. m_selectedIndex is the highlight and m_previewRow the previewed row; a
 * single click can part them. Held edits are keyed by row number, so actions that reorder or
 * replace rows call dropEdits() first.
 */
#include "Modules/LineControl/LineControlViewController.h"

#include "App/ApplicationHelpers.h"
#include "App/Language.h"
#include "Modules/LineControl/LineControlPalyItemCell.h"
#include "Modules/LineControl/LineControlPlaylistView.h"
#include "Modules/LineControl/SerialPortComboBox.h"
#include "Modules/LineControl/TimerSettingViewController.h"
#include "Util/Utils+Extension.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/MakeLabel.h"

#include <Ambrel/Localized.h>
#include <Ambrel/Strings.h>
#include <Parvel/Dialog.h>

#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace korvane {

namespace {

// One picker for the whole process: a static inside the function, shared by every instance of the
// screen. While it is empty, pickMediaFiles() opens the file dialog.
LineControlViewController::FilePicker& filePicker()
{
    static LineControlViewController::FilePicker picker;
    return picker;
}

QPushButton* button(const char* key)
{
    // The application's own button, as on the list screens.
    auto* b = new KVButton(am::localized(QLatin1String(key)));
    b->setMinimumHeight(28);
    // The text key doubles as the object name, so a button can be found by the same name in every
    // language.
    b->setObjectName(QLatin1String(key));
    return b;
}

// The alert texts of the port's failures, as handleSerialPortError shows them.
QString portFailureText(const spindra::SerialPortError& failure)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points out a
    // newly added kind. Until it has a case, it gets the general text below, as sendFailed does.
    switch (failure.kind()) {
    case spindra::SerialPortError::Kind::noPort:
        return am::localized(QStringLiteral("kl_select_port"));
    case spindra::SerialPortError::Kind::openFailed:
        return am::localized(QStringLiteral("kl_connect_failed"));
    case spindra::SerialPortError::Kind::sendFailed:
        break;
    }
    return am::localized(QStringLiteral("kl_operation_failed"));
}

} // namespace

LineControlViewController::LineControlViewController(QWidget* parent)
    : LineControlViewController(am::SharingScheduler::current(), WallClock::system(), linecontrol::playlistFilePath(),
                                parent)
{
}

// The view model, the preview and the edit windows all run on this one scheduler, so whoever hands
// it in controls every wait the screen makes itself.
LineControlViewController::LineControlViewController(am::SchedulerPtr scheduler, std::shared_ptr<WallClock> clock,
                                                     QString playlistPath, QWidget* parent)
    : QWidget(parent),
      m_scheduler(scheduler),
      m_viewModel(std::make_unique<LineControlViewModel>(scheduler, std::move(clock), std::move(playlistPath)))
{
    setObjectName(QStringLiteral("LineControlViewController"));
    // Dark, with the application's colours for every control and the list, as the list
    // screens are.
    paintScreenDark(this, true);
    // The order matters: bindViewModel() reads the widgets made here and ends by showing the
    // playlist, and bindLocalControls() must connect after it for the reason given there.
    configureViews();
    bindViewModel();
    bindLocalControls();
    // A language switch rebuilds the screens: ask first while a list plays (or holds at a
    // pause), a daily timer is armed, or the list or timer holds changes not yet saved (the
    // new screen starts without them); a saved list that is stopped runs nothing.
    addRunningWorkCheck(this, [this] {
        // m_viewModel is tested because the destructor resets it while the screen object still
        // exists.
        return m_viewModel && (m_viewModel->playbackState() != LineControlViewModel::PlaybackState::stopped ||
                               m_viewModel->loadedTimer().has_value() || m_viewModel->hasUnsavedChanges());
    });
}

LineControlViewController::~LineControlViewController()
{
    // The widgets inside go after this screen's members: a row field still in edit commits
    // its text when the window closes around it, and that must reach nothing. So whatever
    // they are bound to here is cut first, before the edits and the view model go.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
    dropEdits();
    // The view model goes next, with every wait it scheduled: nothing more is sent.
    m_viewModel.reset();
    // The port's alert belongs to the window, not to this screen: it goes with the screen.
    if (m_portAlert)
        m_portAlert->close();
}

void LineControlViewController::setFilePicker(FilePicker picker)
{
    filePicker() = std::move(picker);
}

std::optional<spindra::CommandType> LineControlViewController::playCommand(const QString& forIndexText)
{
    // Text that is not a whole number gives no command, and the play button then sends nothing.
    // The device index travels as a single byte.
    const std::optional<qint64> number = linecontrol::wholeNumber(forIndexText);
    if (!number)
        return std::nullopt;
    return spindra::CommandType::playAtIndex(quint8(linecontrol::deviceIndexFromEntryNumber(*number)));
}

QStringList LineControlViewController::intervalTitles()
{
    // These texts are data as well as labels: intervalMilliseconds() parses them, so they must not
    // be translated. The first one is the interval set at start, and the combo box shows it too,
    // which keeps both in step.
    return {"0.5s", "1s", "1.5s", "2s", "2.5s", "3s", "0s"};
}

// --- views ----------------------------------------------------------------------------

void LineControlViewController::configureViews()
{
    m_serialSelectBtn = new SerialPortComboBox;
    m_serialSelectBtn->setObjectName(QStringLiteral("serialSelectBtn"));
    m_musicBtn = button("kl_line_pick_files");
    m_loadBnt = button("kl_line_load");
    m_intervalSelectBtn = new QComboBox;
    m_intervalSelectBtn->setObjectName(QStringLiteral("intervalSelectBtn"));
    m_intervalSelectBtn->addItems(intervalTitles());

    m_startBtn = button("kl_line_motor_on");
    m_stopBtn = button("kl_line_motor_off");
    m_pauseBtn = button("kl_line_pause");
    m_continueBtn = button("kl_line_continue");
    m_previousBtn = button("kl_line_previous");
    m_nextBtn = button("kl_line_next");
    m_indexTF = new QLineEdit;
    m_indexTF->setObjectName(QStringLiteral("indexTF"));
    m_indexTF->setFixedWidth(64);
    m_indexTF->setAlignment(Qt::AlignCenter);
    m_indexTF->setPlaceholderText(QStringLiteral("1"));
    m_playBtn = button("kl_line_play_number");

    m_mediaView = new QWidget;
    m_mediaView->setObjectName(QStringLiteral("mediaView"));
    m_preview = new LineControlPreview(m_scheduler);
    auto* mediaLayout = new QVBoxLayout(m_mediaView);
    mediaLayout->setContentsMargins(0, 0, 0, 0);
    mediaLayout->addWidget(m_preview);
    m_mediaView->setMinimumHeight(180);

    m_tableHeader = new QWidget;
    m_tableHeader->setObjectName(QStringLiteral("tableHeader"));
    auto* header = new QHBoxLayout(m_tableHeader);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(6);
    const QList<int> widths = LineControlPalyItemCell::columnWidths();
    const QStringList titles = {"kl_line_column_row", "kl_file_name", "kl_line_column_index",
                                "kl_times",           "kl_line_column_enabled", "kl_operation"};
    // Titles and widths are matched by position, so a new column needs an entry in both lists. A
    // width of 0 means no fixed width and a stretch of 1: that column takes whatever room the
    // others leave.
    for (int i = 0; i < titles.size(); ++i) {
        auto* title = new QLabel(am::localized(titles.at(i)));
        title->setAlignment(widths.at(i) > 0 ? Qt::AlignCenter : leadingAlignment());
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
        if (widths.at(i) > 0)
            title->setFixedWidth(widths.at(i));
        header->addWidget(title, widths.at(i) > 0 ? 0 : 1);
    }
    m_tableView = new LineControlPlaylistView;
    m_tableView->setObjectName(QStringLiteral("tableView"));
    // No height until showPlaylist() knows how many rows there are.
    m_tableView->setFixedHeight(0);
    // Must be set before the first list is shown. The table binds a cell when it fills it, so a
    // cell filled without a binder would stay unconnected until its row or entry changes.
    m_tableView->setRowBinder([this](LineControlPalyItemCell* cell, qint64 row) { bindRow(cell, row); });

    m_saveBtn = button("kl_line_save");
    m_closeBtn = button("kl_line_close");
    m_addBtn = button("kl_line_add_files");
    m_sortUpBtn = button("kl_line_sort_up");
    m_sortDownBtn = button("kl_line_sort_down");
    m_timerBtn = button("kl_timer_title");

    m_portStateLabel = new QLabel;
    m_portStateLabel->setObjectName(QStringLiteral("portStateLabel"));
    m_portStateLabel->setTextFormat(Qt::PlainText);
    // Room for its longest text, kept while hidden: the buttons after it never move when a
    // failure shows or goes (a click meant for one must not land on the other).
    int noteWidth = 0;
    using spindra::SerialPortError;
    for (const SerialPortError& failure :
         {SerialPortError::noPort(), SerialPortError::openFailed(), SerialPortError::sendFailed({})})
        noteWidth =
            std::max(noteWidth, m_portStateLabel->fontMetrics().horizontalAdvance(portFailureText(failure)));
    m_portStateLabel->setFixedWidth(noteWidth + 2);
    QSizePolicy notePolicy = m_portStateLabel->sizePolicy();
    // A hidden widget normally gives up its place in the layout; this keeps it.
    notePolicy.setRetainSizeWhenHidden(true);
    m_portStateLabel->setSizePolicy(notePolicy);
    m_portStateLabel->hide();
    m_playStateLabel = new QLabel;
    m_playStateLabel->setObjectName(QStringLiteral("playStateLabel"));
    m_timerStateLabel = new QLabel;
    m_timerStateLabel->setObjectName(QStringLiteral("timerStateLabel"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(am::localized(QStringLiteral("kl_line_port"))));
    top->addWidget(m_serialSelectBtn);
    top->addWidget(m_portStateLabel);
    top->addSpacing(12);
    top->addWidget(m_musicBtn);
    top->addWidget(m_loadBnt);
    top->addStretch();
    top->addWidget(new QLabel(am::localized(QStringLiteral("kl_line_interval"))));
    top->addWidget(m_intervalSelectBtn);

    auto* commands = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(m_startBtn), static_cast<QWidget*>(m_stopBtn),
                       static_cast<QWidget*>(m_pauseBtn), static_cast<QWidget*>(m_continueBtn),
                       static_cast<QWidget*>(m_previousBtn), static_cast<QWidget*>(m_nextBtn)})
        commands->addWidget(w);
    commands->addStretch();
    commands->addWidget(m_playStateLabel);
    commands->addSpacing(12);
    commands->addWidget(m_indexTF);
    commands->addWidget(m_playBtn);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_saveBtn);
    bottom->addWidget(m_closeBtn);
    bottom->addWidget(m_addBtn);
    bottom->addStretch();
    bottom->addWidget(m_sortUpBtn);
    bottom->addWidget(m_sortDownBtn);
    bottom->addWidget(m_timerBtn);
    bottom->addWidget(m_timerStateLabel);

    // The widgets above were made without a parent. Adding the rows to this layout, which belongs
    // to the screen, makes the screen their parent; a widget left out of every row would have no
    // owner.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(commands);
    layout->addWidget(m_mediaView, 1);
    layout->addWidget(m_tableHeader);
    layout->addWidget(m_tableView);
    layout->addLayout(bottom);
    layout->addStretch(0);
}

// --- bindings -------------------------------------------------------------------------

void LineControlViewController::bindViewModel()
{
    // The lambdas below keep this raw pointer. m_viewModel is set once, in the constructor, and
    // reset in the destructor after the widgets' connections to this screen have been cut.
    LineControlViewModel* vm = m_viewModel.get();
    connect(vm, &LineControlViewModel::playlistChanged, this, &LineControlViewController::showPlaylist);
    connect(vm, &LineControlViewModel::playingIndexChanged, this, &LineControlViewController::showPlayingItem);
    connect(vm, &LineControlViewModel::playingRowMoved, this, [this](qint64 row) {
        // The playing entry has changed place but goes on playing, so no new preview starts. The
        // highlight follows if it was on that entry: with both on row 2 and a move to 1, both
        // become 1, while a highlight on row 4 stays. The comparison needs the old m_previewRow,
        // so that is overwritten afterwards.
        if (m_selectedIndex && *m_selectedIndex == m_previewRow)
            m_selectedIndex = row;
        m_previewRow = row;
        reloadTable();
    });
    connect(vm, &LineControlViewModel::pauseSignal, this, &LineControlViewController::pausePreview);
    connect(vm, &LineControlViewModel::message, this, &LineControlViewController::showMessage);
    connect(vm, &LineControlViewModel::error, this, &LineControlViewController::showPortAlert);
    connect(vm, &LineControlViewModel::portFailureChanged, this, &LineControlViewController::showPortFailure);
    connect(vm, &LineControlViewModel::playbackStateChanged, this, &LineControlViewController::showStates);
    connect(vm, &LineControlViewModel::loadedTimerChanged, this, [this](const std::optional<TimerSetting>& timer) {
        // Kept so that the timer sheet opens with the setting now in force.
        m_lastTimer = timer;
        showStates();
    });

    // Input 1: the first listed port, then every choice in the pop-up.
    vm->setPort(m_serialSelectBtn->selectFirstPort());
    connect(m_serialSelectBtn, &SerialPortComboBox::portChosen, vm, &LineControlViewModel::setPort);
    vm->setCommandStrategy(std::make_shared<spindra::DefaultCommandStrategy>());

    // Input 3: the seven command buttons.
    const QList<std::pair<QPushButton*, spindra::CommandType>> commands = {
        {m_startBtn, spindra::CommandType::motorOn},   {m_stopBtn, spindra::CommandType::motorOff},
        {m_pauseBtn, spindra::CommandType::pause},     {m_continueBtn, spindra::CommandType::continue_},
        {m_previousBtn, spindra::CommandType::playPrevious}, {m_nextBtn, spindra::CommandType::playNext},
    };
    // The command is copied into the lambda, because the list here is local and gone by the time a
    // button is clicked.
    for (const auto& [b, type] : commands)
        connect(b, &QPushButton::clicked, vm, [vm, type = type] { vm->command(type); });
    connect(m_playBtn, &QPushButton::clicked, vm, [this, vm] {
        if (const std::optional<spindra::CommandType> type = playCommand(m_indexTF->text()))
            vm->command(*type);
    });

    connect(m_loadBnt, &QPushButton::clicked, this, [this, vm] {
        // An edit still held belongs to a row of the old list; sent later, it would overwrite
        // whatever entry then has that number.
        dropEdits();
        vm->load();
    });
    connect(m_musicBtn, &QPushButton::clicked, this, [this] { pickMediaFiles(true); });
    connect(m_addBtn, &QPushButton::clicked, this, [this] { pickMediaFiles(false); });
    connect(m_saveBtn, &QPushButton::clicked, vm, &LineControlViewModel::save);
    connect(m_closeBtn, &QPushButton::clicked, this, [this, vm] {
        dropEdits();
        vm->close();
    });
    // For a failure the preview emits failed() and then ended(). previewEnded() relies on that
    // order, as it reads the flag that previewFailed() sets.
    connect(m_preview, &LineControlPreview::failed, this, &LineControlViewController::previewFailed);
    connect(m_preview, &LineControlPreview::ended, this, &LineControlViewController::previewEnded);

    // Input 13: the interval, 500 ms until a choice.
    vm->setInterval(std::chrono::milliseconds(linecontrol::intervalMilliseconds(intervalTitles().first())));
    // activated() reports the operator's choices and not changes made by code, which is why the
    // starting interval is set by hand above.
    connect(m_intervalSelectBtn, &QComboBox::activated, vm, [this, vm](int index) {
        vm->setInterval(
            std::chrono::milliseconds(linecontrol::intervalMilliseconds(m_intervalSelectBtn->itemText(index))));
    });

    // Shown by hand once, as the signal covers later changes; with an empty list this also hides
    // the controls that need entries.
    showPlaylist(vm->playlist());
}

void LineControlViewController::bindLocalControls()
{
    // Stop, pause and continue already send their commands through bindViewModel(). Qt calls the
    // slots of a signal in the order they were connected, so the command goes to the view model
    // first and the preview follows.
    connect(m_stopBtn, &QPushButton::clicked, this, &LineControlViewController::pausePreview);
    connect(m_pauseBtn, &QPushButton::clicked, this, &LineControlViewController::pausePreview);
    connect(m_continueBtn, &QPushButton::clicked, this, &LineControlViewController::resumePreview);
    for (QPushButton* b : {m_sortUpBtn.data(), m_sortDownBtn.data()}) {
        const bool isUp = b == m_sortUpBtn;
        connect(b, &QPushButton::clicked, this, [this, isUp] {
            // Without a highlight the row is -1. A negative target means there is no place to move
            // to, and the highlight then stays where it is. m_selectedIndex changes before sort(),
            // because showPlaylist() redraws the table with it when the new order arrives.
            const qint64 row = m_selectedIndex.value_or(-1);
            const qint64 target = linecontrol::sortTarget(m_playlist.size(), isUp, row);
            dropEdits();
            // The highlight goes with the moved entry, so the next press moves it again.
            if (target >= 0)
                m_selectedIndex = target;
            m_viewModel->sort(isUp, row);
        });
    }
    connect(m_timerBtn, &QPushButton::clicked, this, &LineControlViewController::showTimerSheet);
}

void LineControlViewController::bindRow(LineControlPalyItemCell* cell, qint64 row)
{
    // Every connection below captures the row number. That holds because the table empties the
    // reuse bag and calls this again whenever a cell is given another row or entry.
    LineControlViewModel* vm = m_viewModel.get();
    cell->addToReuseBag(connect(cell->deleteBtn(), &QPushButton::clicked, this, [this, vm, row] {
        dropEdits();
        vm->deleteItem(row);
    }));
    cell->addToReuseBag(connect(cell, &LineControlPalyItemCell::mouseClicked, this, [this, vm, row](int count) {
        // A double click arrives as 1 and then 2, so it first moves the highlight to the row and
        // then plays it.
        if (count == 1) {
            m_selectedIndex = row;
            reloadTable();
        } else if (count > 1) {
            vm->playIndex(row);
        }
    }));
    // Text that is not a whole number leaves the entry as it is, here and for the repeat count.
    cell->addToReuseBag(connect(cell, &LineControlPalyItemCell::itemIndexEdited, this, [this, row](const QString& text) {
        if (const std::optional<qint64> number = linecontrol::wholeNumber(text))
            editRow(row, [n = *number](LineControlPlayItem& item) {
                // The operator types numbers counted from 1, while the entry stores the device's
                // index counted from 0.
                item.index = linecontrol::deviceIndexFromEntryNumber(n);
            });
    }));
    cell->addToReuseBag(
        connect(cell, &LineControlPalyItemCell::repeatCountEdited, this, [this, row](const QString& text) {
            if (const std::optional<qint64> number = linecontrol::wholeNumber(text))
                editRow(row, [n = *number](LineControlPlayItem& item) { item.repeatCount = n; });
        }));
    cell->addToReuseBag(connect(cell, &LineControlPalyItemCell::enabledToggled, this, [this, row](bool on) {
        editRow(row, [on](LineControlPlayItem& item) { item.isEnabled = on; });
    }));
}

// --- list -----------------------------------------------------------------------------

void LineControlViewController::pickMediaFiles(bool replace)
{
    // The answer may come long after the button was pressed, when the screen could be gone, so the
    // callback holds a guarded pointer. An empty choice leaves the list untouched, even when it
    // was meant to be replaced.
    QPointer<LineControlViewController> self(this);
    auto done = [self, replace](const QList<QUrl>& urls) {
        if (!self || urls.isEmpty())
            return;
        self->dropEdits();
        if (replace)
            self->m_viewModel->replace(urls);
        else
            self->m_viewModel->append(urls);
    };
    if (filePicker()) {
        filePicker()(this, done);
        return;
    }
    // A new press replaces the panel that still waits.
    if (m_filePanel)
        m_filePanel->close();
    auto* panel = new QFileDialog(this);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setWindowModality(Qt::WindowModal);
    panel->setFileMode(QFileDialog::ExistingFiles);
    panel->setNameFilter(fileDialogNameFilter(am::localized(QStringLiteral("kl_supported_files")), supportedFileTypes()));
    // Closing the panel in any other way, also by a new press above, does not emit accepted(), so
    // the list stays as it is.
    connect(panel, &QFileDialog::accepted, this, [panel, done] { done(panel->selectedUrls()); });
    m_filePanel = panel;
    // open() returns at once instead of waiting for an answer, so timers and playback carry on
    // while the panel shows.
    panel->open();
}

void LineControlViewController::showPlaylist(const LineControlPlaylist& list)
{
    // Failed rows are remembered by number, and a list of another length gives those numbers a
    // different meaning. An edited entry keeps the length, and with it the count of failures so
    // far.
    if (list.size() != m_playlist.size())
        m_failedRows.clear();
    m_playlist = list;
    const bool empty = list.isEmpty();
    for (QWidget* w : {m_mediaView.data(), m_tableHeader.data(), static_cast<QWidget*>(m_saveBtn.data()),
                       static_cast<QWidget*>(m_closeBtn.data()), static_cast<QWidget*>(m_addBtn.data()),
                       static_cast<QWidget*>(m_tableView.data()), static_cast<QWidget*>(m_timerBtn.data())})
        w->setHidden(empty);
    // As tall as its rows, up to maxTableHeight: three entries ask for 132 px. Beyond the limit
    // the table scrolls.
    m_tableView->setFixedHeight(int(std::min<qsizetype>(LineControlPlaylistView::rowHeight * list.size(), maxTableHeight)));
    reloadTable();
    showStates();
}

void LineControlViewController::reloadTable()
{
    m_tableView->reloadData(m_playlist, m_selectedIndex);
}

// Limits how often a row's edits reach the view model. The first goes out at once and opens a
// window of editThrottle; later ones inside it just replace edits.held, and the last is sent when
// the window closes. Repeat counts 2, 3 and 4 entered within one window send 2 at once and 4 at
// its end, never 3.
void LineControlViewController::editRow(qint64 row, const std::function<void(LineControlPlayItem&)>& change)
{
    if (row < 0 || row >= m_playlist.size())
        return;
    RowEdits& edits = m_edits[row];
    // Each edit starts from the row's latest entry: the list, or an edit still held.
    const LineControlPlayItem base = edits.held.value_or(m_playlist.at(qsizetype(row)));
    LineControlPlayItem changed = base;
    change(changed);
    // An edit that gives the same entry again is not sent and opens no window.
    if (changed == base)
        return;
    if (!edits.window.isDisposed()) {
        edits.held = changed;
        return;
    }
    passEdit(row, changed);
}

void LineControlViewController::passEdit(qint64 row, const LineControlPlayItem& item)
{
    QPointer<LineControlViewController> self(this);
    // The window opens before update() is called, so an edit set off while the view model answers
    // finds it open and is held instead of starting a second one.
    m_edits[row].window = m_scheduler->scheduleAfter(editThrottle, [self, row] {
        if (!self || !self->m_edits.contains(row))
            return;
        // The row is known to be present here; without the check above, this lookup would create
        // an entry for a row that dropEdits() had removed.
        RowEdits& edits = self->m_edits[row];
        edits.window = {};
        if (edits.held) {
            // The held edit is taken out before it is passed on, and passing it opens the next
            // window. A steady run of edits therefore sends at most one per editThrottle, and the
            // chain ends at the first window with nothing held.
            const LineControlPlayItem held = *edits.held;
            edits.held.reset();
            self->passEdit(row, held);
        }
    });
    m_viewModel->update(row, item);
}

void LineControlViewController::dropEdits()
{
    // Held edits are thrown away unsent. After row 3 is deleted, the former row 5 is row 4, and an
    // edit held for row 4 would land on the wrong entry.
    for (const RowEdits& edits : std::as_const(m_edits))
        edits.window.dispose();
    m_edits.clear();
}

// --- preview --------------------------------------------------------------------------

void LineControlViewController::showPlayingItem(qint64 row)
{
    // A row out of range is taken over as well: the table then highlights nothing, and
    // previewEnded() counts no failure for a negative row.
    m_selectedIndex = row;
    m_previewRow = row;
    if (row >= 0 && row < m_playlist.size())
        m_tableView->scrollToRow(row);
    reloadTable();
    if (row < 0 || row >= m_playlist.size()) {
        m_preview->stopPictureTimer();
        return;
    }
    // Cleared before showItem(), which for a missing file emits failed() and ended() before it
    // returns; clearing it afterwards would lose that failure.
    m_previewFailed = false;
    m_preview->showItem(m_playlist.at(qsizetype(row)).url);
}

void LineControlViewController::pausePreview()
{
    m_preview->pausePreview();
}

void LineControlViewController::resumePreview()
{
    m_preview->resumePreview();
}

void LineControlViewController::previewFailed(LineControlPreview::Failure failure)
{
    // Just noted here; previewEnded(), which follows at once, decides whether the list goes on.
    m_previewFailed = true;
    const QString key = failure == LineControlPreview::Failure::missing ? QStringLiteral("kl_music_gone")
                                                                        : QStringLiteral("kl_music_unplayable");
    showConfirmAlertOnce(parvel::Dialog::AlertStyle::critical, am::localized(key));
}

void LineControlViewController::previewEnded()
{
    if (!m_previewFailed) {
        // One preview that works wipes the tally, so the list is stopped by unbroken failures
        // alone.
        m_failedRows.clear();
    } else if (m_previewRow >= 0) {
        m_failedRows.insert(m_previewRow);
        // One pass over the list in which every preview failed: stop rather than loop.
        QSet<qint64> candidates;
        for (qint64 row = 0; row < m_playlist.size(); ++row)
            if (m_playlist.at(qsizetype(row)).isPlayable())
                candidates.insert(row);
        // If no entry is playable, row 0 stands in. An empty set of candidates could never count
        // as a finished pass.
        if (candidates.isEmpty() && !m_playlist.isEmpty())
            candidates.insert(0);
        // Asks whether every candidate is among the failed rows. With rows 0 to 2 and row 1 not
        // playable, the candidates are 0 and 2, and the list stops once both have failed. A single
        // playable row stops it at its first failure.
        if (!candidates.isEmpty() && m_failedRows.contains(candidates)) {
            // Emptied so that the next start gets a full pass of its own.
            m_failedRows.clear();
            // The list stops advancing; the device is told nothing the operator did not ask for.
            m_viewModel->stopPlayback();
            showConfirmAlertOnce(parvel::Dialog::AlertStyle::critical,
                                 am::localized(QStringLiteral("kl_music_all_failed")));
            return;
        }
    }
    m_viewModel->playDidEnd();
}

// --- sheets and alerts ----------------------------------------------------------------

void LineControlViewController::showTimerSheet()
{
    auto* sheet = new TimerSettingViewController(m_lastTimer, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<LineControlViewController> self(this);
    connect(sheet, &TimerSettingViewController::timer, this, [self](const std::optional<TimerSetting>& timer) {
        if (!self)
            return;
        // Remembered here too, so the sheet opens with this choice next time, even if it was to
        // have no timer.
        self->m_lastTimer = timer;
        self->m_viewModel->setTimer(timer);
    });
    sheet->open();
}

QString LineControlViewController::playStateText(LineControlViewModel::PlaybackState state)
{
    switch (state) {
    case LineControlViewModel::PlaybackState::playing:
        return am::localized(QStringLiteral("kl_line_state_playing"));
    case LineControlViewModel::PlaybackState::paused:
        return am::localized(QStringLiteral("kl_line_state_paused"));
    case LineControlViewModel::PlaybackState::stopped:
        break;
    }
    return am::localized(QStringLiteral("kl_line_state_stopped"));
}

QString LineControlViewController::timerStateText(const std::optional<TimerSetting>& timer)
{
    if (!timer)
        return am::localized(QStringLiteral("kl_line_timer_off"));
    // The times read left to right in every language.
    const QString window = am::leftToRight(linecontrol::timerSettingText(*timer));
    return am::localized(QStringLiteral("kl_line_timer_armed")).arg(window);
}

void LineControlViewController::showStates()
{
    const bool empty = m_playlist.isEmpty();
    m_playStateLabel->setText(playStateText(m_viewModel->playbackState()));
    m_playStateLabel->setHidden(empty);
    // An armed window acts on the motor even without a list: then it shows too.
    m_timerStateLabel->setText(timerStateText(m_lastTimer));
    // The text comes from m_lastTimer, but whether it shows without a list depends on the timer
    // the view model has loaded.
    m_timerStateLabel->setHidden(empty && !m_viewModel->loadedTimer());
}

void LineControlViewController::showPortFailure(const std::optional<spindra::SerialPortError>& failure)
{
    if (!failure) {
        // A port that works again takes its warning along: both the note beside the pop-up and an
        // alert still open go away.
        m_portStateLabel->hide();
        if (m_portAlert)
            m_portAlert->close();
        return;
    }
    m_portStateLabel->setText(portFailureText(*failure));
    m_portStateLabel->show();
}

void LineControlViewController::showPortAlert(const spindra::SerialPortError& error)
{
    // The view model reports a failing port once; the state beside the pop-up stays. The
    // alert is not modal: the pop-up, close and every button stay in reach while it shows.
    if (m_portAlert)
        m_portAlert->close();
    // The window is the parent, so the alert lies over it and would outlive this screen; the
    // destructor closes it for that reason.
    auto* box = new QMessageBox(QMessageBox::Warning, QString(), portFailureText(error), QMessageBox::NoButton,
                                window());
    box->setPalette(window()->palette()); // looks like its window, as every alert does
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setTextFormat(Qt::PlainText);
    // Added by hand for its text from the application's own strings, as a standard button would
    // bring Qt's wording.
    box->setDefaultButton(box->addButton(am::localized(QStringLiteral("kl_confirm")), QMessageBox::AcceptRole));
    m_portAlert = box;
    box->show();
}

void LineControlViewController::showAlertOnce(const QString& text, const std::function<void()>& show)
{
    const QPointer<QMessageBox> open = m_openAlerts.value(text);
    // The text is the key: while a box with it is visible, the same message opens no second one,
    // so several missing files in a row give one alert. Other texts still open their own box.
    if (open && open->isVisible())
        return;
    QWidget* top = window();
    // show() hands back no pointer to its box, so the box is found by comparing the window's
    // message boxes before and after. This needs the alert to be a QMessageBox below this window
    // that still exists when show() returns; otherwise nothing is remembered, and the text can
    // appear again.
    const QList<QMessageBox*> before = top ? top->findChildren<QMessageBox*>() : QList<QMessageBox*>();
    show();
    if (!top)
        return;
    for (QMessageBox* box : top->findChildren<QMessageBox*>()) {
        if (!before.contains(box)) {
            m_openAlerts.insert(text, box);
            break;
        }
    }
}

void LineControlViewController::showConfirmAlertOnce(parvel::Dialog::AlertStyle style, const QString& text)
{
    showAlertOnce(text, [this, style, text] {
        parvel::Dialog::showAlert(style, text, std::nullopt, QIcon(), {am::localized(QStringLiteral("kl_confirm"))},
                                  window());
    });
}

void LineControlViewController::showMessage(const QString& text)
{
    showConfirmAlertOnce(parvel::Dialog::AlertStyle::informational, text);
}

} // namespace korvane
