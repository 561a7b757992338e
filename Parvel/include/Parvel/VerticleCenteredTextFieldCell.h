#pragma once
// A one-line label that draws its text vertically centred in its rectangle and shortens
// a text that does not fit in the middle ("long…name"). The text is always plain: it
// often is a file or device name.

#include <QLabel>

namespace parvel {

class VerticleCenteredTextFieldCell : public QLabel {
    Q_OBJECT

public:
    explicit VerticleCenteredTextFieldCell(const QString& text = {}, QWidget* parent = nullptr);

    // Where the text line is drawn inside `bounds`: the same rectangle moved down by half
    // of what it has beyond one natural text line (up when it is lower than one line).
    QRectF titleRectForBounds(const QRectF& bounds) const;
    static QRectF centredRect(const QRectF& bounds, qreal naturalHeight);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace parvel
