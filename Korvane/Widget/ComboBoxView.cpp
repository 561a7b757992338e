#include "Widget/ComboBoxView.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/NibLoadable.h"
#include "Widget/Basic/ViewLayer.h"
#include "Widget/ComboBoxDrag.h"

#include <Ambrel/Dispatch.h>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

namespace korvane {

namespace {

const QColor kFieldBackground(48, 51, 68);

QIcon chevronIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    path.moveTo(8, 12);
    path.lineTo(16, 20);
    path.lineTo(24, 12);
    p.drawPath(path);
    return QIcon(pixmap);
}

const bool kNibRegistered = [] {
    registerNib(QStringLiteral("ComboBoxView"), [](QWidget*) -> QObjectList {
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("contentView"));
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(8, 0, 0, 0);
        row->setSpacing(0);
        auto* field = new QLineEdit;
        field->setObjectName(QStringLiteral("infoField"));
        field->setReadOnly(true);
        field->setFrame(false);
        field->setFocusPolicy(Qt::NoFocus);
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, globalTextColor());
        field->setPalette(palette);
        auto* button = new QPushButton;
        button->setObjectName(QStringLiteral("btnDragDown"));
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(chevronIcon());
        button->setIconSize(QSize(16, 16));
        button->setFixedWidth(30);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        row->addWidget(field, 1);
        row->addWidget(button);
        return {content};
    });
    return true;
}();

} // namespace

// Closes the list at a left press anywhere outside the list and the control. Installed
// on the application; the press always goes on unchanged.
class ComboBoxOutsidePressMonitor : public QObject {
public:
    explicit ComboBoxOutsidePressMonitor(ComboBoxView* box) : QObject(box), m_box(box)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && m_box->m_isDragWindowShow) {
            auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::LeftButton && !m_box->isPointInSubWindow(press->globalPosition()))
                m_box->hideDragWindow();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ComboBoxView* m_box;
};

ComboBoxView::ComboBoxView(QWidget* parent) : QWidget(parent)
{
    Q_UNUSED(kNibRegistered)
    // Its field and button take no focus: the control itself does, for the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    loadNibView(plainClassName(this));
    initBgColor();
    initDelegate();
    initData();
    new ComboBoxOutsidePressMonitor(this);
}

ComboBoxView::~ComboBoxView()
{
    if (m_dragWC) {
        // Closing must not call back into a control that is going away.
        m_dragWC->disconnect(this);
        delete m_dragWC;
    }
}

void ComboBoxView::loadNibView(const QString& name)
{
    QWidget* content = loadNibContent(this, name);
    if (!content)
        return;
    m_contentView = content;
    m_infoField = content->findChild<QLineEdit*>(QStringLiteral("infoField"));
    m_btnDragDown = content->findChild<QPushButton*>(QStringLiteral("btnDragDown"));
    if (m_btnDragDown)
        connect(m_btnDragDown, &QPushButton::clicked, this, &ComboBoxView::clickToShowDragWindow);
    // The field is read-only and shows only the choice: pressing it is pressing the button.
    if (m_infoField)
        m_infoField->installEventFilter(this);
}

bool ComboBoxView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_infoField && isEnabled() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The control takes the focus, as a click on any control does, for the keys that follow.
        if (focusPolicy() & Qt::ClickFocus)
            setFocus(Qt::MouseFocusReason);
        clickToShowDragWindow();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ComboBoxView::initData()
{
    m_isDragWindowShow = false;
    m_focusWindow = QGuiApplication::focusWindow();
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ComboBoxView::windowDidResignKey);
}

void ComboBoxView::initDelegate()
{
    // The field is read-only; nothing of its editing is handled here.
}

void ComboBoxView::initBgColor()
{
    if (m_contentView)
        setBgColor(m_contentView, kFieldBackground);
    if (m_infoField)
        setBgColor(m_infoField, kFieldBackground);
}

dragWindowController* ComboBoxView::dragWC() const
{
    return m_dragWC;
}

std::optional<QString> ComboBoxView::selectString() const
{
    QMutexLocker lock(&m_mutex);
    return m_selectString;
}

void ComboBoxView::setSelectString(const std::optional<QString>& text)
{
    QMutexLocker lock(&m_mutex);
    m_selectString = text;
}

std::optional<QStringList> ComboBoxView::contentArray() const
{
    QMutexLocker lock(&m_mutex);
    return m_contentArray;
}

void ComboBoxView::setContentArray(const std::optional<QStringList>& texts)
{
    QMutexLocker lock(&m_mutex);
    m_contentArray = texts;
}

qint64 ComboBoxView::selectedIndex() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_selectString || !m_contentArray)
        return -1;
    return m_contentArray->indexOf(*m_selectString);
}

void ComboBoxView::reloadContent()
{
    if (ComboboxDelegate* d = delegate()) {
        if (std::optional<QStringList> texts = d->contentForCombleBox(this))
            setContentArray(texts);
    }
}

void ComboBoxView::setStringOfIndex(qint64 n)
{
    // Socket completions call this from their own threads: the delegate, the texts and
    // the field are only touched on the GUI thread.
    if (!am::isMainThread()) {
        am::asyncAfter(this, 0, [this, n] { setStringOfIndex(n); });
        return;
    }
    reloadContent();
    const QStringList texts = contentArray().value_or(QStringList());
    if (quint64(n) >= quint64(texts.size()))
        return;
    setSelectString(texts[n]);
    if (m_infoField)
        m_infoField->setText(texts[n]);
}

QString ComboBoxView::getSelectedString() const
{
    return m_infoField ? m_infoField->text() : QString();
}

