/*
 * Runs one upload batch and mirrors its course on a progress bar. sendUploadBatch hands the files
 * and four callbacks to the socket; the callbacks pass their screen work on to the GUI thread,
 * where a shared UploadSummary collects the results. A stored file goes to the caller's handler
 * first and is then counted by finishOne, while a failed one is only counted. The result of the
 * last file closes the batch. Apart from that, a replaceable slot decides which chooser
 * fileChooser hands out.
 */
#include "Modules/Playlist/PlaylistUpload.h"

#include "App/ApplicationHelpers.h"
#include "Modules/Playlist/Model/UploadBatch.h"
#include "Util/Utils.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/Localized.h>
#include <Parvel/KVProgressView.h>

#include <QFileDialog>
#include <QFileInfo>

namespace korvane {

namespace {

constexpr double kHideAfterSec = 1.0;

// The function-local static is built on first use, so the slot is ready even if a static
// initialiser elsewhere sets a chooser.
FileChooser& chooserSlot()
{
    static FileChooser chooser;
    return chooser;
}

} // namespace

parvel::KVProgressView* makeUploadProgressView()
{
    auto* view = new parvel::KVProgressView;
    view->setFixedHeight(24);
    view->setBackgroundColor(QColor(52, 58, 77));
    view->hide();
    return view;
}

void sendUploadBatch(const std::shared_ptr<KVFileSocket>& socket, const QList<std::shared_ptr<KVFile>>& files,
                     parvel::KVProgressView* view, UploadHandlers handlers)
{
    // files.last() below needs at least one file.
    if (files.isEmpty())
        return;
    QPointer<parvel::KVProgressView> progressView(view);
    if (view) {
        view->setHideProgressLabel(false);
        view->setProgress(0);
        view->setText(QString());
        view->show();
    }
    // Touched on the GUI thread only.
    auto summary = std::make_shared<UploadSummary>(int(files.size()));
    // The result that carries this same file object marks the end of the batch. Pointers are
    // compared, not paths, so an equal copy of the file would not close it.
    const std::shared_ptr<KVFile> last = files.last();
    const auto finishOne = [progressView, summary, last](const std::shared_ptr<KVFile>& file, bool ok,
                                                         int code, const QString& answeredBy) {
        am::MainAsync([progressView, summary, last, file, ok, code, answeredBy] {
            summary->record(ok, file ? QFileInfo(file->path()).fileName() : QString(), code, answeredBy);
            if (progressView && !ok) {
                progressView->setText(am::localized(QStringLiteral("kl_add_file_fail")));
                progressView->setProgress(0);
            }
            if (file != last)
                return;
            if (progressView) {
                progressView->setText(summary->text());
                progressView->setHideProgressLabel(true);
                progressView->setProgress(0);
                // The view may be destroyed during the wait, hence the second test of the pointer
                // inside.
                am::MainAfter(kHideAfterSec, [progressView] {
                    if (progressView)
                        progressView->hide();
                });
            }
            // Which files failed and why stays until the operator has read it.
            if (summary->failed() > 0)
                Utils::shareInstance()->showDialogWithType(Utils::information, summary->failureReport(),
                                                           Utils::ClickAction());
        });
    };
    socket->sendFiles(
        files,
        [progressView](bool done, const QString& message) {
            if (done)
                return;
            am::MainAsync([progressView, message] {
                if (!progressView)
                    return;
                progressView->setProgress(0);
                progressView->show();
                progressView->setText(message);
            });
        },
        [progressView](const KVOperation&, int, double fraction) {
            am::MainAsync([progressView, fraction] {
                if (progressView)
                    progressView->setProgress(float(fraction));
            });
        },
        [handlers, finishOne](const KVOperation&, int, const KVResult& result) {
            const auto* file = std::get_if<std::shared_ptr<KVFile>>(&result);
            if (!file || !*file)
                return;
            // Firmware and media go to different handlers, and either may be unset; the file is
            // counted below in both cases.
            if ((*file)->isFirmware()) {
                if (handlers.firmwareSent)
                    handlers.firmwareSent(*file);
            } else if (handlers.mediaSent) {
                handlers.mediaSent(*file);
            }
            finishOne(*file, true, socketCodeSuccess, QString());
        },
        [finishOne](const KVOperation& operation, int code, const KVResult& result) {
            const auto* file = std::get_if<std::shared_ptr<KVFile>>(&result);
            // A failure may arrive without a file; it is then recorded with an empty file name.
            finishOne(file ? *file : nullptr, false, code, operation.answeredBy);
        });
}

FileChooser fileChooser()
{
    // The chooser is returned by copy, so a later setFileChooser does not change one already
    // handed out. Setting an empty function brings the file dialog back.
    if (chooserSlot())
        return chooserSlot();
    return [](QWidget* parent, const QStringList& extensions) {
        const QString filter =
            extensions.isEmpty() ? QString() : fileDialogNameFilter(am::localized(QStringLiteral("kl_supported_files")), extensions);
        return QFileDialog::getOpenFileNames(parent, QString(), documentsDirectory(), filter);
    };
}

void setFileChooser(FileChooser chooser)
{
    chooserSlot() = std::move(chooser);
}

} // namespace korvane
