/*
 * Edits a time as six one-digit fields with colons between them. The constructor's order matters:
 * loading the nib fills the arrays of fields and boxes that the later steps walk. A typed
 * character arrives in controlTextDidChange, which finds it by comparing the text with m_tempStr,
 * and dealInput then stores it or a 0, depending on the position. The delegate hears of the edit
 * before the focus moves on to the next field. setTimer writes the fields directly, without these
 * checks.
 */
#include "Widget/TimerView.h"

#include "Extension/Third/ConstraintArrayDSL.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/NibLoadable.h"
#include "Widget/Basic/ViewLayer.h"
#include "Widget/IntegerFormatter.h"

#include <Ambrel/Dispatch.h>

#include <QEvent>

namespace korvane {

struct TimerViewNib {
    static QObjectList build(QWidget* owner)
    {
        auto* view = qobject_cast<TimerView*>(owner);
        auto* content = new QWidget;
        QFont font;
        font.setPointSizeF(14);
        QPalette palette;
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, globalTextColor());
        palette.setColor(QPalette::WindowText, globalTextColor());

        int digit = 0;
        int colon = 0;
        // Positions 0 to 7 read HH:MM:SS, so 2 and 5 are the colons. Boxes are stored by position
        // but fields by digit count: position 3 is m_digits[2] with tag 3.
        for (int i = 0; i < 8; ++i) {
            auto* box = new QWidget(content);
            QWidget* label = nullptr;
            if (i == 2 || i == 5) {
                auto* sym = new QLabel(QStringLiteral(":"), box);
                sym->setAlignment(Qt::AlignCenter);
                label = sym;
                if (view)
                    view->m_colons[colon++] = sym;
            } else {
                auto* field = new QLineEdit(box);
                field->setFrame(false);
                field->setAlignment(Qt::AlignCenter);
                field->setTextMargins(0, 0, 0, 0);
                field->setProperty("tag", digit + 1);
                field->setText(QStringLiteral("0"));
                label = field;
                if (view)
                    view->m_digits[digit] = field;
                ++digit;
            }
            label->setFont(font);
            label->setPalette(palette);
            if (view)
                view->m_boxes[i] = box;
        }
        return {content};
    }
};

namespace {

const QColor kBoxBackground(48, 51, 68);

const bool kNibRegistered = [] {
    registerNib(QStringLiteral("TimerView"), &TimerViewNib::build);
    return true;
}();

// Narrower than QChar::isDigit, which also accepts the digits of other scripts.
bool isAsciiDigit(const QString& c)
{
    return c.size() == 1 && c[0] >= QLatin1Char('0') && c[0] <= QLatin1Char('9');
}

} // namespace

TimerView::TimerView(QWidget* parent) : QWidget(parent)
{
    Q_UNUSED(kNibRegistered)
    loadNibView(QStringLiteral("TimerView"));
    initDelegate();
    initLayout();
    initBgColor();
    initTextFormatter();
}

void TimerView::loadNibView(const QString& name)
{
    m_contentView = loadNibContent(this, name);
}

void TimerView::initDelegate()
{
    for (QLineEdit* field : m_digits) {
        if (!field)
            continue;
        field->installEventFilter(this);
        // textEdited reports the user's edits only, so the setText calls made while handling one
        // do not lead back here.
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
    }
}

void TimerView::initLayout()
{
    QList<QWidget*> boxes;
    for (QWidget* box : m_boxes) {
        if (!box)
            return;
        boxes.append(box);
    }
    for (QWidget* box : boxes) {
        QWidget* label = box->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (!label)
            continue;
        makeConstraints(label, [box](ConstraintMaker& make) {
            make.equal(LayoutAttribute::Left, box);
            make.equal(LayoutAttribute::Right, box);
            make.equal(LayoutAttribute::CenterY, box);
        });
    }
    snp(boxes).makeConstraints([](ConstraintMaker& make) {
        make.equalToSuperview(LayoutAttribute::Top);
        make.equalToSuperview(LayoutAttribute::Bottom);
    });
    snp(boxes).distributeViewsAlong(ConstraintAxis::horizontal, FixedSpacing{1}, 0, 0);
}

void TimerView::initBgColor()
{
    for (QWidget* box : m_boxes) {
        if (box)
            setBgColor(box, kBoxBackground);
    }
}

void TimerView::initTextFormatter()
{
    // setValidator takes no ownership, so one formatter owned by the view can serve all the
    // fields.
    auto* formatter = new IntegerFormatter(this);
    for (QLineEdit* field : m_digits) {
        if (field)
            field->setValidator(formatter);
    }
}

void TimerView::setDefaultTime(const std::optional<QString>& time)
{
    m_defaultTime = time;
}

void TimerView::setTimer(const Time& t)
{
    // Widgets belong to the main thread; a call from another one is passed on with its own copy of
    // the time and may return before the fields show it.
    if (!am::isMainThread()) {
        am::asyncAfter(this, 0, [this, t] { setTimer(t); });
        return;
    }
    const QStringList digits = t.getTime();
    for (int i = 0; i < 6; ++i) {
        if (m_digits[i])
            m_digits[i]->setText(digits.value(i));
    }
}

