/*
 * Runs the frameless modal dialog around a single exchangeable page. The typed setters build a
 * page with its message and actions and hand it to setPage(), which installs it with its target
 * and fallback. The window places itself each time it is shown, when its size is known. Escape and
 * a close request are turned into a click on the page's dismissing button, so they end the dialog
 * through the same actions as the mouse.
 */
#include "Util/DialogWindowController.h"

#include "Util/LegacyDialogStyle.h"
#include "Util/WindowPlacement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace korvane {

DialogWindowController::DialogWindowController(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_contentView(new QWidget(this)),
      m_contentLayout(new QVBoxLayout(m_contentView))
{
    setModal(true);
    // Only the width is fixed; the height may grow from the minimum when a page needs more.
    setFixedWidth(kSize.width());
    setMinimumHeight(kSize.height());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_contentView);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_contentView->setAttribute(Qt::WA_StyledBackground);
    // The selector has to match the object name set above; it keeps the background rule from
    // applying to the page's own widgets.
    m_contentView->setStyleSheet(
        QStringLiteral("#contentView { background-color: %1; }").arg(legacyDialogBackground().name()));
    resize(kSize);
}

// The information page has a single button, so for type 1 the cancel action is dropped.
void DialogWindowController::setViewControllerWithType(int type, const QString& info, QObject* target,
                                                       LegacyDialogPage::Action okAction,
                                                       LegacyDialogPage::Action cancelAction)
{
    switch (type) {
    case 3:
        setEnsureViewControllerWithInfo(info, target, std::move(okAction), std::move(cancelAction));
        break;
    case 2:
        setInputViewControllerWithInfo(info, target, std::move(okAction), std::move(cancelAction));
        break;
    case 1:
        setInfoViewControllerWithInfo(info, target, std::move(okAction));
        break;
    default:
        break;
    }
}

namespace {

// A two-button page with its message and actions.
template <typename Page>
Page* twoButtonPage(const QString& info, LegacyDialogPage::Action okAction,
                    LegacyDialogPage::Action cancelAction)
{
    // Created without a parent; setPage() must receive it, since adding it to the layout gives it
    // its owner.
    auto* page = new Page;
    page->setInfoString(info);
    page->setClickOKAction(std::move(okAction));
    page->setClickCancelAction(std::move(cancelAction));
    return page;
}

} // namespace

void DialogWindowController::setEnsureViewControllerWithInfo(const QString& info, QObject* target,
                                                             LegacyDialogPage::Action okAction,
                                                             LegacyDialogPage::Action cancelAction)
{
    setPage(twoButtonPage<DialogEnsureViewController>(info, std::move(okAction), std::move(cancelAction)),
            target);
}

void DialogWindowController::setInfoViewControllerWithInfo(const QString& info, QObject* target,
                                                           LegacyDialogPage::Action action)
{
    auto* page = new DialogInfoViewController;
    page->setInfoString(info);
    page->setClickAction(std::move(action));
    setPage(page, target);
}

void DialogWindowController::setInputViewControllerWithInfo(const QString& info, QObject* target,
                                                            LegacyDialogPage::Action okAction,
                                                            LegacyDialogPage::Action cancelAction)
{
    setPage(twoButtonPage<DialogInputViewController>(info, std::move(okAction), std::move(cancelAction)),
            target);
}

void DialogWindowController::setPage(LegacyDialogPage* page, QObject* target)
{
    // Deletion waits for the event loop, so a page can be replaced from within one of its own
    // button handlers.
    if (m_page)
        m_page->deleteLater();
    m_page = page;
    page->setClickTarget(target);
    // Looks up m_fallback when it is called, so setFallbackAction() also works after the page has
    // been set. Without a fallback nothing happens.
    page->setFallbackAction([this] {
        if (m_fallback)
            m_fallback();
    });
    m_contentLayout->addWidget(page);
    adjustSize();
}

// The cast gives null for another page type as well as for no page, and both return an empty text.
QString DialogWindowController::getInput() const
{
    if (auto* input = qobject_cast<DialogInputViewController*>(m_page))
        return input->getInputString();
    return {};
}

// For an area of 200 by 100 at (0, 0), a window of 400 by 200 would start near (-100, -50); on a
// screen beginning at (0, 0) it is then moved to that corner.
QRect DialogWindowController::placement(const QRect& area, const QSize& size, const QRect& screen)
{
    return keptInside(QRect(centredOrigin(area, size), size), screen);
}

void DialogWindowController::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QScreen* screen = QGuiApplication::screenAt(m_superFrame.center());
    // The centre of the area may lie on no screen, for instance between two monitors; the primary
    // screen is used then.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // Uses the size at the time of showing, so a window made taller by a long message is still
    // centred.
    move(placement(m_superFrame, size(), available).topLeft());
}

// Picks the button that stands for leaving the dialog: cancel where there is one, otherwise OK.
// Null when no page is set.
QPushButton* DialogWindowController::dismissButton() const
{
    if (auto* input = qobject_cast<DialogInputViewController*>(m_page))
        return input->btnCancel();
    if (auto* ensure = qobject_cast<DialogEnsureViewController*>(m_page))
        return ensure->btnCancel();
    if (auto* info = qobject_cast<DialogInfoViewController*>(m_page))
        return info->btnOK();
    return nullptr;
}

void DialogWindowController::keyPressEvent(QKeyEvent* event)
{
    // Escape must not just hide the window: the caller's actions end the dialog, so it
    // presses the page's cancel button (OK on the information page).
    if (event->key() == Qt::Key_Escape) {
        // Accepted even when there is no button, so Escape never reaches QDialog, which would
        // reject the dialog without running the page's action.
        event->accept();
        if (QPushButton* button = dismissButton())
            button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogWindowController::closeEvent(QCloseEvent* event)
{
    // Closed by the window manager: answer as with Escape.
    event->ignore();
    // The event was ignored, so the window stays until the button's action ends it. Without a page
    // there is no button to do so, and reject() closes the dialog instead.
    if (QPushButton* button = dismissButton())
        button->click();
    else
        reject();
}

} // namespace korvane
