/*
 * Builds the mode-select page and the help page of the connect screen. Each click on the first
 * page runs through that button's own action into report(), and from there to the btnAction
 * callback with the button's number, so the owner tells the choices apart by number alone. The
 * help page only shows text and reports nothing. The buttons and tiles start without a parent and
 * get their owner when the finished layouts are installed.
 */
#include "Modules/Connect/DeviceModeSelectView.h"

#include "App/KeyedLabel.h"

#include "Modules/Connect/ConnectIcons.h"
#include "Widget/Basic/Colors.h"

#include <Ambrel/LocalizedKey.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

// Returns the button without a parent, so the caller must place it in a layout or give it one. The
// theme colour is written into the style text here, so a colour that changes later does not reach
// a button already built.
QPushButton* connectLinkButton(const QString& key)
{
    auto* button = new QPushButton;
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; border: none; font-size: 14px; padding: 4px; }"
                       "QPushButton:hover { text-decoration: underline; }")
            .arg(globalThemeColor().name()));
    am::setInternationalKey(button, key);
    return button;
}

namespace {

// A picture-only button: the 96 by 96 icon in the fixed 150 by 130 frame leaves 27 pixels at each
// side and 17 above and below. As the size is fixed, the border can grow from 1 to 2 pixels on
// hover without moving the neighbouring widgets.
QToolButton* modeButton(const QIcon& icon)
{
    auto* button = new QToolButton;
    button->setIcon(icon);
    button->setIconSize(QSize(96, 96));
    button->setFixedSize(150, 130);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QToolButton { background: rgb(54, 57, 75); border: 1px solid rgb(70, 74, 94);"
                       " border-radius: 10px; }"
                       "QToolButton:hover { border: 2px solid %1; }")
            .arg(globalThemeColor().name()));
    return button;
}

} // namespace

DeviceModeSelectView::DeviceModeSelectView(QWidget* parent)
    : QWidget(parent), m_contentView(new QWidget(this)),
      m_titleLabel(keyedLabel(QStringLiteral("kl_conn_tip"), 24, globalTextColor())),
      m_helpBtn(connectLinkButton(QStringLiteral("kl_help"))), m_localBtn(modeButton(accessPointModeIcon())),
      m_localTitle(keyedLabel(QStringLiteral("kl_device_is_ap"), 17, globalTextColor())),
      m_localTip(keyedLabel(QStringLiteral("kl_device_is_ap_tip"), 13, secondaryTextColor())),
      m_netBtn(modeButton(networkModeIcon())),
      m_netTitle(keyedLabel(QStringLiteral("kl_device_is_sta"), 17, globalTextColor())),
      m_netTip(keyedLabel(QStringLiteral("kl_device_is_sta_des"), 13, secondaryTextColor())),
      m_forgetBtn(connectLinkButton(QStringLiteral("kl_forget_wifi")))
{
    setObjectName(QStringLiteral("DeviceModeSelectView"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_localBtn->setObjectName(QStringLiteral("localBtn"));
    m_netBtn->setObjectName(QStringLiteral("netBtn"));

    // Equal stretches at both ends keep the pair centred. Together the tiles take 240 + 40 + 240 =
    // 520 pixels, whatever the length of their texts.
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(40);
    tiles->addStretch(1);
    tiles->addWidget(modeTile(m_localBtn, m_localTitle, m_localTip));
    tiles->addWidget(modeTile(m_netBtn, m_netTitle, m_netTip));
    tiles->addStretch(1);

    auto* links = new QHBoxLayout;
    links->addStretch(1);
    links->addWidget(m_helpBtn);
    links->addSpacing(24);
    links->addWidget(m_forgetBtn);
    links->addStretch(1);

    // This layout belongs to m_contentView, so adding the two rows below also makes their widgets
    // children of that view.
    auto* content = new QVBoxLayout(m_contentView);
    content->setContentsMargins(24, 24, 24, 24);
    content->setSpacing(28);
    content->addWidget(m_titleLabel);
    content->addLayout(tiles);
    content->addLayout(links);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_contentView);

    connect(m_helpBtn, &QPushButton::clicked, this, &DeviceModeSelectView::helpAction);
    connect(m_localBtn, &QToolButton::clicked, this, &DeviceModeSelectView::localBtnAction);
    connect(m_netBtn, &QToolButton::clicked, this, &DeviceModeSelectView::netBtnAction);
    connect(m_forgetBtn, &QPushButton::clicked, this, &DeviceModeSelectView::forgetBtnAction);
}

// Stacks picture, title and tip in a column and returns it without a parent. The fixed width makes
// a long tip take its space downwards, not sideways.
QWidget* DeviceModeSelectView::modeTile(QToolButton* button, QLabel* title, QLabel* tip)
{
    auto* tile = new QWidget;
    tile->setFixedWidth(240);
    title->setAlignment(Qt::AlignCenter);
    tip->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* layout = new QVBoxLayout(tile);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addWidget(title);
    layout->addWidget(tip);
    // Takes the spare height at the bottom, so both pictures start at the same height even when
    // one tip is longer than the other.
    layout->addStretch(1);
    return tile;
}

// The network tile, for example, arrives here as 2 and leaves as btnAction(2). The test is needed
// because calling an empty std::function throws.
void DeviceModeSelectView::report(qint64 button)
{
    if (btnAction)
        btnAction(button);
}

DeviceIntroView::DeviceIntroView(QWidget* parent)
    : QWidget(parent), m_contentView(new QWidget(this)),
      m_titleLabel(keyedLabel(QStringLiteral("kl_help_title"), 22, globalTextColor()))
{
    setObjectName(QStringLiteral("DeviceIntroView"));
    // The order here sets both the number shown and the accessor: the first key becomes tip 1 and
    // is returned by tipLabel1(). The count must stay equal to the size of m_tipLabels and to the
    // loop's limit.
    const char* const keys[4] = {"kl_help_ap_btn", "kl_help_ap_light", "kl_help_pair_light",
                                 "kl_help_pair_btn"};
    auto* content = new QVBoxLayout(m_contentView);
    content->setContentsMargins(40, 24, 40, 24);
    content->setSpacing(18);
    content->addWidget(m_titleLabel);
    for (int i = 0; i < 4; ++i) {
        m_tipLabels[i] = keyedLabel(QLatin1String(keys[i]), 15, QColor(220, 222, 232));
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        // The number is set directly as text, with no key. Its fixed width of 20 gives all four
        // tips the same left edge, and the stretch on the tip hands it the rest of the row.
        QLabel* number = keyedLabel(QString(), 15, globalThemeColor(), false);
        number->setText(QString::number(i + 1));
        number->setFixedWidth(20);
        number->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        row->addWidget(number);
        row->addWidget(m_tipLabels[i], 1);
        content->addLayout(row);
    }
    content->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_contentView);
}

} // namespace korvane
