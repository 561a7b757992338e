#pragma once
// The legacy modal dialog window: a fixed-width dark window without a title bar whose
// content is one page (information, text input or confirmation). Utils makes it, gives
// it the area it centres on (superFrame) and runs it modally.

#include "Util/LegacyDialogPages.h"

#include <QDialog>
#include <QRect>

class QVBoxLayout;

namespace korvane {

class DialogWindowController : public QDialog {
    Q_OBJECT

public:
    // The window's size for a message of a line or two; longer messages make it taller.
    static constexpr QSize kSize{400, 200};

    explicit DialogWindowController(QWidget* parent = nullptr);

    // The area the window centres on each time it is shown; it is then kept inside the
    // screen's available area, so it never opens off-screen.
    QRect superFrame() const { return m_superFrame; }
    void setSuperFrame(const QRect& frame) { m_superFrame = frame; }

    // Chooses the page: 1 information (OK only), 2 text input, 3 confirmation; any other
    // type leaves the window without a page.
    void setViewControllerWithType(int type, const QString& info, QObject* target,
                                   LegacyDialogPage::Action okAction, LegacyDialogPage::Action cancelAction);
    void setEnsureViewControllerWithInfo(const QString& info, QObject* target,
                                         LegacyDialogPage::Action okAction,
                                         LegacyDialogPage::Action cancelAction);
    void setInfoViewControllerWithInfo(const QString& info, QObject* target, LegacyDialogPage::Action action);
    void setInputViewControllerWithInfo(const QString& info, QObject* target,
                                        LegacyDialogPage::Action okAction,
                                        LegacyDialogPage::Action cancelAction);

    // What a page button does when its action's target has gone away.
    void setFallbackAction(LegacyDialogPage::Action fallback) { m_fallback = std::move(fallback); }

    // The typed text of the input page; empty for the other pages.
    QString getInput() const;
    // The page shown, or null.
    LegacyDialogPage* page() const { return m_page; }
    QWidget* contentView() const { return m_contentView; }

    // Where a window of the given size goes for the given area: centred on it, then moved
    // inside `screen` (the available area of the screen it lands on).
    static QRect placement(const QRect& area, const QSize& size, const QRect& screen);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* dismissButton() const;
    void setPage(LegacyDialogPage* page, QObject* target);

    QWidget* m_contentView;
    QVBoxLayout* m_contentLayout;
    LegacyDialogPage* m_page = nullptr;
    QRect m_superFrame;
    LegacyDialogPage::Action m_fallback;
};

} // namespace korvane
