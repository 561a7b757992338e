#pragma once
// The page of the parameter screen: a widget (meant for a QScrollArea with a resizable
// widget) that places item widgets with LinearCollectionLayout, on every reload and on a
// resize that changes a column count. Items not in the current sections are hidden, not
// deleted: the caller owns what it hands in (the view becomes their parent).

#include "Widget/CollectionCell/LinearCollectionLayout.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace korvane {

class LinearCollectionView : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QWidget* widget = nullptr;
        qreal height = 0;
    };

    explicit LinearCollectionView(qreal itemWidth, QWidget* parent = nullptr);

    LinearCollectionLayout& collectionLayout() { return m_layout; }
    const LinearCollectionLayout& collectionLayout() const { return m_layout; }

    // Shows these items, section by section, and places them (a reload).
    void setSections(const QList<QList<Entry>>& sections);
    QList<QList<Entry>> sections() const;
    // Places the current items again (after a layout field changed).
    void reload();
    // Layout passes made so far (a resize that keeps every column count makes none).
    int passes() const { return m_passes; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<LinearSection> layoutSections() const;
    void place();

    LinearCollectionLayout m_layout;
    QList<QList<QPointer<QWidget>>> m_widgets;
    QList<QList<qreal>> m_heights;
    QList<QPointer<QWidget>> m_known;
    int m_passes = 0;
};

} // namespace korvane
