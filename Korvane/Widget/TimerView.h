#pragma once
// Entry of a time of day in six one-digit fields (hours, minutes, seconds) with colons
// between the pairs. Typing a digit replaces the field's digit, checks it against what
// that position allows and moves on to the next field, so a time is six keystrokes.
// After every change the delegate learns whether the entry differs from defaultTime.

#include "Widget/Basic/WeakDelegate.h"
#include "Widget/Time.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

namespace korvane {

class TimerViewDelegate {
public:
    virtual ~TimerViewDelegate() = default;
    // changed: the entry now differs from the reference time; WithTag: the view's timeTag.
    virtual void textChanged(bool changed, qint64 WithTag)
    {
        Q_UNUSED(changed)
        Q_UNUSED(WithTag)
    }
};

class TimerView : public QWidget {
    Q_OBJECT
public:
    explicit TimerView(QWidget* parent = nullptr);

    // The text of the digit field being edited, as it was when its editing began.
    QString tempStr() const { return m_tempStr; }
    QWidget* contentView() const { return m_contentView; }

    // Background boxes, left to right.
    QWidget* H1BgView() const { return m_boxes[0]; }
    QWidget* H0BgView() const { return m_boxes[1]; }
    QWidget* Sym1BgView() const { return m_boxes[2]; }
    QWidget* M1BgView() const { return m_boxes[3]; }
    QWidget* M0BgView() const { return m_boxes[4]; }
    QWidget* Sym0BgView() const { return m_boxes[5]; }
    QWidget* S1BgView() const { return m_boxes[6]; }
    QWidget* S0BgView() const { return m_boxes[7]; }
    // The digit fields (tags 1 to 6) and the two colons.
    QLineEdit* TextH1() const { return m_digits[0]; }
    QLineEdit* TextH0() const { return m_digits[1]; }
    QLabel* TexySym1() const { return m_colons[0]; }
    QLineEdit* TextM1() const { return m_digits[2]; }
    QLineEdit* TextM0() const { return m_digits[3]; }
    QLabel* TextSym0() const { return m_colons[1]; }
    QLineEdit* TextS1() const { return m_digits[4]; }
    QLineEdit* TextS0() const { return m_digits[5]; }

    // The reference time ("HH:mm:ss"); none until set.
    std::optional<QString> defaultTime() const { return m_defaultTime; }
    void setDefaultTime(const std::optional<QString>& time);
    qint64 timeTag() const { return m_timeTag; }
    void setTimeTag(qint64 tag) { m_timeTag = tag; }
    TimerViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(TimerViewDelegate* delegate) { m_delegate.set(delegate); }

    // Shows the six digits of t. Any thread: the fields change on the GUI thread.
    void setTimer(const Time& t);
    // Shows a "HH:mm:ss" text; a text Time refuses changes nothing.
    void setTimerWithString(const QString& text);
    // "%@%@:%@%@:%@%@" of the six fields.
    QString getTimerString() const;
    Time getTimer() const;

    // The digit field of a tag (1 to 6); 7 gives the first again; none otherwise.
    QLineEdit* getObjectFromTag(qint64 n) const;
    // Checks one character for the field of a tag and writes it, or "0" when that
    // position does not allow it.
    void dealInput(const QString& text, qint64 WithFieldTag);

    QSize sizeHint() const override { return {167, 30}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadNibView(const QString& name);
    void initDelegate();
    void initLayout();
    void initBgColor();
    void initTextFormatter();
    qint64 tagOf(const QLineEdit* field) const;
    void controlTextDidBeginEditing(QLineEdit* field);
    void controlTextDidChange(QLineEdit* field);

    QString m_tempStr;
    QPointer<QWidget> m_contentView;
    std::array<QPointer<QWidget>, 8> m_boxes;
    std::array<QPointer<QLineEdit>, 6> m_digits;
    std::array<QPointer<QLabel>, 2> m_colons;
    std::optional<QString> m_defaultTime;
    qint64 m_timeTag = 0;
    WeakDelegate<TimerViewDelegate> m_delegate;

    friend struct TimerViewNib;
};

} // namespace korvane
