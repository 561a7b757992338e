#pragma once
// The first thing the operator sees on the connect tab: a heading and four buttons, for
// help (0), access-point mode (1), network mode (2) and the advice on a forgotten device
// Wi-Fi (3). It reports the button pressed through one callback.

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace korvane {

class DeviceModeSelectView : public QWidget {
    Q_OBJECT

public:
    enum Button : qint64 { help = 0, local = 1, net = 2, forget = 3 };

    explicit DeviceModeSelectView(QWidget* parent = nullptr);

    QWidget* contentView() const { return m_contentView; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QPushButton* helpBtn() const { return m_helpBtn; }
    QToolButton* localBtn() const { return m_localBtn; }
    QLabel* localTitle() const { return m_localTitle; }
    QLabel* localTip() const { return m_localTip; }
    QToolButton* netBtn() const { return m_netBtn; }
    QLabel* netTitle() const { return m_netTitle; }
    QLabel* netTip() const { return m_netTip; }
    QPushButton* forgetBtn() const { return m_forgetBtn; }

    // Called with the number of the pressed button; nothing happens while unset.
    std::function<void(qint64)> btnAction;

    void helpAction() { report(help); }
    void localBtnAction() { report(local); }
    void netBtnAction() { report(net); }
    void forgetBtnAction() { report(forget); }

private:
    void report(qint64 button);
    QWidget* modeTile(QToolButton* button, QLabel* title, QLabel* tip);

    QWidget* m_contentView;
    QLabel* m_titleLabel;
    QPushButton* m_helpBtn;
    QToolButton* m_localBtn;
    QLabel* m_localTitle;
    QLabel* m_localTip;
    QToolButton* m_netBtn;
    QLabel* m_netTitle;
    QLabel* m_netTip;
    QPushButton* m_forgetBtn;
};

// The help page: a title and four tips about the device's hotspot and pairing buttons
// and lights.
class DeviceIntroView : public QWidget {
    Q_OBJECT

public:
    explicit DeviceIntroView(QWidget* parent = nullptr);

    QWidget* contentView() const { return m_contentView; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* tipLabel1() const { return m_tipLabels[0]; }
    QLabel* tipLabel2() const { return m_tipLabels[1]; }
    QLabel* tipLabel3() const { return m_tipLabels[2]; }
    QLabel* tipLabel4() const { return m_tipLabels[3]; }

private:
    QWidget* m_contentView;
    QLabel* m_titleLabel;
    QLabel* m_tipLabels[4];
};

// A flat text button for a key in the theme's colour (help, forgotten Wi-Fi).
QPushButton* connectLinkButton(const QString& key);

} // namespace korvane
