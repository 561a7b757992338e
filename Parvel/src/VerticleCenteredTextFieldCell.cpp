/*
 * Draws one line of plain text centred vertically in its label. paintEvent takes the rectangle
 * from titleRectForBounds, shortens the text to its width and draws it at the rectangle's top,
 * keeping the label's horizontal alignment.
 */
#include "Parvel/VerticleCenteredTextFieldCell.h"

#include <QPainter>
#include <QStyle>

namespace parvel {

VerticleCenteredTextFieldCell::VerticleCenteredTextFieldCell(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

QRectF VerticleCenteredTextFieldCell::centredRect(const QRectF& bounds, qreal naturalHeight)
{
    // Moves without resizing: a height of 30 with text of 16 shifts by 7, a height of 10 by -3.
    return bounds.translated(0, (bounds.height() - naturalHeight) * 0.5);
}

QRectF VerticleCenteredTextFieldCell::titleRectForBounds(const QRectF& bounds) const
{
    return centredRect(bounds, fontMetrics().height());
}

void VerticleCenteredTextFieldCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF rect = titleRectForBounds(contentsRect());
    // One line, shortened in the middle so both ends of a long name stay readable.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, int(rect.width()));
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect, int(horizontal | Qt::AlignTop | Qt::TextSingleLine), shown);
}

} // namespace parvel
