#pragma once
// The three pages of the legacy modal dialog (information, text input, confirmation).
// A page shows an already localised message as plain text and calls the actions its
// caller chose; its buttons are titled by the keys "kl_confirm" and "kl_cancel".

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace korvane {

// Shared by the pages: the message label and the way a button runs its action.
class LegacyDialogPage : public QWidget {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    explicit LegacyDialogPage(QWidget* parent = nullptr);

    const QString& infoStr() const { return m_infoStr; }
    virtual void setInfoString(const QString& info);
    // The object whose screen the actions belong to; when it has gone away a button only
    // runs its fallback (closing the dialog).
    void setClickTarget(QObject* target, bool given = true);
    QLabel* info() const { return m_info; }

    // Runs when a button's action cannot run because its target is gone.
    void setFallbackAction(Action fallback) { m_fallback = std::move(fallback); }

protected:
    void runAction(const Action& action);
    // Left-aligned when the message has a line feed (and, when wrapping counts, when it
    // wraps to a second line within 320 pixels), centred otherwise.
    void alignInfo(bool wrappingCounts);
    QPushButton* makeButton(const QString& key, bool primary);

    QLabel* m_info;
    QString m_infoStr;
    QPointer<QObject> m_target;
    bool m_hasTarget = false;
    Action m_fallback;
};

class DialogInfoViewController : public LegacyDialogPage {
    Q_OBJECT

public:
    explicit DialogInfoViewController(QWidget* parent = nullptr);
    void setInfoString(const QString& info) override;
    void setClickAction(Action action) { m_action = std::move(action); }
    QPushButton* btnOK() const { return m_btnOK; }

private:
    QPushButton* m_btnOK;
    Action m_action;
};

class DialogInputViewController : public LegacyDialogPage {
    Q_OBJECT

public:
    explicit DialogInputViewController(QWidget* parent = nullptr);
    void setInfoString(const QString& info) override;
    void setClickOKAction(Action action) { m_actionOK = std::move(action); }
    void setClickCancelAction(Action action) { m_actionCancel = std::move(action); }
    // The typed text.
    QString getInputString() const;
    QLineEdit* inputField() const { return m_inputField; }
    QFrame* inputView() const { return m_inputView; }
    QPushButton* btnOK() const { return m_btnOK; }
    QPushButton* btnCancel() const { return m_btnCancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* m_inputView;
    QLineEdit* m_inputField;
    QPushButton* m_btnCancel;
    QPushButton* m_btnOK;
    Action m_actionOK;
    Action m_actionCancel;
};

class DialogEnsureViewController : public LegacyDialogPage {
    Q_OBJECT

public:
    using ClickAction = std::function<void(bool ok)>;

    explicit DialogEnsureViewController(QWidget* parent = nullptr);
    // The page on its own (shown in a popover by its presenter): OK calls the block with
    // true, cancel with false, then the page is dismissed.
    DialogEnsureViewController(const QString& info, ClickAction clickAction, QWidget* parent = nullptr);

    void setInfoString(const QString& info) override;
    void setClickOKAction(Action action) { m_actionOK = std::move(action); }
    void setClickCancelAction(Action action) { m_actionCancel = std::move(action); }
    void setClickAction(ClickAction action) { m_clickAction = std::move(action); }
    QPushButton* btnOK() const { return m_btnOK; }
    QPushButton* btnCancel() const { return m_btnCancel; }

    // The page's own actions when it stands alone.
    void okAction();
    void cancelAction();

signals:
    // The stand-alone page was answered; its presenter closes whatever shows it.
    void dismissed();

private:
    void answer(bool ok);

    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    Action m_actionOK;
    Action m_actionCancel;
    ClickAction m_clickAction;
};

// The button target of the block form: OK gives true, cancel false.
class DialogActionObject {
public:
    std::function<void(bool)> clickAction;
    void okAction() const
    {
        if (clickAction)
            clickAction(true);
    }
    void cancelAction() const
    {
        if (clickAction)
            clickAction(false);
    }
};

} // namespace korvane
