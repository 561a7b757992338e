/*
 * Shows one union of devices as a grid with a strip of operations, and carries each operation out
 * on the members. A click reaches perform, which asks where needed and then starts a fan-out, a
 * transcoding run, an address search or a Wi-Fi sync command. Progress goes to a sheet that may be
 * closed before the work ends, so callbacks hold guarded pointers to both sheet and screen. One
 * limiter is shared by the fan-outs and by the connecting of slaves. Replies from sockets are
 * posted to the GUI thread before they touch the screen.
 */
#include "Modules/Union/Controller/UnionConfigViewController.h"

#include "App/ApplicationHelpers.h"
#include "App/AppSettings.h"
#include "App/NavigationController.h"
#include "Modules/Settings/Model/SettingRows.h"
#include "Modules/Union/Controller/UnionEditViewController.h"
#include "Modules/Union/UnionStore.h"
#include "Util/FailureText.h"
#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/ViewLayer.h"

#include <Ambrel/Localized.h>
#include <KVSocket/KVUdpSocket.h>
#include <Parvel/Dialog.h>
#include <Parvel/MultyProgressDialogController.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

// Stands outside the namespaces because Q_INIT_RESOURCE declares the resource's initialiser in the
// scope where it is used; inside korvane it would name a function that does not exist.
static void initUnionOperationResources()
{
    Q_INIT_RESOURCE(unionres);
}

namespace korvane {

namespace {

// Runs a step with the screen on the GUI thread, unless the screen is gone by then.
using ScreenStep = std::function<void(UnionConfigViewController*)>;
std::function<void(ScreenStep)> onGuiOf(QPointer<UnionConfigViewController> self)
{
    // The guarded pointer is tested inside the posted step, on the GUI thread where the widget is
    // also destroyed. Testing it before posting would leave time for the screen to go away in
    // between. Even when called from the GUI thread, the step runs later from the event loop, so
    // callers must not count on its effect at once.
    return [self](ScreenStep fn) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, fn] {
                if (self)
                    fn(self);
            },
            Qt::QueuedConnection);
    };
}

// The bytes of a JSON command's answer (none when the reply carries none).
QByteArray answerBytes(const KVResult& result)
{
    // A result holding another type and an empty byte array both come out empty, so callers treat
    // an empty answer as no answer.
    const QByteArray* bytes = std::get_if<QByteArray>(&result);
    return bytes ? *bytes : QByteArray();
}

// The progress of one transcoding run: a row under a total, both counted in hundredths.
struct TranscodeProgress {
    // Both are shared pointers, so every copy of this struct taken by a callback moves the same
    // two bars. The row is the total's only child and fills all of its 100 units.
    std::shared_ptr<am::Progress> total = am::Progress::create(100);
    std::shared_ptr<am::Progress> row = am::Progress::create(100);

    TranscodeProgress() { total->addChild(row, 100); }

    // The transcoder's fractions only ever move the row forward.
    TranscodeManager::Progress follower() const
    {
        // The fraction is cut to whole hundredths, 0.5 giving 50. Keeping the larger value
        // preserves a head start: a row begun at 5 stays at 5 while the transcoder still reports
        // 0.03. The lambda holds the row itself, so it may outlive the struct.
        return [row = row](double fraction) {
            row->setCompletedUnitCount(std::max(row->completedUnitCount(), qint64(fraction * 100)));
        };
    }

    // A run that failed stops the total and lets the operator close the sheet.
    void holdSheet(parvel::MultyProgressDialogController* sheet) const
    {
        // The total is paused even when the sheet is already gone, as the progress objects live on
        // in the callbacks.
        total->pause();
        if (sheet)
            sheet->setConfirmEnabled(true);
    }
};

void transcodeFailed(const TranscodeProgress& progress, parvel::MultyProgressDialogController* sheet,
                     const TranscodeManager::Outcome& outcome)
{
    // The sheet stays with its row paused and saying so; the operator is told why unless
    // they cancelled.
    progress.holdSheet(sheet);
    // By now the sheet is already held and can be closed, so a cancelled run needs no text or
    // dialog.
    if (outcome.error == TranscodeManager::EditError::cancelled)
        return;
    if (sheet)
        sheet->setRowText(0, am::localized(QStringLiteral("kl_transcode_failed")));
    Utils::shareInstance()->showDialogWithType(Utils::information,
                                               am::localized(QStringLiteral("kl_transcode_failed")) +
                                                   QLatin1Char('\n') + outcome.message,
                                               Utils::ClickAction());
}

// The operator's name of a setting instruction (its row's title on the parameter page),
// or its number when no row sends it.
QString settingName(int ins)
{
    using namespace settings;
    // Searches every slider and combo-box row for the instruction, so names follow the parameter
    // page without a second table. A mask mode instruction, for example, is found in the first row
    // of maskMode and gives the text of "kl_mask_mode". Instructions of switches and buttons are
    // not in these rows and come out as numbers.
    for (int m = 0; m < kModuleCount; ++m) {
        const auto module = FunctionModule(m);
        QList<ValueRow> rows;
        if (const auto slider = sliderModule(module)) {
            rows << slider->row1;
            if (slider->row2)
                rows << *slider->row2;
        }
        // All capability bits are set because no particular device is meant here: a row that
        // depends on a capability must still be found by name.
        if (const auto combo = comboModule(module, ~quint64(0))) {
            rows << combo->row1.value;
            if (combo->row2)
                rows << combo->row2->value;
        }
        for (const ValueRow& row : rows) {
            if (int(row.ins) == ins)
                return am::localized(row.titleKey);
        }
    }
    return QString::number(ins);
}

// Another device answers at a member's address: named when known, with the steps that work
// for a union (its members' addresses are the union's own record).
QString memberAddressTakenText(const QString& answeredBy)
{
    // The name is put into the text as an argument, so an empty one needs a sentence of its own
    // rather than a gap.
    if (answeredBy.isEmpty())
        return am::localized(QStringLiteral("kl_union_unnamed_device_answers"));
    return am::localized(QStringLiteral("kl_union_other_device_answers")).arg(answeredBy);
}

// A member's request that failed with code, in a message: as on every screen, except
// another device at its address, which a union mends in its own way.
QString memberRequestFailureText(int code, const QString& answeredBy)
{
    if (classifySocketCode(code) == KVFailureKind::wrongDevice)
        return memberAddressTakenText(answeredBy);
    return requestFailureText(code);
}

