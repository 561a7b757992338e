#pragma once
// The application's drop-down selector: the chosen text in a field with a drop-down
// button beside it. The button, or a press on the field, opens a frameless list window
// right under the control;
// choosing a row closes it, shows the text and tells the delegate. A left press outside
// the list and the control, or any window of the application losing activation, closes
// the list without a choice. The texts come from the delegate at every opening.

#include "Widget/Basic/WeakDelegate.h"

#include <QLineEdit>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace korvane {

class ComboBoxView;
class dragWindowController;

class ComboboxDelegate {
public:
    virtual ~ComboboxDelegate() = default;
    // The texts to list; none when this delegate does not provide them.
    virtual std::optional<QStringList> contentForCombleBox(ComboBoxView* box)
    {
        Q_UNUSED(box)
        return std::nullopt;
    }
    // The user chose row index, whose text is value.
    virtual void comboBox(ComboBoxView* box, qint64 didSelectIndex, const QString& value)
    {
        Q_UNUSED(box)
        Q_UNUSED(didSelectIndex)
        Q_UNUSED(value)
    }
};

class ComboBoxView : public QWidget {
    Q_OBJECT
public:
    explicit ComboBoxView(QWidget* parent = nullptr);
    ~ComboBoxView() override;

    QWidget* contentView() const { return m_contentView; }
    QPushButton* btnDragDown() const { return m_btnDragDown; }
    QLineEdit* infoField() const { return m_infoField; }

    // The text last chosen or set; none at start. Readable from any thread.
    std::optional<QString> selectString() const;
    void setSelectString(const std::optional<QString>& text);
    // Position of selectString among the texts; -1 when none or not among them.
    qint64 selectedIndex() const;

    bool isAction() const { return m_isAction; }
    void setIsAction(bool value) { m_isAction = value; }
    QString info() const { return m_info; }
    void setInfo(const QString& value) { m_info = value; }

    ComboboxDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(ComboboxDelegate* delegate) { m_delegate.set(delegate); }

    // True: the list is as tall as all its rows (35 each); false: it is square.
    bool showFull() const { return m_showFull; }
    void setShowFull(bool value) { m_showFull = value; }

    // The drop-down window of the last opening; none after hideDragWindow.
    dragWindowController* dragWC() const;

    // The texts as the delegate last gave them. Readable from any thread.
    std::optional<QStringList> contentArray() const;
    void setContentArray(const std::optional<QStringList>& texts);

    bool isDragWindowShow() const { return m_isDragWindowShow; }

    // Selects entry n without opening the list and without telling the delegate; an
    // index outside the texts changes nothing. May be called from any thread: the work
    // is done on the GUI thread.
    void setStringOfIndex(qint64 n);

    // The text shown in the field.
    QString getSelectedString() const;
    // Blanks the field; the choice itself (selectString, selectedIndex) stays.
    void clearSelectedValue();

    void clickToShowDragWindow();
    void showDragWindow();
    void hideDragWindow();

    // Screen rectangle of a list w by h whose top edge lies on the bottom edge of view.
    QRect getdragWindowRect(QWidget* view, int width, int height) const;
    QRect getdragWindowRect(QWidget* view, int width) const { return getdragWindowRect(view, width, width); }
    // Whether a screen point lies on view, less 20 points on its right.
    bool isPoint(const QPointF& point, QWidget* InView) const;
    // Whether a screen point lies on the list or on the control right above it.
    bool isPointInSubWindow(const QPointF& screenPoint) const;

    QSize sizeHint() const override { return {200, 30}; }

    // Row height of the list.
    static constexpr int kRowHeight = 35;

protected:
    // The keyboard: Space, Return, Enter, F4 or Alt+Down open the list on the row shown;
    // while it is open the arrows move along the rows, Space, Return or Enter choose and
    // Escape closes. The list never takes the focus: the control keeps it.
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A left press on the field works as the drop-down button.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // An open list that no longer fits the control (a layout moved or resized it, as when a
    // button beside it hides and comes back) closes without a choice.
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    friend class ComboBoxOutsidePressMonitor;
    void loadNibView(const QString& name);
    void initData();
    void initDelegate();
    void initBgColor();
    void windowDidResignKey(QWindow* focusWindow);
    void windowWillClose();
    void reloadContent();

    QPointer<QWidget> m_contentView;
    QPointer<QPushButton> m_btnDragDown;
    QPointer<QLineEdit> m_infoField;
    mutable QMutex m_mutex; // selectString and contentArray
    std::optional<QString> m_selectString;
    std::optional<QStringList> m_contentArray;
    bool m_isAction = false;
    QString m_info;
    WeakDelegate<ComboboxDelegate> m_delegate;
    bool m_showFull = false;
    QPointer<dragWindowController> m_dragWC;
    bool m_isDragWindowShow = false;
    QPointer<QWindow> m_focusWindow; // the active window, to see which one gives it up
};

} // namespace korvane
