#pragma once
// Prepares a picture or video for a union: pads it with black to the aspect of the whole
// union picture, cuts it into one square tile per grid cell and encodes every tile as the
// H.264 file that one device plays (TilingPlan gives the geometry). Also encodes one whole
// file for all members alike.
//
// Tiles are made by ffmpeg processes that each decode the source once, drop the frames the
// output rate does not keep and make a few tiles (in row order) as TileGrouping says for the
// cores the process may use: either the whole picture scaled once into the encoder's pixel
// format (TilingPlan::scaledFilter), padded and split into crops of d x d, or the source
// padded, split and each tile cropped and scaled on its own (at most kMaxProcesses
// processes at once): one pass, one encoding generation, no intermediate files. Each tile is
// written under a temporary name and takes its result name only after its process
// succeeded, so a half-written tile never carries a result name. A cut writes into a new
// folder beside the work folder and puts it in the work folder's place only when every
// tile succeeded: a failed or cancelled cut leaves the earlier tiles as they were. The
// swap moves the earlier folder aside, the new one in, and then removes the earlier one; a
// swap that was interrupted is put back before the next cut of that folder, and earlier
// tiles that cannot be removed fail the cut, naming where they are.
//
// Lives on a thread with an event loop (the GUI thread): every child runs asynchronously
// and nothing here waits, also not when the manager goes while a cut runs (its children
// end after it, then their partial files and the new folder go). Progress and completion
// are called on that thread; the completion exactly once per cut or transcode.

#include "Modules/Union/Model/FFmpegJob.h"
#include "Modules/Union/Model/TileGrouping.h"
#include "Modules/Union/Model/TilingPlan.h"
#include "Modules/Union/Model/UnionData.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>
#include <optional>

class TranscodeManager : public QObject {
    Q_OBJECT

public:
    enum class EditError {
        none,
        wrongRowColomn,
        resolutionFail,
        directoryError,
        padFail,
        invalidFile,
        transcodeFail,
        folderInUse, // the work folder is being cut or uploaded from
        cancelled,
    };

    struct Outcome {
        EditError error = EditError::none;
        QString path;    // the work folder (cut) or the encoded file (whole-file transcode)
        QString message; // for the log and the operator: what failed (a tile's name)
        bool ok() const { return error == EditError::none; }
    };

    using Progress = std::function<void(double fraction)>;
    using Completion = std::function<void(const Outcome& outcome)>;

    struct Tools {
        QString ffmpeg; // absolute paths
        QString ffprobe;
        QString transcodedDirectory; // the "Transcoded" folder
        // Cores a cut may use, which choose its grouping; 0: those this process may run on.
        int cores = 0;
    };

    // Processes of one cut at once.
    static constexpr int kMaxProcesses = 9;
    // Seconds a picture's clip lasts.
    static constexpr double kPictureSeconds = 5.0;

    explicit TranscodeManager(Tools tools, QObject* parent = nullptr);
    ~TranscodeManager() override;

    // Cuts the source for the union's grid into Transcoded/<base>_<R>x<C>/.
    void cut(const QString& source, const UnionData& data, Progress progress, Completion completion);
    // Encodes the whole source at the members' resolution into Transcoded/<base>.mp4.
    void transcode(const QString& source, const UnionData& data, Progress progress, Completion completion);
    // Stops every child of the running work and removes partial outputs; the completion
    // reports `cancelled`.
    void cancel();
    bool isBusy() const { return m_busy; }

    // The work folder of a cut, and the result file of one tile (r, c counted from 1).
    static QString workFolder(const QString& transcodedDirectory, const QString& source, qint64 row,
                              qint64 colomn);
    static QString tileFile(const QString& folder, const QString& base, int r, int c);
    // Where a cut into `folder` writes its tiles until every one has succeeded: a hidden
    // folder beside it.
    static QString newTilesFolder(const QString& folder);
    // Where the earlier tiles of `folder` wait, hidden beside it, while new ones take its
    // place; removed once they have.
    static QString earlierTilesFolder(const QString& folder);
    // Before a cut into `folder`: puts back what an interrupted swap left (the earlier tiles,
    // when the folder itself is gone) and removes a leftover earlier folder. The leftover
    // that cannot be removed, or none.
    static std::optional<QString> recoverSwap(const QString& folder);
    // The diameter the tiles are made for: the first member's, 720 without members.
    static qint64 diameterOf(const UnionData& data);
    // The whole-file size: the first member whose resolution is a plain decimal, else 720.
    static qint64 wholeFileSizeOf(const UnionData& data);
    // The bit rate: the first member's rate, "1M" without one.
    static QString rateOf(const UnionData& data);

    // Folders in use by a cut or an upload are never deleted by a new cut.
    static bool holdFolder(const QString& folder);
    static void releaseFolder(const QString& folder);
    static bool folderInUse(const QString& folder);

    // The arguments of one process making the tiles of `tiles` (written to `outputs`), scaled
    // and encoded as `grouping` says (its count of tiles per process plays no part here).
    static QStringList tileArguments(const QString& source, const TilingPlan& plan,
                                     const QList<TilingPlan::Tile>& tiles, const QStringList& outputs,
                                     const QString& rate, const TileGrouping& grouping);
    // Size (rotation applied) and duration from ffprobe's JSON answer.
    struct Probe {
        QSize size;
        double seconds = 0;
    };
    static std::optional<Probe> parseProbe(const QByteArray& json);

private:
    struct Group;
    void probe(const QString& source, std::function<void(std::optional<Probe>)> done);
    void startCut(const QString& source, const UnionData& data, const Probe& probe);
    // Takes the run's callbacks, or answers folderInUse while another run is going.
    bool begin(Progress progress, Completion completion);
    void startNext();
    void groupFinished(int index, const FFmpegResult& result);
    void reportProgress();
    void end(Outcome outcome);

    Tools m_tools;
    bool m_busy = false;
    bool m_cancelling = false;
    int m_stopping = 0;
    Progress m_progress;
    Completion m_completion;
    QString m_folder;
    QString m_newTiles; // the cut's new folder, while a cut runs
    bool m_holdsFolder = false;
    double m_seconds = 0;
    double m_shown = 0;
    QList<Group*> m_groups;
    int m_next = 0;
    QList<QPointer<FFmpegJob>> m_running;
    QStringList m_failures;
    QPointer<FFmpegJob> m_probeJob;
    quint64 m_generation = 0;
};