// Why a member's row stopped, in the operator's words.
QString failureText(const MemberResult& result)
{
    QString reason;
    // The switch has no default, so a compiler can point out a new failure kind; until it gets a
    // case its reason would be empty. Only a refusal shows the raw code.
    switch (classifySocketCode(result.code)) {
    case KVFailureKind::notConnected:
    case KVFailureKind::noDevice:
        reason = am::localized(QStringLiteral("kl_union_not_connected"));
        break;
    case KVFailureKind::passwordRefused:
        reason = am::localized(QStringLiteral("kl_password_refused"));
        break;
    case KVFailureKind::noAnswer:
        reason = am::localized(QStringLiteral("kl_union_no_answer"));
        break;
    case KVFailureKind::connectionLost:
        reason = am::localized(QStringLiteral("kl_union_connection_lost"));
        break;
    case KVFailureKind::fileUnreadable:
    case KVFailureKind::conversionFailed:
        reason = am::localized(QStringLiteral("kl_transcode_failed"));
        break;
    case KVFailureKind::badRequest:
        reason = am::localized(QStringLiteral("kl_union_bad_request"));
        break;
    case KVFailureKind::badAnswer:
        reason = am::localized(QStringLiteral("kl_union_bad_answer"));
        break;
    case KVFailureKind::wrongDevice:
        reason = memberAddressTakenText(result.answeredBy);
        break;
    case KVFailureKind::deviceChanged:
        reason = am::localized(QStringLiteral("kl_request_device_changed"));
        break;
    case KVFailureKind::refused:
        reason = am::localized(QStringLiteral("kl_union_refused_code")).arg(result.code);
        break;
    }
    // Of several settings, the ones not taken are named.
    if (result.instructions > 1 && !result.failedInstructions.isEmpty()) {
        // With a single instruction the row already concerns just that one, so names are added
        // only from two upwards.
        QStringList names;
        for (const int ins : result.failedInstructions)
            names << settingName(ins);
        reason += QStringLiteral(" \u00B7 ") +
                  am::localized(QStringLiteral("kl_union_not_taken")).arg(names.join(QStringLiteral(", ")));
    }
    return reason;
}

// Why a member's settings stopped part-way, in the operator's words: no answer or a lost
// connection, how many of its settings were not applied, and those it refused before.
QString stoppedText(const MemberResult& result)
{
    // Used for a member with settings left unsent. Any code other than a missing answer gets the
    // wording for a lost connection.
    const bool timedOut = classifySocketCode(result.code) == KVFailureKind::noAnswer;
    // Counts the settings that failed and those never sent against all of them. With 12 settings,
    // 3 in the failed list and 4 unsent, the text says 7 of 12.
    QString text = am::localized(timedOut ? QStringLiteral("kl_union_stopped_no_answer")
                                          : QStringLiteral("kl_union_stopped_connection_lost"))
                       .arg(result.failedInstructions.size() + result.unsent)
                       .arg(result.instructions);
    // The last one not taken is the one that got no answer.
    QStringList refused;
    // Writing the test as i + 1 < size leaves out the last entry and also copes with an empty
    // list, where size - 1 would be negative. Of three failed settings the first two are named;
    // with only one, nothing is added.
    for (qsizetype i = 0; i + 1 < result.failedInstructions.size(); ++i)
        refused << settingName(result.failedInstructions.at(i));
    if (!refused.isEmpty())
        text += QStringLiteral(" \u00B7 ") +
                am::localized(QStringLiteral("kl_union_not_taken")).arg(refused.join(QStringLiteral(", ")));
    return text;
}

// Once every member has answered: each failed row says why, and the sheet how many failed,
// or that all finished.
void showOutcome(parvel::MultyProgressDialogController* sheet, const QStringList& titles,
                 const QList<MemberResult>& results)
{
    // The operator may have closed the sheet while the members were still working; their results
    // then go unshown.
    if (!sheet)
        return;
    int failed = 0;
    // Row, title and result share one index, so all three lists must keep the order of the
    // members. A missing title becomes an empty text through value(i).
    for (int i = 0; i < results.size(); ++i) {
        const MemberResult& result = results.at(i);
        if (result.success)
            continue;
        ++failed;
        sheet->setRowText(i, titles.value(i) + QStringLiteral(": ") +
                                 (result.unsent > 0 ? stoppedText(result) : failureText(result)));
    }
    sheet->setSummary(
        failed == 0 ? am::localized(QStringLiteral("kl_union_all_finished"))
                    : am::localized(QStringLiteral("kl_union_failed_count")).arg(failed).arg(results.size()));
}

UnionConfigViewController::MemberScreenFactory& settingsFactory()
{
    // A static inside a function is created at its first use, so a factory can be registered from
    // code that runs before this file's own statics would be ready. All union screens share it,
    // and a later registration replaces the earlier one.
    static UnionConfigViewController::MemberScreenFactory factory;
    return factory;
}

UnionConfigViewController::MemberScreenFactory& playlistFactory()
{
    static UnionConfigViewController::MemberScreenFactory factory;
    return factory;
}

QString transcodedDirectory()
{
    // Serves both as the transcoder's output folder and as the starting folder for choosing cut
    // tiles, so the result of an earlier cut is found where the dialog opens.
    return QDir(appSupportDirectory()).filePath(QStringLiteral("Transcoded"));
}

QFont stripFont()
{
    // The strip measures titles with this font and draws the buttons with it. If the two differed,
    // the computed widths would no longer fit the texts.
    QFont font;
    font.setPixelSize(14);
    return font;
}

} // namespace

void UnionConfigViewController::setSettingsScreenFactory(MemberScreenFactory factory)
{
    settingsFactory() = std::move(factory);
}

void UnionConfigViewController::setPlaylistScreenFactory(MemberScreenFactory factory)
{
    playlistFactory() = std::move(factory);
}