void TimerView::setTimerWithString(const QString& text)
{
    if (std::optional<Time> t = Time::initWithString(text))
        setTimer(*t);
}

QString TimerView::getTimerString() const
{
    auto d = [this](int i) { return m_digits[i] ? m_digits[i]->text() : QString(); };
    return QStringLiteral("%1%2:%3%4:%5%6").arg(d(0), d(1), d(2), d(3), d(4), d(5));
}

Time TimerView::getTimer() const
{
    auto d = [this](int i) { return m_digits[i] ? m_digits[i]->text() : QString(); };
    return Time(d(0) + d(1), d(2) + d(3), d(4) + d(5));
}

QLineEdit* TimerView::getObjectFromTag(qint64 n) const
{
    // Tag 7 stands for the step after the last field and wraps the focus round to the first.
    if (n == 7)
        return m_digits[0];
    if (n >= 1 && n <= 6)
        return m_digits[n - 1];
    return nullptr;
}

qint64 TimerView::tagOf(const QLineEdit* field) const
{
    for (int i = 0; i < 6; ++i) {
        if (m_digits[i] == field)
            return i + 1;
    }
    // getObjectFromTag maps 0 to null, so an unknown field is ignored further on.
    return 0;
}

void TimerView::dealInput(const QString& text, qint64 WithFieldTag)
{
    QLineEdit* field = getObjectFromTag(WithFieldTag);
    // The wrap-round tag serves focus moves only; here it would overwrite the first hour digit.
    if (!field || WithFieldTag == 7)
        return;
    const QString zero = QStringLiteral("0");
    // Only digits, and only those the position allows; hours stop at 23.
    const bool digit = isAsciiDigit(text);
    switch (WithFieldTag) {
    case 1:
        field->setText(digit && text <= QLatin1String("2") ? text : zero);
        // A new 2 in the tens can leave the ones too high: typing 2 over the 1 of 19 gives 20, not
        // 29.
        if (field->text() == QLatin1String("2") && TextH0() && TextH0()->text() > QLatin1String("3"))
            TextH0()->setText(zero);
        break;
    case 2:
        // With 2 in the tens, a typed 7 becomes 0 and the hour reads 20.
        if (digit && TextH1() && TextH1()->text() == QLatin1String("2") && text > QLatin1String("3"))
            field->setText(zero);
        else
            field->setText(digit ? text : zero);
        break;
    // The tens of minutes and seconds stop at 5, so a typed 7 becomes 0.
    case 3:
    case 5:
        field->setText(digit && text <= QLatin1String("5") ? text : zero);
        break;
    default:
        field->setText(digit ? text : zero);
        break;
    }
}

bool TimerView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* field = qobject_cast<QLineEdit*>(watched); field && tagOf(field) > 0)
            controlTextDidBeginEditing(field);
    }
    // The focus event is noted, not consumed, since the field must still handle it itself.
    return QWidget::eventFilter(watched, event);
}

void TimerView::controlTextDidBeginEditing(QLineEdit* field)
{
    m_tempStr = field->text();
}

void TimerView::controlTextDidChange(QLineEdit* field)
{
    const qint64 tag = tagOf(field);
    const QString s = field->text();

    // The digit was deleted: the field shows 0 and keeps the focus.
    if (s.isEmpty()) {
        field->setText(QStringLiteral("0"));
        // After a deleted 5 the field holds 0, and typing 5 again can give "05". Compared with the
        // old 5, the 0 would pass for the new character.
        m_tempStr = field->text();
        return;
    }

    // The newly typed character: the whole text, or of two characters the one that is
    // not the digit the field had.
    std::optional<QString> c;
    // With 3 in the field, typing 7 gives "37" or "73", and both yield 7; "33" yields 3. A longer
    // text leaves c unset.
    if (s.size() == 1)
        c = s;
    else if (s.size() == 2)
        c = s.mid(1, 1) == m_tempStr ? s.mid(0, 1) : s.mid(1, 1);

    const QString previous = m_tempStr.isEmpty() ? QStringLiteral("0") : m_tempStr;
    if (c && !isAsciiDigit(*c)) {
        // A sign or a blank: refused, the field keeps its digit.
        field->setText(previous);
        // Returning here also leaves the focus in place and the delegate uninformed.
        return;
    }
    // Even tags are the ones digits. A longer paste into a tens field goes to dealInput as an
    // empty text and becomes 0.
    if (!c && tag % 2 == 0) {
        // A paste of several characters where any digit is allowed: keep the digit.
        field->setText(previous);
    } else {
        dealInput(c.value_or(QString()), tag);
    }

    // Compared after the field is written, as the whole time counts: typing the default back
    // reports false, and without a default each edit reports true.
    const bool changed = !m_defaultTime || *m_defaultTime != getTimerString();
    if (TimerViewDelegate* d = delegate())
        d->textChanged(changed, m_timeTag);

    if (QLineEdit* next = getObjectFromTag(tag + 1)) {
        next->setFocus(Qt::OtherFocusReason);
        // With nothing selected and the cursor behind the digit, the next key adds a second
        // character, which the comparison above then takes apart.
        next->deselect();
        next->setCursorPosition(1);
        // Its editing begins now, also where the focus event comes later (a window that
        // is not active yet).
        m_tempStr = next->text();
    }
}

} // namespace korvane
