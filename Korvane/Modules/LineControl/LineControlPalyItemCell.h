#pragma once
// One row of the line-control play list: row number, file name (plain text), the device's
// entry number (from 1), the repeat count, the enabled box, a delete button, and the cover
// box over the highlighted row. It only shows values and passes the operator's actions on;
// configure() emits nothing.
//
// The screen's connections for the row it shows go into the cell's reuse bag, which
// prepareForReuse() empties before the cell shows another row or another entry.

#include "Widget/Basic/CoverBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace korvane {



class LineControlPalyItemCell : public QWidget {
    Q_OBJECT

public:
    explicit LineControlPalyItemCell(QWidget* parent = nullptr);
    ~LineControlPalyItemCell() override;

    CoverBox* coverBox() const { return m_coverBox; }
    QLabel* indexLabel() const { return m_indexLabel; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QLineEdit* itemIndexTF() const { return m_itemIndexTF; }
    QLineEdit* repeatCountTF() const { return m_repeatCountTF; }
    QCheckBox* checkBox() const { return m_checkBox; }
    QPushButton* deleteBtn() const { return m_deleteBtn; }

    // Row (from 0), file name, the entry's device index (from 0), repeat count, enabled,
    // and whether the row is the highlighted one.
    void configure(qint64 index, const QString& name, qint64 itemIndex, qint64 repeatCount, bool isEnabled,
                   bool isSelected);
    // Only the highlight; the fields keep what they show (also what is being typed).
    void setSelected(bool isSelected);

    void addToReuseBag(const QMetaObject::Connection& connection) { m_reuseBag.append(connection); }
    // Drops every connection of the reuse bag.
    void prepareForReuse();

    // The column widths shared with the header (0: the stretching name column).
    static QList<int> columnWidths();

signals:
    // The click count of every mouse press on the row (1, then 2 for a double click).
    void mouseClicked(int clickCount);
    // The operator finished editing a field (Return or leaving it) with a text that differs
    // from the one before.
    void itemIndexEdited(const QString& text);
    void repeatCountEdited(const QString& text);
    void enabledToggled(bool isEnabled);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<CoverBox> m_coverBox;
    QPointer<QLabel> m_indexLabel;
    QPointer<QLabel> m_nameLabel;
    QPointer<QLineEdit> m_itemIndexTF;
    QPointer<QLineEdit> m_repeatCountTF;
    QPointer<QCheckBox> m_checkBox;
    QPointer<QPushButton> m_deleteBtn;
    QString m_itemIndexText;
    QString m_repeatCountText;
    QList<QMetaObject::Connection> m_reuseBag;
};

} // namespace korvane