void ComboBoxView::clearSelectedValue()
{
    if (!am::isMainThread()) {
        am::asyncAfter(this, 0, [this] { clearSelectedValue(); });
        return;
    }
    if (m_infoField)
        m_infoField->clear();
}

void ComboBoxView::clickToShowDragWindow()
{
    if (m_isDragWindowShow)
        hideDragWindow();
    else
        showDragWindow();
}

void ComboBoxView::showDragWindow()
{
    reloadContent();
    if (m_dragWC) {
        m_dragWC->disconnect(this);
        m_dragWC->deleteLater();
    }
    m_dragWC = new dragWindowController(contentArray(), window());

    const int w = m_contentView ? m_contentView->width() : width();
    const int h = m_showFull ? kRowHeight * int(m_dragWC->contentArray().size()) : w;
    const QRect frame = getdragWindowRect(m_contentView ? m_contentView.data() : this, w, h);

    // Only the closing of this control's own list commits a choice.
    connect(m_dragWC, &dragWindowController::windowWillClose, this, &ComboBoxView::windowWillClose);
    m_dragWC->setGeometry(frame);
    m_dragWC->show();
    m_isDragWindowShow = true;
}

void ComboBoxView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool choose = plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
    dragViewController* list = m_isDragWindowShow && m_dragWC ? m_dragWC->dragVC() : nullptr;
    if (!list) {
        const bool open = choose || (plain && key == Qt::Key_F4) ||
                          (event->modifiers() == Qt::AltModifier && key == Qt::Key_Down);
        if (!open || event->isAutoRepeat()) {
            QWidget::keyPressEvent(event);
            return;
        }
        showDragWindow();
        if (m_dragWC && m_dragWC->dragVC())
            m_dragWC->dragVC()->setHighlightedRow(int(std::max<qint64>(0, selectedIndex())));
        event->accept();
        return;
    }
    const int rows = list->numberOfRows();
    const int row = list->highlightedRow();
    if (key == Qt::Key_Escape) {
        hideDragWindow();
    } else if (choose) {
        if (row >= 0)
            list->chooseRow(row);
        else
            hideDragWindow();
    } else if (key == Qt::Key_Down) {
        list->setHighlightedRow(std::min(row + 1, rows - 1));
    } else if (key == Qt::Key_Up) {
        list->setHighlightedRow(std::max(row - 1, 0));
    } else if (key == Qt::Key_Home) {
        list->setHighlightedRow(rows > 0 ? 0 : -1);
    } else if (key == Qt::Key_End) {
        list->setHighlightedRow(rows - 1);
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ComboBoxView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    hideDragWindow();
}

void ComboBoxView::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    hideDragWindow();
}

void ComboBoxView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Tabbing away closes the list; a window giving up activation does so already.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
        event->reason() == Qt::ShortcutFocusReason)
        hideDragWindow();
}

void ComboBoxView::hideDragWindow()
{
    if (!m_dragWC)
        return;
    dragWindowController* closing = m_dragWC;
    closing->close();
    closing->disconnect(this);
    closing->deleteLater();
    m_dragWC = nullptr;
    m_isDragWindowShow = false;
}

void ComboBoxView::windowDidResignKey(QWindow* focusWindow)
{
    // The list never counts as taking activation (a platform may hand it over anyway).
    const QWindow* list = m_dragWC ? m_dragWC->windowHandle() : nullptr;
    if (list && focusWindow == list)
        return;
    // Only a window giving up activation closes the list, not the first activation of a
    // window (a click into an inactive one), nor the control's own window taking it: a
    // window manager activates a window at the press that opened the list in it (a sheet
    // over the main window), after the list is already open.
    const QPointer<QWindow> resigned = std::exchange(m_focusWindow, focusWindow);
    if (!resigned || resigned == focusWindow)
        return;
    const QWidget* own = window();
    if (focusWindow && own && focusWindow == own->windowHandle())
        return;
    hideDragWindow();
}

void ComboBoxView::windowWillClose()
{
    if (!m_dragWC || !m_isDragWindowShow)
        return;
    dragViewController* list = m_dragWC->dragVC();
    const std::optional<QString> chosen = list ? list->infoString() : std::nullopt;
    const qint64 index = list ? list->selectedIndex() : -1;
    m_isDragWindowShow = false;
    if (!chosen)
        return;
    // Field, choice, then the delegate, which so already reads the new choice.
    if (m_infoField)
        m_infoField->setText(*chosen);
    setSelectString(chosen);
    if (ComboboxDelegate* d = delegate())
        d->comboBox(this, index, *chosen);
}

QRect ComboBoxView::getdragWindowRect(QWidget* view, int width, int height) const
{
    const QPoint topLeft = view->mapToGlobal(QPoint(0, 0));
    return QRect(topLeft.x(), topLeft.y() + view->height(), width, height);
}

bool ComboBoxView::isPoint(const QPointF& point, QWidget* InView) const
{
    if (!InView)
        return false;
    QRectF area(InView->mapToGlobal(QPoint(0, 0)), InView->size());
    area.setWidth(std::max<qreal>(0, area.width() - 20));
    return area.contains(point);
}

bool ComboBoxView::isPointInSubWindow(const QPointF& screenPoint) const
{
    if (!m_dragWC)
        return false;
    QRectF area = m_dragWC->geometry();
    // The control sits right above the list and counts as part of it.
    area.setTop(area.top() - (m_contentView ? m_contentView->height() : height()));
    return area.contains(screenPoint);
}

} // namespace korvane