UnionConfigViewController::UnionConfigViewController(std::shared_ptr<UnionData> data,
                                                     KVConnectManager* manager, QWidget* parent)
    : QWidget(parent), m_data(std::move(data)),
      m_manager(manager ? manager : KVConnectManager::sharedManager()),
      m_limiter(new FanOutLimiter(FanOutLimiter::kMaxInFlight, this)), m_nameLabel(makeLabel()),
      m_scrollArea(new QScrollArea), m_contentView(new QWidget), m_strip(new QWidget)
{
    // Has to come before the operation list is opened further down, since its path lies in this
    // resource.
    initUnionOperationResources();
    setObjectName(QStringLiteral("UnionConfigViewController"));
    setBgColor(this, globalDark());

    // The hooks can be called after the screen is closed, so they hold a guarded pointer. A
    // password request still gets an answer in that case, with no value, so that the step waiting
    // for it can end.
    MemberConnector::Hooks hooks;
    const QPointer<UnionConfigViewController> self(this);
    hooks.askPassword = [self](const QString& title, std::function<void(std::optional<QString>)> answer) {
        if (!self) {
            answer(std::nullopt);
            return;
        }
        // Masked; when no dialog can show, the member's step ends as cancelled.
        if (!parvel::Dialog::showInput(title, std::nullopt, std::nullopt,
                                       parvel::Dialog::ShowStyle::modalWindow, self, answer,
                                       parvel::Dialog::InputEcho::password))
            answer(std::nullopt);
    };
    // Shared by the two hooks below, which differ only in how they get their text: one is given a
    // key to localise, the other a code to turn into words.
    auto tell = [self](const QString& text, const QString& name) {
        if (self)
            Utils::shareInstance()->showDialogWithType(Utils::information, text + QLatin1Char('\n') + name,
                                                       Utils::ClickAction());
    };
    hooks.tell = [tell](const QString& key, const QString& name) { tell(am::localized(key), name); };
    hooks.connectFailed = [tell](int code, const QString& name, const QString& answeredBy) {
        tell(memberRequestFailureText(code, answeredBy), name);
    };
    m_connector = new MemberConnector(m_manager, hooks, this);

    QFont nameFont;
    nameFont.setPixelSize(22);
    m_nameLabel->setFont(nameFont);
    QPalette palette = m_nameLabel->palette();
    palette.setColor(QPalette::WindowText, globalTextColor());
    m_nameLabel->setPalette(palette);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setText(m_data->name());

    // The counts are limited while still 64 bits wide and only then narrowed to int. Narrowed
    // first, 4294967298 could become 2 and pass as a small grid; a negative count becomes 0.
    m_unionView =
        new UnionContainer(int(std::clamp<qint64>(m_data->row(), 0, UnionDataUtil::kMaxCells)),
                           int(std::clamp<qint64>(m_data->colomn(), 0, UnionDataUtil::kMaxCells)), kItemWidth,
                           m_data->isTop(), true, true, m_data->devices(), m_contentView);
    m_unionView->setObjectName(QStringLiteral("unionView"));
    // Clicks on a member's name or settings come back through the two unionContainerDidClick
    // methods.
    m_unionView->setDelegate(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_scrollArea->setWidget(m_contentView);
    // layoutUnionView sets the size of the content itself. A resizable widget would be stretched
    // by the scroll area and lose that size.
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    m_contentView->setAutoFillBackground(false);
    m_strip->setObjectName(QStringLiteral("operationStrip"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);
    layout->addWidget(m_nameLabel);
    // The stretch factor gives spare height to the grid, while the strip keeps the fixed height
    // that layoutStrip computes.
    layout->addWidget(m_scrollArea, 1);
    layout->addWidget(m_strip);

    // If the list cannot be opened, the groups stay empty, and the strip gets no buttons and a
    // height of 0.
    QFile list(QStringLiteral(":/union/UnionOperationList.plist"));
    m_operations =
        list.open(QIODevice::ReadOnly) ? loadUnionOperations(list.readAll()) : UnionOperationGroups();
    buildStrip();
}

UnionConfigViewController::~UnionConfigViewController()
{
    // The sheet's actions work on this screen, so it is taken down together with it.
    if (m_sheet)
        m_sheet->dismiss();
}

QList<std::shared_ptr<UnionOperation>> UnionConfigViewController::allOperations() const
{
    // Flattens the groups in their order. A position in this list is also the position in
    // m_buttons and m_separators, so the order and number of operations must not change after
    // buildStrip.
    QList<std::shared_ptr<UnionOperation>> all;
    for (const auto& group : m_operations)
        all << group;
    return all;
}

QPushButton* UnionConfigViewController::operationButton(qsizetype index) const
{
    // Gives null for a position without a button, which callers have to test.
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void UnionConfigViewController::buildStrip()
{
    const QList<std::shared_ptr<UnionOperation>> all = allOperations();
    const QFontMetricsF metrics(stripFont());
    const QPointer<UnionConfigViewController> self(this);
    // Adds exactly one entry to m_buttons and one to m_separators per operation, which layoutStrip
    // relies on when it uses one index for both.
    for (qsizetype i = 0; i < all.size(); ++i) {
        const auto& operation = all.at(i);
        auto* button = new KVButton(m_strip);
        button->setObjectName(QStringLiteral("operation%1").arg(int(operation->action())));
        button->setText(operation->title());
        button->setToolTip(operation->toolTip().value_or(QString()));
        button->setFont(stripFont());
        button->setEnabled(operation->enabled());
        const int width =
            operationItemWidth(metrics.boundingRect(QRectF(0, 0, 1000, 40), 0, operation->title()).width());
        // The button is 10 narrower and 8 lower than its slot. layoutStrip places it 5 in and 4
        // down, which leaves a gap of 10 between neighbours.
        button->setFixedSize(width - 10, kButtonHeight - 8);
        // The full slot width is kept on the button, so laying out again after a resize needs no
        // new measuring.
        button->setProperty("itemWidth", width);
        if (operation->action() == UnionOperation::Action::back && operation->enabled()) {
            setBgColor(button, Qt::transparent);
            setBorderWidth(button, 1.0);
            setBorderColor(button, QColor(Qt::lightGray));
        }
        // The lambda holds the operation by shared pointer, so the click acts on the same object
        // whose enabled state setOperationsEnabled changes.
        connect(button, &QPushButton::clicked, this, [self, operation] {
            if (self)
                self->perform(operation);
        });
        m_buttons << button;
        // A button without a separator still adds a null entry, which keeps the two lists in step.
        QWidget* separator = nullptr;
        if (separatorAfter(m_operations, i)) {
            separator = new QWidget(m_strip);
            separator->setFixedSize(1, kButtonHeight - 16);
            setBgColor(separator, QColor(110, 110, 120));
        }
        m_separators << separator;
    }
    layoutStrip();
}

void UnionConfigViewController::layoutStrip()
{
    // Before the first real layout the strip may have hardly any width. The lower limit of 200
    // avoids putting every button on a line of its own.
    const int available = std::max(m_strip->width(), 200);
    int x = 0;
    int y = 0;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QList<int> lines; // the line each button lands on
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        const int width = m_buttons.at(i)->property("itemWidth").toInt();
        // Wraps when the slot would pass the right edge. With 300 available and slots of 120, 120
        // and 100, the third would end at 340 and so starts the next line. The test x > 0 lets a
        // slot wider than the strip stay on an empty line instead of leaving that line blank.
        if (x > 0 && x + width > available) {
            x = 0;
            y += kButtonHeight;
        }
        lines << y;
        // Lines are filled the same way in both directions and only mirrored here. With 300
        // available, the first slot of 120 starts at 0 from left to right and at 180 from right to
        // left. The separator follows on the slot's trailing edge.
        const int left = rtl ? available - x - width : x;
        m_buttons.at(i)->move(left + 5, y + 4);
        if (QWidget* separator = m_separators.at(i))
            separator->move(rtl ? left : left + width - 1, y + 8);
        x += width;
    }
    // A separator stands between two buttons of one line, never at a line's end.
    for (qsizetype i = 0; i < m_separators.size(); ++i) {
        // Needs the lines of all buttons, so it runs as a second pass. The last button has no
        // successor, and i + 1 < lines.size() hides its separator without reading past the list.
        if (QWidget* separator = m_separators.at(i))
            separator->setVisible(i + 1 < lines.size() && lines.at(i + 1) == lines.at(i));
    }
    // Fixed to the number of lines just laid out, so the strip takes no more height than its
    // buttons need.
    m_strip->setFixedHeight(m_buttons.isEmpty() ? 0 : y + kButtonHeight);
}

void UnionConfigViewController::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutStrip();
}

void UnionConfigViewController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The layout made in the constructor used provisional sizes, so strip and grid are placed
    // again once the widget is shown.
    layoutStrip();
    layoutUnionView();
}

