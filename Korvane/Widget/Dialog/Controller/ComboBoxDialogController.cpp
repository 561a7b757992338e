/*
 * Lays out a title, a combo box and two buttons, and reports the choice through a callback. The
 * dialog is the box's delegate: the box asks it for the texts at each opening and each selection
 * by index, so new contents take effect then. The choice itself lives in the box; confirmAction
 * reads it there and passes it on before the dialog closes, while cancelAction just closes.
 */
#include "Widget/Dialog/Controller/ComboBoxDialogController.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/ViewLayer.h"

#include <Ambrel/LocalizedKey.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

ComboBoxDialogController::ComboBoxDialogController(const QStringList& contents, Completion completion,
                                                   QWidget* parent)
    : QWidget(parent), m_completion(std::move(completion)), m_contents(contents)
{
    setBgColor(this, globalDark());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(20);

    m_titleLabel = new QLabel;
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::WindowText, globalTextColor());
    m_titleLabel->setPalette(palette);
    // A hidden widget takes no room in the layout, so without a title the box moves up.
    m_titleLabel->hide();
    column->addWidget(m_titleLabel);

    auto* box = new ComboBoxView;
    box->setFixedHeight(30);
    column->addWidget(box);
    setComboBox(box);
    column->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    auto* cancel = new KVButton;
    auto* confirm = new KVButton;
    cancel->setObjectName(QStringLiteral("cancelButton"));
    confirm->setObjectName(QStringLiteral("confirmButton"));
    for (KVButton* button : {cancel, confirm})
        button->setMinimumSize(90, 28);
    // Cancel is the quieter of the two.
    setBgColor(cancel, QColor(85, 85, 85));
    am::setInternationalKey(cancel, QStringLiteral("kl_cancel"));
    am::setInternationalKey(confirm, QStringLiteral("kl_confirm"));
    connect(cancel, &QPushButton::clicked, this, &ComboBoxDialogController::cancelAction);
    connect(confirm, &QPushButton::clicked, this, &ComboBoxDialogController::confirmAction);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    column->addLayout(buttons);

    // Has to follow setComboBox, since it blanks the field of the box assigned there.
    viewDidLoad();
}

void ComboBoxDialogController::setTitleKey(const QString& key)
{
    am::setInternationalKey(m_titleLabel, key);
    m_titleLabel->setVisible(!key.isEmpty());
}

void ComboBoxDialogController::preselect(const QString& text)
{
    // The first equal text wins: with A, B, A the text A gives 0. Only the index goes to the box,
    // which refreshes its texts from m_contents through the delegate before it sets the choice.
    const qsizetype index = m_contents.indexOf(text);
    if (m_comboBox && index >= 0)
        m_comboBox->setStringOfIndex(index);
}

void ComboBoxDialogController::setComboBox(ComboBoxView* box)
{
    m_comboBox = box;
    if (box) {
        box->setDelegate(this);
        box->setShowFull(true);
    }
}

void ComboBoxDialogController::viewDidLoad()
{
    if (m_comboBox)
        m_comboBox->clearSelectedValue();
}

void ComboBoxDialogController::dismissController()
{
    // The list is a window of its own, so it is closed before the dialog.
    if (m_comboBox)
        m_comboBox->hideDragWindow();
    close();
}

void ComboBoxDialogController::cancelAction()
{
    dismissController();
}

void ComboBoxDialogController::confirmAction()
{
    // If the box has been deleted the completion is skipped, but the dialog still closes.
    if (m_completion && m_comboBox)
        m_completion(m_comboBox->selectedIndex(), m_comboBox->selectString());
    dismissController();
}

std::optional<QStringList> ComboBoxDialogController::contentForCombleBox(ComboBoxView*)
{
    return m_contents;
}

void ComboBoxDialogController::comboBox(ComboBoxView*, qint64, const QString&)
{
    // The choice is read when the user confirms.
}

} // namespace korvane
