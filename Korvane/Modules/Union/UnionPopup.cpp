#include "Modules/Union/UnionPopup.h"

#include "Widget/Basic/Colors.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Closes the frame when the page inside closes itself.
class PageCloseWatcher : public QObject {
public:
    PageCloseWatcher(QWidget* frame, QWidget* page) : QObject(frame), m_frame(frame)
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && m_frame)
            m_frame->close();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_frame;
};

// Closes a tool-window frame on a mouse press outside it and the windows it owns, or on an
// Escape that reaches the frame itself (a control inside that takes it, such as an open
// drop-down list closing, keeps the frame).
class OutsidePressWatcher : public QObject {
public:
    explicit OutsidePressWatcher(QWidget* frame) : QObject(frame), m_frame(frame)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_frame || !watched->isWidgetType())
            return false;
        if ((event->type() == QEvent::MouseButtonPress && !inside(static_cast<QWidget*>(watched))) ||
            (event->type() == QEvent::KeyPress && watched == m_frame &&
             static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape))
            QMetaObject::invokeMethod(m_frame, &QWidget::close, Qt::QueuedConnection);
        return false;
    }

private:
    bool inside(const QWidget* widget) const
    {
        for (; widget; widget = widget->parentWidget()) {
            if (widget == m_frame)
                return true;
        }
        return false;
    }

    QPointer<QWidget> m_frame;
};

} // namespace

QWidget* showInPopup(QWidget* page, QWidget* anchor, PopupEdge edge, bool pageHasWindows)
{
    auto* frame = new QFrame(anchor->window(), pageHasWindows ? Qt::Tool | Qt::FramelessWindowHint
                                                              : Qt::Popup | Qt::FramelessWindowHint);
    if (pageHasWindows)
        new OutsidePressWatcher(frame);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setObjectName(QStringLiteral("unionPopup"));
    // A one-point line around the dark page, drawn by the frame itself: a style sheet here
    // would restyle every control of the page (a combo box's field turned white on white).
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, globalDark());
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Mid));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(page);
    new PageCloseWatcher(frame, page);
    frame->adjustSize();

    const QRect button(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    QPoint pos = edge == PopupEdge::left
                     ? QPoint(button.left() - frame->width(), button.center().y() - frame->height() / 2)
                     : QPoint(button.center().x() - frame->width() / 2, button.bottom() + 1);
    // Inside the window where it fits (a drop-down of the page then still has room below).
    QRect available = anchor->window()->frameGeometry();
    if (QScreen* screen = anchor->screen())
        available = available.intersected(screen->availableGeometry());
    if (available.width() >= frame->width() && available.height() >= frame->height()) {
        pos.setX(std::max(available.left(), std::min(pos.x(), available.right() + 1 - frame->width())));
        pos.setY(std::max(available.top(), std::min(pos.y(), available.bottom() + 1 - frame->height())));
    }
    frame->move(pos);
    frame->show();
    if (pageHasWindows) {
        // A tool window is not activated by every window manager when it maps (openbox
        // leaves the main window active): the keys would go on to the window underneath.
        frame->activateWindow();
    }
    return frame;
}

} // namespace korvane