void UnionConfigViewController::layoutUnionView()
{
    const QRect grid = m_unionView->geometry();
    const QSize super = m_scrollArea->viewport() ? m_scrollArea->viewport()->size() : QSize();
    // The content is at least as wide and high as the visible area, which leaves room to centre a
    // small grid, and grows with a large one so that it can be scrolled.
    const int W = std::max(grid.x() + grid.width(), super.width());
    const int H = std::max(grid.y() + grid.height(), super.height());
    // Centres the grid with a margin of at least 10. A grid 400 wide in a view of 1000 lands at
    // 300. One 1200 wide, already at 10, makes W 1210; the computed 5 is raised to 10.
    m_unionView->move(std::max(10, int((W - grid.width()) * 0.5)), 10);
    const QRect moved = m_unionView->geometry();
    // The grid has just moved, so its new right and bottom edges are taken into account. Otherwise
    // the part pushed out by the margin could not be scrolled to.
    m_contentView->resize(std::max(W, moved.x() + moved.width()), std::max(H, moved.y() + moved.height()));
}

void UnionConfigViewController::tellUnavailable()
{
    Utils::shareInstance()->showDialogWithType(
        Utils::information, am::localized(QStringLiteral("kl_function_unavailable")), Utils::ClickAction());
}

void UnionConfigViewController::perform(const std::shared_ptr<UnionOperation>& operation)
{
    using Action = UnionOperation::Action;
    // Checked again here, so a disabled operation does nothing even when it is called without its
    // button.
    if (!operation || !operation->enabled())
        return;
    // The instruction callbacks below hold this copy of the pointer. They keep describing the
    // union for which the operation was started, even if editing puts another one into m_data
    // meanwhile.
    const auto data = m_data;
    switch (operation->action()) {
    case Action::back:
        if (NSNavigationController* navi = navigationController(this))
            navi->popViewControllerAnimated(true);
        return;
    case Action::edit:
        editAction();
        return;
    case Action::clearVideo:
        // The work may capture this because confirmThen checks that the screen still exists before
        // running it. sendInsForAllDevice itself asks nothing, so the question has to be put here.
        confirmThen([this] { sendInsForAllDevice(insClearVideos, 0); });
        return;
    case Action::deleteVideo: {
        const QPointer<UnionConfigViewController> self(this);
        // Typing the number takes the place of a confirmation. Closing the dialog without a value
        // deletes nothing.
        parvel::Dialog::showInput(am::localized(QStringLiteral("kl_ask_delete_index")), std::nullopt,
                                  std::nullopt, parvel::Dialog::ShowStyle::modalWindow, this,
                                  [self](std::optional<QString> typed) {
                                      if (self && typed)
                                          self->deleteVideoWithText(*typed);
                                  });
        return;
    }
    case Action::openWhiteBlank:
        confirmThen([this] { sendInsForAllDevice(insSetBackgroundMode, 1); });
        return;
    case Action::closeWhiteBlank:
        confirmThen([this] { sendInsForAllDevice(insSetBackgroundMode, 0); });
        return;
    case Action::defaultMask:
        // The mask operations are not wrapped in confirmThen, because sendInsMaps already asks;
        // wrapping them would ask twice.
        sendInsMaps([data](const std::shared_ptr<NetworkingDevice>& device) {
            return data->maskInstructions(device);
        });
        return;
    case Action::onlyOpenMask:
        // Each member gets a map of its own: mode 1 for a device at the top of the union and 2 for
        // the others, which are the top and bottom mask entries of the parameter page.
        sendInsMaps([data](const std::shared_ptr<NetworkingDevice>& device) {
            return std::map<int, qint16>{{insSetMaskMode, qint16(data->isTop(device) ? 1 : 2)}};
        });
        return;
    case Action::closeMask:
        sendInsMaps([](const std::shared_ptr<NetworkingDevice>&) {
            return std::map<int, qint16>{{insSetMaskMode, 0}};
        });
        return;
    case Action::cutAndUpload:
        chooseFile(false, downloadsDirectory(), [this](const QString& path) { cutAndUpload(path); });
        return;
    case Action::uploadCutted:
        // The folder must exist before the dialog opens, because chooseFile falls back to the home
        // folder for a path that is not a directory.
        QDir().mkpath(transcodedDirectory());
        chooseFile(true, transcodedDirectory(), [this](const QString& folder) { uploadTiles(folder); });
        return;
    case Action::uploadSame:
        chooseFile(false, downloadsDirectory(), [this](const QString& path) { uploadSame(path); });
        return;
    case Action::refreshIP:
        refreshIPAction();
        return;
    case Action::openWifiSync:
        wifiSyncAction(true);
        return;
    case Action::closeWifiSync:
        wifiSyncAction(false);
        return;
    case Action::refreshWifiSync:
        refreshWifiSyncAction();
        return;
    }
}

std::optional<qint16> UnionConfigViewController::deleteIndexOf(const QString& typed)
{
    // Turns the number the operator sees into the index the device uses: "1" gives 0 and "7" gives
    // 6. toInt accepts blanks around a number, so the comparison with the trimmed text is what
    // refuses " 7". The upper limit keeps the value within 16 bits.
    bool ok = false;
    const int n = typed.toInt(&ok, 10);
    // Item numbers count from 1; 0 or below would reach the devices as a negative index.
    if (!ok || typed != typed.trimmed() || n < 1 || n > 32767)
        return std::nullopt;
    return qint16(n - 1);
}

void UnionConfigViewController::deleteVideoWithText(const QString& typed)
{
    // Text that gives no index sends nothing, so a slip of the keyboard never removes another
    // item.
    if (const std::optional<qint16> index = deleteIndexOf(typed))
        sendInsForAllDevice(insDeleteVideo, *index);
}

