#pragma once
// Keyboard use of every control of the application, whatever draws it:
//   - a ring in the theme colour around the widget that holds the keyboard focus, shown
//     from the operator's first key press on and hidden again at a mouse press, also on
//     buttons whose style sheet draws no focus frame of their own;
//   - Return and Enter press the focused button as Space does (a button that is its
//     dialog's default keeps its own handling).
// One instance per application; every screen asks for it (installKeyboardFocus is
// idempotent), so screens shown on their own (tests, galleries) behave as in the
// application.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace korvane {

class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* parent);
    // The widget the ring goes around; none while hidden.
    QWidget* target() const { return m_target; }
    void follow(QWidget* target);

    static constexpr int kWidth = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_target;
    QRect m_ring; // in this widget's coordinates, may reach beyond its clipped bounds
};

class KeyboardFocus : public QObject {
    Q_OBJECT
public:
    // The application's instance; made on first use.
    static KeyboardFocus* instance();

    // The ring while it is shown, else null.
    FocusRing* visibleRing() const;
    bool keyboardInUse() const { return m_keyboardInUse; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardFocus(QObject* parent);
    void update();
    bool pressesFocusedButton(QWidget* focus, const QKeyEvent* key) const;

    bool m_keyboardInUse = false;
    bool m_updatePending = false;
    QPointer<FocusRing> m_ring;
};

void installKeyboardFocus();

} // namespace korvane
