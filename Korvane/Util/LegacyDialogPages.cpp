#include "Util/LegacyDialogPages.h"

#include "Util/LegacyDialogStyle.h"
#include "Util/Utils.h"

#include <Ambrel/LocalizedKey.h>

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Messages are laid out within this width, as the dialog's message area is.
constexpr int kMessageWidth = 320;

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    row->addStretch();
    return row;
}

} // namespace

LegacyDialogPage::LegacyDialogPage(QWidget* parent) : QWidget(parent), m_info(new QLabel(this))
{
    // The message may carry a device or network name: never interpret it as markup.
    m_info->setTextFormat(Qt::PlainText);
    m_info->setWordWrap(true);
    m_info->setMaximumWidth(kMessageWidth);
    m_info->setMinimumWidth(kMessageWidth);
    QPalette palette = m_info->palette();
    palette.setColor(QPalette::WindowText, legacyDialogTextColor());
    m_info->setPalette(palette);
    QFont font = m_info->font();
    font.setPixelSize(14);
    m_info->setFont(font);
}

void LegacyDialogPage::setInfoString(const QString& info)
{
    m_infoStr = info;
    m_info->setText(info);
    // The label's own size hint guesses a wider line; at its fixed width it needs this.
    m_info->setMinimumHeight(m_info->heightForWidth(kMessageWidth));
}

void LegacyDialogPage::setClickTarget(QObject* target, bool given)
{
    m_target = target;
    m_hasTarget = given && target;
}

void LegacyDialogPage::runAction(const Action& action)
{
    if (m_hasTarget && m_target.isNull()) {
        if (m_fallback)
            m_fallback();
        return;
    }
    if (action)
        action();
    else if (m_fallback)
        m_fallback();
}

void LegacyDialogPage::alignInfo(bool wrappingCounts)
{
    bool left = m_infoStr.contains(QLatin1Char('\n'));
    if (!left && wrappingCounts) {
        const QFontMetrics metrics(m_info->font());
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, kMessageWidth, 1000), Qt::TextWordWrap, m_infoStr);
        // More than a line and a half: it wraps (lines of a fallback script may be
        // tighter than the font's own line height, so two whole lines is too strict).
        left = needed.height() * 2 > metrics.height() * 3;
    }
    m_info->setAlignment((left ? Qt::AlignLeading : Qt::AlignHCenter) | Qt::AlignVCenter);
}

QPushButton* LegacyDialogPage::makeButton(const QString& key, bool primary)
{
    auto* button = new QPushButton(this);
    button->setStyleSheet(legacyDialogButtonStyle(primary));
    button->setMinimumSize(100, 32);
    button->setAutoDefault(false);
    am::setInternationalKey(button, key);
    Utils::setButton(button);
    return button;
}

DialogInfoViewController::DialogInfoViewController(QWidget* parent)
    : LegacyDialogPage(parent), m_btnOK(makeButton(QStringLiteral("kl_confirm"), true))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->addStretch();
    layout->addWidget(m_info, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addLayout(buttonRow({m_btnOK}));
    // Return answers OK, as Escape and Space do.
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, [this] { runAction(m_action); });
    alignInfo(true);
}

void DialogInfoViewController::setInfoString(const QString& info)
{
    LegacyDialogPage::setInfoString(info);
    alignInfo(true);
}

DialogInputViewController::DialogInputViewController(QWidget* parent)
    : LegacyDialogPage(parent), m_inputView(new QFrame(this)), m_inputField(new QLineEdit(m_inputView)),
      m_btnCancel(makeButton(QStringLiteral("kl_cancel"), false)),
      m_btnOK(makeButton(QStringLiteral("kl_confirm"), true))
{
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("DialogInputViewController"));
    m_inputView->setObjectName(QStringLiteral("inputView"));
    setStyleSheet(QStringLiteral("#DialogInputViewController { background-color: %1; }"
                                 "#inputView { background-color: %2; border-radius: 4px; }")
                      .arg(legacyInputPageColor().name(), legacyInputFieldColor().name()));

    // The only caller asks for a device password: what is typed is never shown.
    m_inputField->setEchoMode(QLineEdit::Password);
    m_inputField->setFrame(false);
    m_inputField->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_inputField->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; border: none; color: white; }"));
    QPalette palette = m_inputField->palette();
    palette.setColor(QPalette::Text, Qt::white); // the text cursor takes the text colour
    m_inputField->setPalette(palette);
    m_inputField->clear();

    auto* fieldLayout = new QHBoxLayout(m_inputView);
    fieldLayout->setContentsMargins(8, 4, 8, 4);
    fieldLayout->addWidget(m_inputField);
    m_inputView->setFixedHeight(32);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    layout->addWidget(m_info, 0, Qt::AlignHCenter);
    layout->addWidget(m_inputView);
    layout->addStretch();
    layout->addLayout(buttonRow({m_btnCancel, m_btnOK}));

    connect(m_btnOK, &QPushButton::clicked, this, [this] { runAction(m_actionOK); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { runAction(m_actionCancel); });
    connect(m_inputField, &QLineEdit::returnPressed, m_btnOK, &QPushButton::click);
}

void DialogInputViewController::setInfoString(const QString& info)
{
    LegacyDialogPage::setInfoString(info);
    alignInfo(false);
}

QString DialogInputViewController::getInputString() const
{
    return m_inputField->text();
}

void DialogInputViewController::showEvent(QShowEvent* event)
{
    LegacyDialogPage::showEvent(event);
    m_inputField->setFocus();
}

DialogEnsureViewController::DialogEnsureViewController(QWidget* parent)
    : LegacyDialogPage(parent), m_btnOK(makeButton(QStringLiteral("kl_confirm"), true)),
      m_btnCancel(makeButton(QStringLiteral("kl_cancel"), false))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->addStretch();
    layout->addWidget(m_info, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addLayout(buttonRow({m_btnCancel, m_btnOK}));
    // Return confirms (the default button); Escape cancels.
    m_btnOK->setDefault(true);
    // Within the legacy window the caller's actions run; a page standing alone answers
    // through its own block.
    connect(m_btnOK, &QPushButton::clicked, this, [this] {
        if (m_actionOK)
            runAction(m_actionOK);
        else
            okAction();
    });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] {
        if (m_actionCancel)
            runAction(m_actionCancel);
        else
            cancelAction();
    });
    alignInfo(false);
}

DialogEnsureViewController::DialogEnsureViewController(const QString& info, ClickAction clickAction,
                                                       QWidget* parent)
    : DialogEnsureViewController(parent)
{
    setInfoString(info);
    m_clickAction = std::move(clickAction);
}

void DialogEnsureViewController::setInfoString(const QString& info)
{
    LegacyDialogPage::setInfoString(info);
    alignInfo(false);
}

void DialogEnsureViewController::okAction()
{
    answer(true);
}

void DialogEnsureViewController::cancelAction()
{
    answer(false);
}

void DialogEnsureViewController::answer(bool ok)
{
    if (!m_clickAction)
        return;
    m_clickAction(ok);
    emit dismissed();
    // Shown as a window or inside a popup frame of its own: close that.
    QWidget* shownIn = window();
    if (shownIn == this || shownIn->windowType() == Qt::Popup)
        shownIn->close();
}

} // namespace korvane