void UnionConfigViewController::confirmThen(std::function<void()> work)
{
    const QPointer<UnionConfigViewController> self(this);
    Utils::shareInstance()->showDialogWithType(
        Utils::confirmation, am::localized(QStringLiteral("kl_confirm_operate")), [self, work](bool ok) {
            // Declining and a screen closed while the question was open end the same way: the work
            // is dropped.
            if (ok && self)
                work();
        });
}

void UnionConfigViewController::sendInsForAllDevice(KVInsCode type, qint16 value)
{
    startFanOut([type, value](InstructionFanOut& fan) { fan.sendIns(type, value); });
}

void UnionConfigViewController::sendInsMaps(InstructionFanOut::Instructions instructions)
{
    // The instructions are captured by value, since the answer comes after this method has
    // returned.
    confirmThen([this, instructions] {
        startFanOut([instructions](InstructionFanOut& fan) { fan.sendInsMaps(instructions); });
    });
}

void UnionConfigViewController::startFanOut(const std::function<void(InstructionFanOut&)>& send)
{
    // The fan-out is a child of the screen and shares the limiter, so two operations started one
    // after the other compete for the same places.
    auto* fan = new InstructionFanOut(m_limiter, m_connector, m_data->allDevices(), this);
    m_fanOut = fan;
    // The work is handed over first, and presentFanOutSheet reads the rows from the fan-out
    // afterwards.
    send(*fan);
    QStringList titles;
    // Titles must come from the same device list, in the same order, as the fan-out was given,
    // because row and title are paired by index.
    for (const auto& device : m_data->allDevices())
        titles << device->name();
    presentFanOutSheet(fan, titles, QStringLiteral("fanOutSheet"));
}

void UnionConfigViewController::presentFanOutSheet(MemberFanOut* fan, const QStringList& titles,
                                                   const QString& name)
{
    QList<parvel::MultyProgressDialogController::ProgressData> rows;
    for (int i = 0; i < fan->rows().size(); ++i)
        rows << parvel::MultyProgressDialogController::ProgressData{fan->rows().at(i), titles.value(i)};
    // Its confirm only closes the sheet: the work goes on and ends by itself.
    auto* sheet = new parvel::MultyProgressDialogController(rows, fan->total());
    sheet->setObjectName(name);
    // Room for a member's name and why it failed.
    sheet->setMinimumWidth(kFanOutSheetWidth);
    m_sheet = sheet;
    // The sheet can be closed long before the work ends, so the handler below holds it as a
    // guarded pointer.
    const QPointer<parvel::MultyProgressDialogController> shown(sheet);
    // The fan-out is both sender and context, so the connection ends with it and does not depend
    // on the sheet.
    connect(fan, &MemberFanOut::finished, fan, [fan, shown, titles](const QList<MemberResult>& results) {
        showOutcome(shown, titles, results);
        // Deleted later and not at once, because this runs inside a signal of the object being
        // deleted.
        fan->deleteLater();
    });
    parvel::Dialog::present(sheet, parvel::Dialog::ShowStyle::sheet, this);
}

TranscodeManager* UnionConfigViewController::transcoder()
{
    // Made at first use and then kept. The tool paths are read at that moment and not again by
    // this screen.
    if (!m_transcoder)
        m_transcoder = new TranscodeManager(
            {AppSettings::ffmpegPath(), AppSettings::ffprobePath(), transcodedDirectory()}, this);
    return m_transcoder;
}

void UnionConfigViewController::chooseFile(bool directories, const QString& startAt,
                                           std::function<void(QString)> chosen)
{
    auto* panel = new QFileDialog(this);
    // The panel is opened without waiting, so nobody else would be left to delete it.
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setOption(QFileDialog::DontUseNativeDialog);
    // The same panel serves for tile folders and for single files; only files are filtered by
    // type.
    panel->setFileMode(directories ? QFileDialog::Directory : QFileDialog::ExistingFile);
    if (directories)
        panel->setOption(QFileDialog::ShowDirsOnly);
    else
        panel->setNameFilters({fileDialogNameFilter(am::localized(QStringLiteral("kl_supported_files")),
                                                    supportedFileTypes())});
    // A starting folder that does not exist is replaced by the home folder.
    panel->setDirectory(QFileInfo(startAt).isDir() ? startAt : QDir::homePath());
    const QPointer<UnionConfigViewController> self(this);
    connect(panel, &QFileDialog::fileSelected, this, [self, chosen](const QString& path) {
        if (self && !path.isEmpty())
            chosen(path);
    });
    // Returns at once; chosen runs later from the signal, and not at all when the panel is
    // cancelled.
    panel->open();
}

void UnionConfigViewController::transcodeThen(TranscodeRun run, const QString& path, qint64 firstUnits,
                                              std::function<void(const QString&)> next)
{
    const TranscodeProgress progress;
    // Lets a run begin with part of its bar filled: 5 of 100 for a plain transcoding and 0 for a
    // cut. The follower never moves the bar back below it.
    progress.row->setCompletedUnitCount(firstUnits);
    auto* sheet = new parvel::MultyProgressDialogController(
        {{progress.row, am::localized(QStringLiteral("kl_cut_transcode"))}}, progress.total, false, 200);
    sheet->setObjectName(QStringLiteral("transcodeSheet"));
    // A hung ffmpeg never leaves a sheet that cannot be closed.
    const QPointer<UnionConfigViewController> self(this);
    // Cancelling only asks the transcoder to stop. The sheet is dealt with when the outcome
    // arrives in the callback below.
    sheet->setCancelAction([self] {
        if (self && self->m_transcoder)
            self->m_transcoder->cancel();
    });
    m_sheet = sheet;
    // The sheet is shown and remembered in a guarded pointer before the run starts, so even a run
    // that ends at once finds it.
    parvel::Dialog::present(sheet, parvel::Dialog::ShowStyle::sheet, this);
    const QPointer<parvel::MultyProgressDialogController> shown(sheet);
    (transcoder()->*run)(path, *m_data, progress.follower(),
                         [self, shown, progress, next](const TranscodeManager::Outcome& outcome) {
                             // Checked first because next usually captures the screen without a
                             // guard of its own.
                             if (!self)
                                 return;
                             if (!outcome.ok()) {
                                 transcodeFailed(progress, shown, outcome);
                                 return;
                             }
                             // The finished sheet is closed before next opens the one for the
                             // uploads. If the operator has already closed it, the work continues
                             // all the same.
                             if (shown)
                                 shown->dismiss();
                             next(outcome.path);
                         });
}

void UnionConfigViewController::cutAndUpload(const QString& path)
{
    // The outcome of a cut is a folder of tiles, so it continues on the same path as a folder
    // chosen by hand, including the check of its grid size.
    transcodeThen(&TranscodeManager::cut, path, 0, [this](const QString& folder) { uploadTiles(folder); });
}

