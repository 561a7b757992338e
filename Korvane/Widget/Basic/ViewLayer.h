#pragma once
// Styling properties that live on a view's backing layer: background colour, corner
// radius, border colour and border width. A view is "layer-backed" while it has a
// ViewLayer; the layer paints under the view's own drawing. Nothing is stored in the
// view itself: the getters read the layer and give no colour and 0 without one.
//
//   setBgColor(cell, QColor(17, 108, 214));   // makes the cell layer-backed
//   setBgColor(cell, QColor());                // no colour: no longer layer-backed

#include <QColor>
#include <QObject>

class QWidget;

namespace korvane {

class ViewLayer : public QObject {
    Q_OBJECT
public:
    explicit ViewLayer(QWidget* view);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void repaint();
    QWidget* m_view;
    QColor m_backgroundColor;
    qreal m_cornerRadius = 0;
    QColor m_borderColor;
    qreal m_borderWidth = 0;
};

// The view's layer; null while it is not layer-backed.
ViewLayer* layer(const QWidget* view);
bool wantsLayer(const QWidget* view);
// Gives the view a layer or removes it (and with it every layer property).
void setWantsLayer(QWidget* view, bool wants);

// An invalid colour means none.
QColor bgColor(const QWidget* view);
void setBgColor(QWidget* view, const QColor& color);
qreal cRadius(const QWidget* view);
void setCRadius(QWidget* view, qreal radius);
QColor borderColor(const QWidget* view);
void setBorderColor(QWidget* view, const QColor& color);
qreal borderWidth(const QWidget* view);
void setBorderWidth(QWidget* view, qreal width);

} // namespace korvane
