#pragma once
// Prepares a picture or video for a union: pads it with black to the aspect of the whole
// union picture, cuts it into one square tile per grid cell and encodes every tile as the
// H.264 file that one device plays (TilingPlan gives the geometry). Also encodes one whole
// file for all members alike.
//
// Tiles are made kTilesPerProcess at a time (in row order) by ffmpeg processes that decode
// the source once, drop the frames the output rate does not keep, scale the whole picture
// once into the encoder's pixel format (TilingPlan::scaledFilter), pad it and split it into
// their tiles, each a crop of d x d, encoded with kEncoderThreads threads (at most
// kMaxProcesses processes at once): one pass, one encoding generation, no intermediate
// files. The grouping was chosen by measurement (tiling_bench, 3 x 3 tiles of a 1080p clip:
// one process for all nine tiles with three encoder threads each took about 0.8 times the
// wall time of one process per tile and 0.8 times the processor time of one process
// scaling each tile on its own; a process per row was as fast but took about 1.1 times that
// processor time, and one encoder thread per tile twice the wall time). Each tile is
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
    };

    // Processes of one cut at once.
    static constexpr int kMaxProcesses = 9;
    // Tiles made by one process (each decodes and pads the source once), and the encoder
    // threads of each tile.
    static constexpr int kTilesPerProcess = 9;
    static constexpr int kEncoderThreads = 3;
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

    // The arguments of one process making the tiles of `tiles` (written to `outputs`).
    static QStringList tileArguments(const QString& source, const TilingPlan& plan,
                                     const QList<TilingPlan::Tile>& tiles, const QStringList& outputs,
                                     const QString& rate, int encoderThreads = kEncoderThreads);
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