void UnionConfigViewController::uploadTiles(const QString& folder)
{
    // A folder without a readable size skips the comparison below and is uploaded without a
    // question.
    const auto size = tileFolderSize(folder);
    // Which tile goes to which member is worked out before the question, and the same list is used
    // after it. A folder that yields no upload ends here, without a sheet.
    const QList<MemberUpload> uploads = tileUploads(folder, *m_data);
    if (uploads.isEmpty())
        return;
    if (size && (size->first != m_data->row() || size->second != m_data->colomn())) {
        // Cut for another grid: the operator decides, knowing both sizes.
        const QString text = am::localized(QStringLiteral("kl_tile_size_mismatch"))
                                 .arg(QStringLiteral("%1 x %2").arg(size->first).arg(size->second),
                                      QStringLiteral("%1 x %2").arg(m_data->row()).arg(m_data->colomn()));
        const QPointer<UnionConfigViewController> self(this);
        Utils::shareInstance()->showDialogWithType(Utils::confirmation, text,
                                                   [self, uploads, folder](bool ok) {
                                                       if (ok && self)
                                                           self->startUploads(uploads, folder);
                                                   });
        return;
    }
    startUploads(uploads, folder);
}

void UnionConfigViewController::uploadSame(const QString& path)
{
    // Every member gets the same path. No folder is passed on, so nothing is held during the
    // upload.
    transcodeThen(&TranscodeManager::transcode, path, 5, [this](const QString& file) {
        QList<MemberUpload> uploads;
        for (const auto& device : m_data->allDevices())
            uploads << MemberUpload{device, file};
        startUploads(uploads, QString());
    });
}

void UnionConfigViewController::startUploads(QList<MemberUpload> uploads, const QString& heldFolder)
{
    // A new cut leaves a folder alone while its tiles are being uploaded.
    const bool held = !heldFolder.isEmpty() && TranscodeManager::holdFolder(heldFolder);
    // Runs whether or not the hold succeeded; held only decides if there is something to release
    // at the end.
    auto* fan = new UploadFanOut(m_limiter, m_connector, std::move(uploads), this);
    m_uploadFanOut = fan;
    // Releasing is tied to a hold that was really taken, so this upload never gives up one it does
    // not own. The connection is made before the start, so the end cannot be missed.
    if (held)
        connect(fan, &UploadFanOut::finished, fan,
                [heldFolder] { TranscodeManager::releaseFolder(heldFolder); });
    presentFanOutSheet(fan, fan->rowTitles(), QStringLiteral("uploadSheet"));
    // Started last: by now the sheet exists and listens for the end, even if all uploads finish
    // immediately.
    fan->start();
}

void UnionConfigViewController::refreshIPAction()
{
    const auto socket = KVUdpSocket::shared();
    if (!socket)
        return;
    const QList<std::shared_ptr<NetworkingDevice>> devices = m_data->allDevices();
    // Each member adds 100 units, so four members make a total of 400 and every one found moves
    // the bar by a quarter.
    auto total = am::Progress::create(qint64(devices.size()) * 100);
    QList<parvel::MultyProgressDialogController::ProgressData> rows;
    QList<std::shared_ptr<am::Progress>> progresses;
    for (const auto& device : devices) {
        auto row = am::Progress::create(100);
        total->addChild(row, 100);
        rows << parvel::MultyProgressDialogController::ProgressData{row, device->name()};
        progresses << row;
    }
    const QPointer<UnionConfigViewController> self(this);
    auto* sheet = new parvel::MultyProgressDialogController(
        rows, total, true, std::nullopt, [self, socket, devices, progresses] {
            // Comes before the check for the screen, because the search has no useful end of its
            // own and must stop even when the screen has gone.
            socket->stopSearch();
            if (!self)
                return;
            // The reports have already changed the addresses in the device objects; this step
            // stores them. A failed write is told to the operator, while the tool tips and the
            // list of missing members still follow.
            const UnionDataUtil::WriteResult result =
                UnionDataUtil::updateLocalData(self->m_data, UnionDataUtil::localDataUrl());
            if (!result)
                Utils::shareInstance()->showDialogWithType(Utils::information,
                                                           am::localized(QStringLiteral("kl_add_file_fail")),
                                                           Utils::ClickAction());
            self->m_unionView->updateToolTips();
            // The members the search did not report kept their old addresses: named, so that the
            // operator knows which ones may not answer there.
            QStringList notFound;
            for (qsizetype i = 0; i < devices.size(); ++i) {
                // A row reaches 100 only through a report. If two members had the same name, only
                // the first would get there and the second would be listed as not found.
                if (progresses.at(i)->completedUnitCount() < 100)
                    notFound << devices.at(i)->name();
            }
            if (!notFound.isEmpty())
                Utils::shareInstance()->showDialogWithType(
                    Utils::information,
                    am::localized(QStringLiteral("kl_union_members_not_found"))
                        .arg(notFound.join(QStringLiteral(", "))),
                    Utils::ClickAction());
        });
    sheet->setObjectName(QStringLiteral("refreshSheet"));
    m_sheet = sheet;
    parvel::Dialog::present(sheet, parvel::Dialog::ShowStyle::sheet, this);
    // Until stopped; each report is applied on this thread, to the first member of its name.
    socket->continuesSearchWithDuration(1e9,
                                        [self, devices, progresses](const KVDeviceEntry& entry) {
                                            // The report is moved to the GUI thread because it
                                            // changes devices and progress rows that the screen
                                            // also reads. The entry is copied into the step, as
                                            // the reference ends with the call.
                                            QMetaObject::invokeMethod(
                                                QCoreApplication::instance(),
                                                [self, devices, progresses, entry] {
                                                    if (!self)
                                                        return;
                                                    const QString name = entry.value(QStringLiteral("name"));
                                                    const QString ip = entry.value(QStringLiteral("ip"));
                                                    for (int i = 0; i < devices.size(); ++i) {
                                                        if (devices.at(i)->name() != name)
                                                            continue;
                                                        // A report without an address never blanks a known
                                                        // one.
                                                        if (!ip.isEmpty())
                                                            devices.at(i)->setIp(ip);
                                                        // Set even when the report brought no address: the
                                                        // member was seen, so it counts as found and keeps
                                                        // the address it had.
                                                        progresses.at(i)->setCompletedUnitCount(100);
                                                        break;
                                                    }
                                                },
                                                Qt::QueuedConnection);
                                        },
                                        {});
}

