#pragma once
// Sending an upload batch with progress, shared by the play-list screen and the video
// list: the progress view is shown with its percentage at 0 when the batch starts, follows
// each conversion notice and progress report (a conversion's own progress first, then the
// sending's), and after the batch's last file shows the summary (UploadSummary) and hides
// 1.0 s later; when any file failed, an information dialog names the failed files and why.
// Each file's result reaches the caller's handler on the socket's thread, the summary and
// the view change on the GUI thread.
//
// And the file chooser the add buttons open, behind a function that tests replace.

#include <KVSocket/KVFileSocket.h>

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
namespace parvel {
class KVProgressView;
} // namespace parvel

namespace korvane {

struct UploadHandlers {
    // A picture or video was stored (socket thread).
    std::function<void(const std::shared_ptr<KVFile>& file)> mediaSent;
    // A firmware package was stored (socket thread).
    std::function<void(const std::shared_ptr<KVFile>& file)> firmwareSent;
};

// Sends a non-empty batch on the socket; `view` may go away meanwhile.
// The progress bar of a screen's uploads, hidden until a batch starts: dark, so that its
// light text reads against it.
parvel::KVProgressView* makeUploadProgressView();

void sendUploadBatch(const std::shared_ptr<KVFileSocket>& socket, const QList<std::shared_ptr<KVFile>>& files,
                     parvel::KVProgressView* view, UploadHandlers handlers);

// Asks the operator for files to add: several files, no folders; `extensions` filter the
// dialog when not empty. Empty when cancelled.
using FileChooser = std::function<QStringList(QWidget* parent, const QStringList& extensions)>;
// The file chooser of the screens (a QFileDialog until one is set).
FileChooser fileChooser();
void setFileChooser(FileChooser chooser);

} // namespace korvane
