#pragma once
// The drop-down of ComboBoxView: its frameless window, the list inside it and one row.

#include "Widget/Basic/MouseTracking.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace korvane {

class dragViewController;

// One row of the list; blue while the pointer is over it.
class dragViewTableCell : public QWidget, public MouseTrackingResponder {
    Q_OBJECT
public:
    explicit dragViewTableCell(QWidget* parent = nullptr);

    bool mouseInside() const { return m_mouseInside; }
    void setMouseInside(bool inside);
    QWidget* contentView() const { return m_contentView; }
    QLabel* infoField() const { return m_infoField; }

    // Gives the cell its tracking area over its bounds once.
    void ensureTrackingArea();

    void mouseEntered(const QPointF& location) override;
    void mouseExited(const QPointF& location) override;

    static QColor highlightColor() { return QColor(17, 108, 214); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_mouseInside = false;
    QPointer<QWidget> m_contentView;
    QPointer<QLabel> m_infoField;
};

// The list of texts; choosing a row closes the window it is in.
class dragViewController : public QWidget {
    Q_OBJECT
public:
    explicit dragViewController(const std::optional<QStringList>& content, QWidget* parent = nullptr);

    QStringList contentArray() const { return m_contentArray; }
    void setContentArray(const QStringList& texts) { m_contentArray = texts; }
    qint64 selectedIndex() const { return m_selectedIndex; }
    // The text of the chosen row, carriage returns included; none before a choice.
    std::optional<QString> infoString() const { return m_infoString; }
    QWidget* contentView() const { return m_contentView; }
    QListWidget* infoTable() const { return m_infoTable; }

    void loadTableData();

    // Table data: rows, their texts and heights, and the view of a row.
    int numberOfRows() const { return int(m_contentArray.size()); }
    QString objectValue(int row) const { return m_contentArray.value(row); }
    int heightOfRow(int row) const;
    dragViewTableCell* viewForRow(int row);
    void tableViewSelectionDidChange(int selectedRow);

    // The row marked for the keyboard (as the pointer marks the row under it); -1: none.
    int highlightedRow() const { return m_highlightedRow; }
    void setHighlightedRow(int row);
    // Chooses a row as a click on it does (the window closes).
    void chooseRow(int row);

private:
    void initUI();
    void initData();

    QStringList m_contentArray;
    qint64 m_selectedIndex = -1;
    int m_highlightedRow = -1;
    std::optional<QString> m_infoString;
    QPointer<QWidget> m_contentView;
    QPointer<QListWidget> m_infoTable;
};

// The frameless drop-down window, a child window of the control's window that never
// takes activation.
class dragWindowController : public QWidget {
    Q_OBJECT
public:
    static constexpr Qt::WindowFlags kWindowFlags =
        Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint;

    dragWindowController(const std::optional<QStringList>& content, QWidget* parentWindow);

    QWidget* contentView() const { return m_contentView; }
    dragViewController* dragVC() const { return m_dragVC; }
    QStringList contentArray() const { return m_contentArray; }

signals:
    // Sent when the window closes, for whatever reason.
    void windowWillClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void initUI();
    void initBackground();
    void initViewController();
    void setViewController();

    QPointer<QWidget> m_contentView;
    QPointer<dragViewController> m_dragVC;
    QStringList m_contentArray;
};

} // namespace korvane