void UnionConfigViewController::setOperationsEnabled(const QList<UnionOperation::Action>& actions,
                                                     bool enabled)
{
    const auto all = allOperations();
    // Operation and button are changed together. perform looks at the operation and the operator
    // sees the button, so changing just one would make them disagree.
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (!actions.contains(all.at(i)->action()))
            continue;
        all.at(i)->setEnabled(enabled);
        if (QPushButton* button = operationButton(i))
            button->setEnabled(enabled);
    }
}

void UnionConfigViewController::setRefreshEnabled(bool enabled)
{
    setOperationsEnabled({UnionOperation::Action::refreshWifiSync}, enabled);
}

void UnionConfigViewController::setWifiSyncEnabled(bool enabled)
{
    setOperationsEnabled({UnionOperation::Action::openWifiSync, UnionOperation::Action::closeWifiSync},
                         enabled);
}

void UnionConfigViewController::wifiSyncAction(bool open)
{
    // Without a master there is nobody to send the command to. This returns before the buttons are
    // disabled, as nothing would enable them again.
    const std::shared_ptr<NetworkingDevice> master = m_data->masterDevice();
    if (!master)
        return;
    // All three sync operations are off while one is running, so two commands cannot overlap. Each
    // way out through sendWifiSync and its replies turns them on again.
    setRefreshEnabled(false);
    setWifiSyncEnabled(false);
    const QPointer<UnionConfigViewController> self(this);
    // Kept as a function because it runs either at once or after the last slave has answered.
    auto connectMaster = [self, master, open] {
        if (!self)
            return;
        self->m_connector->connectDevice(master, [self, master, open](bool ok, int) {
            if (self)
                self->sendWifiSync(ok, open, master);
        });
    };
    QList<std::shared_ptr<NetworkingDevice>> slaves;
    // Only opening needs the slaves. For closing, the list stays empty and the master is connected
    // straight away.
    if (open) {
        for (const auto& device : m_data->allDevices()) {
            if (!device->isMaster())
                slaves << device;
        }
    }
    if (slaves.isEmpty()) {
        connectMaster();
        return;
    }
    // The slaves first (through the shared limiter), whatever each one's result; then the master.
    auto left = std::make_shared<int>(int(slaves.size()));
    // The counter is shared by all callbacks and starts at the number of slaves. With three slaves
    // the third answer brings it to 0 and connects the master, exactly once. It is a plain int, so
    // the callbacks have to run on one thread.
    for (const auto& slave : slaves) {
        m_limiter->enqueue([self, slave, left, connectMaster](std::function<void()> release) {
            // Even with the screen gone, the place in the limiter is given back; otherwise work
            // waiting behind it would never start.
            if (!self) {
                release();
                return;
            }
            self->m_connector->connectDevice(slave, [release, left, connectMaster](bool, int) {
                // The place is freed before the master is connected, so that step does not hold
                // one it no longer needs.
                release();
                if (--*left == 0)
                    connectMaster();
            });
        });
    }
}

void UnionConfigViewController::sendWifiSync(bool connected, bool open,
                                             const std::shared_ptr<NetworkingDevice>& master)
{
    if (!connected || !m_manager) {
        // The buttons never stay dead after a master that could not be reached.
        setRefreshEnabled(true);
        setWifiSyncEnabled(true);
        return;
    }
    QJsonObject command{{QStringLiteral("type"), open ? jsonOpenWifiSync : jsonCloseWifiSync}};
    if (open) {
        QJsonArray slaveList;
        for (const auto& device : m_data->allDevices()) {
            // The master receives this command, so it does not appear in its own list of slaves.
            if (device->isMaster())
                continue;
            const QString password = m_manager->pwdOfDevice(device->name()).value_or(QString());
            // A slave without a stored password is left out, because the master could not log in
            // to it. The list may therefore be shorter than the union, or empty.
            if (password.isEmpty())
                continue;
            // An unknown address is sent as a JSON null and not as an empty string, so the key is
            // present in every entry.
            slaveList.append(QJsonObject{
                {QStringLiteral("sn"), device->name()},
                {QStringLiteral("ip"), device->ip().isEmpty() ? QJsonValue() : QJsonValue(device->ip())},
                {QStringLiteral("psd"), password}});
        }
        command.insert(QStringLiteral("slaveList"), slaveList);
    }
    const QPointer<UnionConfigViewController> self(this);
    const auto onGui = onGuiOf(self);
    // The command carrying passwords goes only over the master's checked connection.
    m_manager->fetchInsSocketWithDevice(master, MemberConnector::kUnionMode)
        ->sendJsonCommanndWithParams(
            command,
            [onGui, open](const KVOperation&, int, const KVResult& result) {
                // The bytes are copied out here, because result is a reference into the reply and
                // the posted step runs after this call has returned.
                const QByteArray answer = answerBytes(result);
                onGui([answer, open](UnionConfigViewController* screen) {
                    screen->wifiSyncCommandAnswered(answer, open);
                });
            },
            [onGui](const KVOperation&, int, const KVResult&) {
                // A failed command only gives the buttons back; the grid keeps what it showed
                // before.
                onGui([](UnionConfigViewController* screen) {
                    screen->setRefreshEnabled(true);
                    screen->setWifiSyncEnabled(true);
                });
            });
}

void UnionConfigViewController::wifiSyncCommandAnswered(const QByteArray& answer, bool open)
{
    // Done first, so that none of the early returns below leaves the operations disabled.
    setRefreshEnabled(true);
    setWifiSyncEnabled(true);
    if (answer.isEmpty() || !WifiSyncModel::decode(answer))
        return;
    // The answer's own status says whether the master took the command.
    const QJsonValue status = QJsonDocument::fromJson(answer).object().value(QStringLiteral("status"));
    // A missing status, or one that is not a number, does not count as a refusal. A status of 0
    // shows the message and stops; 1 goes on.
    if (status.isDouble() && status.toInt() != 1) {
        Utils::shareInstance()->showDialogWithType(Utils::information,
                                                   am::localized(QStringLiteral("kl_fail")) +
                                                       QLatin1Char(',') +
                                                       am::localized(QStringLiteral("kl_connecting")),
                                                   Utils::ClickAction());
        return;
    }
    // After opening, the master is asked for its slave list, which fills the grid with their
    // state. After closing there is no list to ask for, so the items are laid out without one.
    if (open)
        refreshWifiSyncAction();
    else
        m_unionView->layoutItems();
}

void UnionConfigViewController::showWifiSyncUnsupported(const std::shared_ptr<NetworkingDevice>& master)
{
    Utils::shareInstance()->showDialogWithType(
        Utils::information,
        am::localized(QStringLiteral("kl_refresh_wifi_sync")) + QLatin1Char(',') +
            am::localized(QStringLiteral("kl_unsupport_tip")) + QLatin1Char(':') + master->name(),
        Utils::ClickAction());
}

