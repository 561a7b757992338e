#include "Modules/Union/UnionPopup.h"

#include "Widget/Basic/Colors.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Closes the frame when the page inside closes itself.
class PageCloseWatcher : public QObject {
public:
    PageCloseWatcher(QWidget* frame, QWidget* page) : QObject(frame), m_frame(frame) { page->installEventFilter(this); }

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

} // namespace

QWidget* showInPopup(QWidget* page, QWidget* anchor, PopupEdge edge)
{
    auto* frame = new QFrame(anchor->window(), Qt::Popup | Qt::FramelessWindowHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setObjectName(QStringLiteral("unionPopup"));
    frame->setStyleSheet(QStringLiteral("QFrame#unionPopup { border: 1px solid palette(mid); background: %1; }")
                             .arg(globalDark().name()));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(page);
    new PageCloseWatcher(frame, page);
    frame->adjustSize();

    const QRect button(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    QPoint pos = edge == PopupEdge::left
                     ? QPoint(button.left() - frame->width(), button.center().y() - frame->height() / 2)
                     : QPoint(button.center().x() - frame->width() / 2, button.bottom() + 1);
    if (QScreen* screen = anchor->screen()) {
        const QRect available = screen->availableGeometry();
        pos.setX(std::max(available.left(), std::min(pos.x(), available.right() + 1 - frame->width())));
        pos.setY(std::max(available.top(), std::min(pos.y(), available.bottom() + 1 - frame->height())));
    }
    frame->move(pos);
    frame->show();
    return frame;
}

} // namespace korvane
