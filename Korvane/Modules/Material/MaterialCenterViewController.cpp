#include "Modules/Material/MaterialCenterViewController.h"

#include "App/ApplicationHelpers.h"
#include "App/KeyedLabel.h"
#include "Widget/Basic/Colors.h"

#include <Ambrel/FileWrite.h>
#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>
#include <Ambrel/Log.h>
#include <Parvel/Dialog.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// The sample videos live in a static library; naming their resource here links them in.
static void initSampleResources()
{
    Q_INIT_RESOURCE(samples);
}

namespace korvane {

namespace {

// The button captions, in the order of the videos.
const char* const kCaptionKeys[] = {"kl_sample_fish", "kl_sample_ring", "kl_sample_hulk",
                                    "kl_sample_calibration", "kl_sample_diamond"};

QToolButton* sampleButton(const QString& name, const QString& captionKey, int tag)
{
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("sampleButton%1").arg(tag));
    button->setProperty("tag", tag);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(QIcon(QStringLiteral(":/samples/thumbnails/%1.png").arg(name)));
    button->setIconSize(QSize(96, 96));
    button->setFixedSize(136, 150);
    button->setCursor(Qt::PointingHandCursor);
    am::setInternationalKey(button, captionKey);
    // No pressed highlight: the tile stays as it is while pressed.
    button->setStyleSheet(QStringLiteral("QToolButton { color: white; background: rgb(54, 57, 75);"
                                         " border: 1px solid rgb(70, 74, 94); border-radius: 8px;"
                                         " padding-top: 10px; font-size: 13px; }"
                                         "QToolButton:hover { border-color: %1; }")
                              .arg(globalThemeColor().name()));
    return button;
}

} // namespace

MaterialCenterViewController::MaterialCenterViewController(QWidget* parent)
    : QWidget(parent), m_videos{QStringLiteral("fish"), QStringLiteral("戒指"), QStringLiteral("浩克"),
                                QStringLiteral("矫正"), QStringLiteral("钻石")}
{
    initSampleResources();
    setObjectName(QStringLiteral("MaterialCenterViewController"));

    auto* grid = new QGridLayout;
    grid->setSpacing(20);
    for (int tag = 0; tag < m_videos.size(); ++tag) {
        QToolButton* button = sampleButton(m_videos.at(tag), QLatin1String(kCaptionKeys[tag]), tag);
        connect(button, &QToolButton::clicked, this, [this, button] { btnAction(button); });
        m_buttons << button;
        grid->addWidget(button, tag / 3, tag % 3);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 40, 48, 40);
    layout->setSpacing(12);
    layout->addWidget(keyedLabel(QStringLiteral("kl_video_store"), 22, globalTextColor()));
    layout->addWidget(keyedLabel(QStringLiteral("kl_video_store_tip"), 14, secondaryTextColor()));
    layout->addSpacing(24);
    layout->addLayout(grid);
    layout->addStretch(1);
    // The tiles keep their size and stand together on the leading side.
    grid->setColumnStretch(3, 1);
}

QString MaterialCenterViewController::resourcePath(const QString& name)
{
    return QStringLiteral(":/samples/%1.mp4").arg(name);
}

void MaterialCenterViewController::btnAction(QAbstractButton* button)
{
    const int tag = button ? button->property("tag").toInt() : -1;
    if (tag < 0 || tag >= m_videos.size())
        return;
    const QString name = m_videos.at(tag);

    auto* panel = new QFileDialog(this, am::localized(QStringLiteral("kl_video_store")));
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog: the same on every desktop, and it shows the texts of our language.
    panel->setOption(QFileDialog::DontUseNativeDialog);
    panel->setNameFilters(
        {fileDialogNameFilter(am::localized(QStringLiteral("kl_supported_files")), supportedFileTypes()),
         am::localized(QStringLiteral("kl_all_files")) + QStringLiteral(" (*)")});
    // The Downloads folder; a fresh account may not have one yet: then the home folder.
    const QString downloads = downloadsDirectory();
    panel->setDirectory(!downloads.isEmpty() && QFileInfo(downloads).isDir() ? downloads : QDir::homePath());
    panel->selectFile(name + QStringLiteral(".mp4"));
    connect(panel, &QFileDialog::fileSelected, this, [this, name](const QString& path) {
        if (!path.isEmpty())
            saveChosen(name, path);
    });
    m_savePanel = panel;
    // Modal to this window only, like a sheet; the answer comes through fileSelected.
    panel->open();
}

bool MaterialCenterViewController::saveVideo(const QString& name, const QString& path, QString* error)
{
    QFile source(resourcePath(name));
    QString problem;
    if (!source.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("the sample %1 is missing: %2").arg(name, source.errorString());
    } else {
        // Written beside the target and moved over it at the end: a failed write never
        // leaves half a video, nor destroys the file that was there.
        const am::FileWriteResult written = am::writeFile(path, source.readAll());
        if (!written)
            problem = written.error;
    }
    if (problem.isEmpty())
        return true;
    if (error)
        *error = problem;
    return false;
}

void MaterialCenterViewController::saveChosen(const QString& name, const QString& path)
{
    QString error;
    if (saveVideo(name, path, &error))
        return;
    AM_LOG_ERROR(QStringLiteral("%1 could not be written: %2").arg(path, error));
    // The chosen path, then why (outside text, shown as it is).
    parvel::Dialog::showAlert(
        parvel::Dialog::AlertStyle::warning, am::localized(QStringLiteral("kl_save_failed")),
        path + QLatin1Char('\n') + error, QIcon(), {am::localized(QStringLiteral("kl_confirm"))}, window());
}

} // namespace korvane