void UnionConfigViewController::refreshWifiSyncAction()
{
    const std::shared_ptr<NetworkingDevice> master = m_data->masterDevice();
    if (!master)
        return;
    // Turned off before the connection starts and enabled again separately: every way out brings
    // back the refresh, while opening and closing return only with an answer that is not empty.
    setRefreshEnabled(false);
    setWifiSyncEnabled(false);
    const QPointer<UnionConfigViewController> self(this);
    m_connector->connectDevice(master, [self, master](bool ok, int) {
        if (!self)
            return;
        if (!ok || !self->m_manager) {
            self->setRefreshEnabled(true);
            return;
        }
        const auto onGui = onGuiOf(self);
        // Asks for one named entry; the request holds the query type and a source array with a
        // single object whose name is "slaveList".
        const QJsonObject query{
            {QStringLiteral("type"), jsonQuery},
            {QStringLiteral("source"),
             QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("slaveList")}}}}};
        self->m_manager->fetchInsSocketWithDevice(master, MemberConnector::kUnionMode)
            ->sendJsonCommanndWithParams(
                query,
                [onGui, master](const KVOperation&, int, const KVResult& result) {
                    // Copied before posting, for the same reason as in sendWifiSync: the reply
                    // does not outlive this call.
                    const QByteArray answer = answerBytes(result);
                    onGui([answer, master](UnionConfigViewController* screen) {
                        screen->setRefreshEnabled(true);
                        // A reply without content is taken to mean that the master does not know
                        // this query.
                        if (answer.isEmpty()) {
                            screen->showWifiSyncUnsupported(master);
                            return;
                        }
                        screen->setWifiSyncEnabled(true);
                        // An answer that cannot be decoded leaves the grid as it is.
                        if (const auto model = WifiSyncModel::decode(answer))
                            screen->m_unionView->layoutItems(model->slaveList);
                    });
                },
                [onGui, master](const KVOperation& operation, int code, const KVResult&) {
                    // The name of the device that answered is taken out of the operation now,
                    // since the step runs when the reference is no longer valid.
                    onGui(
                        [code, master, answeredBy = operation.answeredBy](UnionConfigViewController* screen) {
                            screen->setRefreshEnabled(true);
                            if (code == socketCodeUnsupported)
                                screen->showWifiSyncUnsupported(master);
                            else
                                Utils::shareInstance()->showDialogWithType(
                                    Utils::information, memberRequestFailureText(code, answeredBy),
                                    Utils::ClickAction());
                        });
                });
    });
}

void UnionConfigViewController::editAction()
{
    NSNavigationController* navi = navigationController(this);
    if (!navi)
        return;
    const QPointer<UnionConfigViewController> self(this);
    // The editor hands back the saved union as a new pointer. Work already started keeps the one
    // it copied, while everything begun afterwards uses the new one.
    navi->pushViewController(new UnionEditViewController(m_data,
                                                         [self](std::shared_ptr<UnionData> saved) {
                                                             if (!self)
                                                                 return;
                                                             self->m_data = saved;
                                                             // The grid is rebuilt first and centred last,
                                                             // because layoutUnionView reads the size that reload
                                                             // has given it.
                                                             self->m_unionView->reload(*saved);
                                                             self->m_nameLabel->setText(saved->name());
                                                             self->layoutUnionView();
                                                         }),
                             true);
}

void UnionConfigViewController::unionContainerDidClickSettingOf(UnionContainer*, UnionDeviceItemView* item)
{
    // A cell of the grid may have no device; clicking it does nothing.
    if (item && item->device())
        openMemberScreen(item->device(), true);
}

void UnionConfigViewController::unionContainerDidClickNameOf(UnionContainer*, UnionDeviceItemView* item)
{
    if (item && item->device())
        openMemberScreen(item->device(), false);
}

QRect UnionConfigViewController::memberWindowGeometry(const QSize& hint, const QRect& over,
                                                      const QRect& available)
{
    // An invalid hint, as passed for the play list, has sides of -1, so the minimum size wins on
    // both.
    QSize size = hint.expandedTo(kMemberWindowSize);
    // Limiting the size to the screen also keeps the limits of the clamps below in order;
    // std::clamp is undefined when its lower limit exceeds the upper one.
    if (available.isValid())
        size = size.boundedTo(available.size());
    QRect frame(QPoint(), size);
    frame.moveCenter(over.center());
    if (!available.isValid())
        return frame;
    // Shifted, never shrunk further: the whole window on the screen.
    frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()));
    // bottom() of a QRect is top + height - 1, hence the + 1. On a screen from 0 with a height of
    // 1080, a window of 700 can start at 380 at most.
    frame.moveTop(std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
    return frame;
}

void UnionConfigViewController::openMemberScreen(const std::shared_ptr<NetworkingDevice>& device,
                                                 bool settings)
{
    // Copied before connecting, so a factory registered meanwhile does not affect this opening. A
    // missing one is reported right away, without connecting for nothing.
    const MemberScreenFactory factory = settings ? settingsFactory() : playlistFactory();
    if (!factory) {
        tellUnavailable();
        return;
    }
    const QPointer<UnionConfigViewController> self(this);
    m_connector->connectDevice(device, [self, device, factory, settings](bool ok, int) {
        // A failed connection is not reported here, as the connector's hooks have the task of
        // telling the operator.
        if (!self || !ok)
            return;
        QWidget* screen = factory(device);
        if (!screen)
            return;
        // A modal window of its own over the union screen, large enough for its content.
        QWidget* shown = screen;
        // The play list is put into a navigation container of its own, so that it can push further
        // screens inside its window. The settings screen is shown directly.
        if (!settings) {
            auto* navi = new NSNavigationController(screen);
            navi->setMinimunSize(QSizeF(kMemberWindowSize));
            shown = navi;
        }
        QWidget* over = self->window();
        // A dialog of the union's window: only then is it marked as belonging to that window
        // (transient for it), so that a window manager keeps it above it; a plain window falls
        // behind the union's window the next time that one is raised, and blocks it unseen.
        shown->setParent(over, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                   Qt::WindowMinMaxButtonsHint);
        // Without a known display an empty rectangle is passed, and the window is then only
        // centred over the union's window. The geometry is set after setParent, which hides the
        // widget and applies the new window flags.
        const QScreen* display = over->screen();
        // The play-list container keeps its window at its minimum size when shown.
        shown->setGeometry(memberWindowGeometry(settings ? shown->sizeHint() : QSize(), over->frameGeometry(),
                                                display ? display->availableGeometry() : QRect()));
        shown->setAttribute(Qt::WA_DeleteOnClose);
        // Blocks only the union's window and the call returns at once, so the window has to delete
        // itself when it is closed.
        shown->setWindowModality(Qt::WindowModal);
        shown->show();
    });
}

} // namespace korvane
