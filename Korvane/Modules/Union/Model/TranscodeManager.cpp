#include "Modules/Union/Model/TranscodeManager.h"

#include "Modules/Union/Model/UnionLog.h"

#include <Ambrel/Localized.h>
#include <KVSocket/KVTranscode.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSet>
#include <QTimer>

#include <cmath>
#include <filesystem>

struct TranscodeManager::Group {
    QStringList arguments;
    QStringList temporaries; // written by the process
    QStringList results;     // their names after success
    double fraction = 0;     // of the source's duration done
    bool done = false;
    QPointer<FFmpegJob> job;
};

namespace {

QMutex& foldersMutex()
{
    static QMutex mutex;
    return mutex;
}

QSet<QString>& heldFolders()
{
    static QSet<QString> folders;
    return folders;
}

QString canonicalFolder(const QString& folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// The input options of an encoding (up to and including the input path) and its output
// options (between the input and the output path), from the shared argument list.
std::pair<QStringList, QStringList> splitArguments(const QStringList& all, const QString& input)
{
    const qsizetype in = all.indexOf(input);
    if (in < 0 || all.size() < in + 2)
        return {};
    return {all.mid(0, in + 1), all.mid(in + 1, all.size() - in - 2)};
}

// Removes a folder; a link at that path is removed itself, never its target.
bool removeFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return QFile::remove(path);
    return !info.exists() || QDir(path).removeRecursively();
}

bool renamePath(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    return !error;
}

bool pathExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// How a swap of the new tiles into the work folder ended.
enum class Swap { done, notReplaced, earlierLeft };

// Puts the new folder in the place of `folder` (a folder, a link or a file, or nothing).
// The earlier one is moved aside and removed only once the new one is in place; when that
// fails, it is put back. The caller has cleared the aside place (recoverSwap).
Swap replaceFolder(const QString& fresh, const QString& folder)
{
    const QString aside = TranscodeManager::earlierTilesFolder(folder);
    if (pathExists(aside))
        return Swap::notReplaced;
    const bool earlier = pathExists(folder);
    if (earlier && !renamePath(folder, aside))
        return Swap::notReplaced;
    if (!renamePath(fresh, folder)) {
        if (earlier)
            renamePath(aside, folder);
        return Swap::notReplaced;
    }
    if (earlier && !removeFolder(aside))
        return Swap::earlierLeft;
    return Swap::done;
}

QString leftoverMessage(const QString& aside)
{
    return am::localized(QStringLiteral("kl_tiles_earlier_left")).arg(QDir::toNativeSeparators(aside));
}

// What a cut leaves when its manager goes while children still run: the new folder and
// the hold on the work folder, both given up once the last child has ended.
struct Leftovers {
    QString newTiles;
    QString heldFolder;
    ~Leftovers()
    {
        if (!newTiles.isEmpty())
            removeFolder(newTiles);
        if (!heldFolder.isEmpty())
            TranscodeManager::releaseFolder(heldFolder);
    }
};

} // namespace

TranscodeManager::TranscodeManager(Tools tools, QObject* parent) : QObject(parent), m_tools(std::move(tools))
{
}

TranscodeManager::~TranscodeManager()
{
    // Children go with the manager without being waited for: a running job's process
    // ends after it and takes its partial files along; the new folder and the hold on the
    // work folder go when the last one has ended.
    m_completion = nullptr;
    m_progress = nullptr;
    auto leftovers = std::make_shared<Leftovers>();
    leftovers->newTiles = m_newTiles;
    if (m_holdsFolder)
        leftovers->heldFolder = m_folder;
    for (const Group* group : std::as_const(m_groups)) {
        if (FFmpegJob* job = group->job.data()) {
            job->disconnect(this);
            job->setWhenGone([leftovers] {});
            delete job;
        }
        for (const QString& temporary : group->temporaries)
            QFile::remove(temporary);
    }
    qDeleteAll(m_groups);
}

QString TranscodeManager::workFolder(const QString& transcodedDirectory, const QString& source, qint64 row,
                                     qint64 colomn)
{
    return QDir(transcodedDirectory)
        .filePath(QStringLiteral("%1_%2x%3").arg(QFileInfo(source).completeBaseName()).arg(row).arg(colomn));
}

QString TranscodeManager::tileFile(const QString& folder, const QString& base, int r, int c)
{
    return QDir(folder).filePath(QStringLiteral("%1_result_%2_%3.mp4").arg(base).arg(r).arg(c));
}

QString TranscodeManager::newTilesFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return QDir(info.path()).filePath(QStringLiteral(".%1.new").arg(info.fileName()));
}

QString TranscodeManager::earlierTilesFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return QDir(info.path()).filePath(QStringLiteral(".%1.old").arg(info.fileName()));
}

std::optional<QString> TranscodeManager::recoverSwap(const QString& folder)
{
    const QString aside = earlierTilesFolder(folder);
    if (!pathExists(aside))
        return std::nullopt;
    // Ended between its two renames: the earlier tiles go back where they were (the new
    // folder beside them is made anew by the cut).
    if (!pathExists(folder)) {
        if (renamePath(aside, folder)) {
            qCInfo(lcUnion).noquote()
                << "the earlier tiles of an interrupted swap were put back in" << folder;
            return std::nullopt;
        }
    } else if (removeFolder(aside)) {
        return std::nullopt;
    }
    qCWarning(lcUnion).noquote() << "the earlier tiles could not be removed from" << aside;
    return aside;
}

qint64 TranscodeManager::diameterOf(const UnionData& data)
{
    const auto all = data.allDevices();
    return all.isEmpty() ? 720 : all.first()->diameter();
}

qint64 TranscodeManager::wholeFileSizeOf(const UnionData& data)
{
    for (const auto& device : data.allDevices()) {
        const QString text = device->resolution();
        bool ok = false;
        const qint64 n = text.toLongLong(&ok, 10);
        if (ok && !text.isEmpty() && text.front().isDigit() && n > 0)
            return n;
    }
    return 720;
}

QString TranscodeManager::rateOf(const UnionData& data)
{
    const auto all = data.allDevices();
    const QString rate = all.isEmpty() ? QString() : all.first()->rate();
    return rate.isEmpty() ? QStringLiteral("1M") : rate;
}

bool TranscodeManager::holdFolder(const QString& folder)
{
    QMutexLocker lock(&foldersMutex());
    const QString key = canonicalFolder(folder);
    if (heldFolders().contains(key))
        return false;
    heldFolders().insert(key);
    return true;
}

void TranscodeManager::releaseFolder(const QString& folder)
{
    QMutexLocker lock(&foldersMutex());
    heldFolders().remove(canonicalFolder(folder));
}

bool TranscodeManager::folderInUse(const QString& folder)
{
    QMutexLocker lock(&foldersMutex());
    return heldFolders().contains(canonicalFolder(folder));
}

QStringList TranscodeManager::tileArguments(const QString& source, const TilingPlan& plan,
                                            const QList<TilingPlan::Tile>& tiles, const QStringList& outputs,
                                            const QString& rate, const TileGrouping& grouping)
{
    const QStringList shared =
        kv::transcodeArguments(source, QStringLiteral("-"), int(plan.d), int(plan.d), rate);
    const auto [input, output] = splitArguments(shared, source);
    if (input.isEmpty() || tiles.isEmpty() || tiles.size() != outputs.size())
        return {};
    const qsizetype rateAt = output.indexOf(QStringLiteral("-r"));
    const qsizetype formatAt = output.indexOf(QStringLiteral("-pix_fmt"));
    if (rateAt < 0 || rateAt + 1 >= output.size() || formatAt < 0 || formatAt + 1 >= output.size())
        return {};
    const QString pixelFormat = output.at(formatAt + 1);
    // One decode; frames the output rate drops are dropped before the filters (fps). Scaled
    // once: into the encoder's pixel format (the range conversion in the same pass) at the
    // size where every tile is d x d, padded once and split, each tile a crop, which copies
    // nothing. Each tile on its own: padded once and split, each tile cropped, scaled and
    // converted by itself.
    QString graph = QStringLiteral("[0:v]fps=") + output.at(rateAt + 1) + QLatin1Char(',');
    if (!grouping.scaleEachTile)
        graph += plan.scaledFilter(pixelFormat) + QLatin1Char(',');
    else if (const QString padded = plan.paddedFilter(); !padded.isEmpty())
        graph += padded + QLatin1Char(',');
    graph += QStringLiteral("split=%1").arg(tiles.size());
    for (int i = 0; i < tiles.size(); ++i)
        graph += QStringLiteral("[s%1]").arg(i);
    for (int i = 0; i < tiles.size(); ++i) {
        const QString tile = grouping.scaleEachTile ? plan.croppedTileFilter(tiles.at(i)) +
                                                          QStringLiteral(",format=") + pixelFormat
                                                    : plan.scaledTileFilter(tiles.at(i));
        graph += QStringLiteral(";[s%1]%2[o%1]").arg(i).arg(tile);
    }
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-nostats"),  QStringLiteral("-loglevel"),
                     QStringLiteral("error"),        QStringLiteral("-progress"), QStringLiteral("pipe:1")};
    args << input << QStringLiteral("-filter_complex") << graph;
    for (int i = 0; i < tiles.size(); ++i) {
        args << QStringLiteral("-map") << QStringLiteral("[o%1]").arg(i) << QStringLiteral("-map")
             << QStringLiteral("0:a?") << output;
        args << QStringLiteral("-threads") << QString::number(grouping.encoderThreads);
        args << QStringLiteral("-f") << QStringLiteral("mp4") << outputs.at(i);
    }
    return args;
}

std::optional<TranscodeManager::Probe> TranscodeManager::parseProbe(const QByteArray& json)
{
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonArray streams = root.value(QStringLiteral("streams")).toArray();
    if (streams.isEmpty())
        return std::nullopt;
    const QJsonObject stream = streams.first().toObject();
    Probe probe;
    probe.size =
        QSize(stream.value(QStringLiteral("width")).toInt(), stream.value(QStringLiteral("height")).toInt());
    int rotation =
        stream.value(QStringLiteral("tags")).toObject().value(QStringLiteral("rotate")).toString().toInt();
    for (const QJsonValue& side : stream.value(QStringLiteral("side_data_list")).toArray()) {
        if (side.toObject().contains(QStringLiteral("rotation")))
            rotation = side.toObject().value(QStringLiteral("rotation")).toInt();
    }
    // ffmpeg turns the picture when it decodes: the tiles are cut from the turned size.
    if (std::abs(rotation) % 180 == 90)
        probe.size.transpose();
    probe.seconds = root.value(QStringLiteral("format"))
                        .toObject()
                        .value(QStringLiteral("duration"))
                        .toString()
                        .toDouble();
    if (!probe.size.isValid() || probe.size.isEmpty())
        return std::nullopt;
    return probe;
}

void TranscodeManager::probe(const QString& source, std::function<void(std::optional<Probe>)> done)
{
    if (kv::fileKind(source) == QLatin1String("image")) {
        // ffmpeg ignores the EXIF rotation of pictures, and so does this size.
        QImageReader reader(source);
        const QSize size = reader.size();
        const quint64 generation = m_generation;
        QTimer::singleShot(0, this, [this, done, size, generation] {
            if (generation == m_generation)
                done(size.isValid() && !size.isEmpty() ? std::optional<Probe>(Probe{size, kPictureSeconds})
                                                       : std::nullopt);
        });
        return;
    }
    auto* job =
        new FFmpegJob(m_tools.ffprobe,
                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                       QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                       QStringLiteral("stream=width,height:stream_tags=rotate:stream_side_data=rotation:"
                                      "format=duration"),
                       QStringLiteral("-of"), QStringLiteral("json"), source},
                      this);
    m_probeJob = job;
    connect(job, &FFmpegJob::finished, this, [job, done](const FFmpegResult& result) {
        job->deleteLater();
        done(result.succeeded() ? parseProbe(result.output) : std::nullopt);
    });
    job->start();
}

bool TranscodeManager::begin(Progress progress, Completion completion)
{
    if (m_busy) {
        if (completion)
            completion({EditError::folderInUse, {}, QStringLiteral("a cut is already running")});
        return false;
    }
    m_busy = true;
    ++m_generation;
    m_progress = std::move(progress);
    m_completion = std::move(completion);
    m_shown = 0;
    m_failures.clear();
    return true;
}

void TranscodeManager::cut(const QString& source, const UnionData& data, Progress progress,
                           Completion completion)
{
    if (!begin(std::move(progress), std::move(completion)))
        return;
    if (data.row() < 1 || data.colomn() < 1) {
        end({EditError::wrongRowColomn, {}, QStringLiteral("Error row or column")});
        return;
    }
    if (diameterOf(data) < 1) {
        end({EditError::resolutionFail, {}, QStringLiteral("the first member has no display diameter")});
        return;
    }
    m_folder = workFolder(m_tools.transcodedDirectory, source, data.row(), data.colomn());
    if (!holdFolder(m_folder)) {
        const QString folder = m_folder;
        m_folder.clear();
        end({EditError::folderInUse, folder, QStringLiteral("%1 is in use").arg(folder)});
        return;
    }
    m_holdsFolder = true;
    // Nobody else writes here while it is held: what an interrupted swap left is put right
    // first, or the cut fails naming what is in its way.
    if (const std::optional<QString> leftover = recoverSwap(m_folder)) {
        end({EditError::directoryError, *leftover, leftoverMessage(*leftover)});
        return;
    }
    // What the completion needs of the union, kept by value: the caller's union may change.
    const auto copy =
        UnionData::create(data.name(), data.row(), data.colomn(), data.isTop(), data.url(), data.devices());
    const quint64 generation = m_generation;
    probe(source, [this, source, copy, generation](std::optional<Probe> found) {
        if (generation != m_generation)
            return;
        if (!found) {
            end({EditError::resolutionFail,
                 {},
                 QStringLiteral("the size of %1 could not be read").arg(source)});
            return;
        }
        startCut(source, *copy, *found);
    });
}

void TranscodeManager::startCut(const QString& source, const UnionData& data, const Probe& probe)
{
    const std::optional<TilingPlan> plan =
        TilingPlan::make(probe.size, data.row(), data.colomn(), diameterOf(data));
    if (!plan) {
        end({EditError::resolutionFail,
             {},
             QStringLiteral("no tiles for %1x%2").arg(probe.size.width()).arg(probe.size.height())});
        return;
    }
    m_seconds = probe.seconds > 0 ? probe.seconds : kPictureSeconds;
    // The earlier tiles stay where they are until the new ones are all made. A new folder
    // left by a cut that never ended is the held work folder's: nobody else writes there.
    m_newTiles = newTilesFolder(m_folder);
    if (!removeFolder(m_newTiles) || !QDir().mkpath(m_newTiles)) {
        end({EditError::directoryError, m_folder, QStringLiteral("Failed to create directory")});
        return;
    }
    m_shown = 0.05;
    if (m_progress)
        m_progress(m_shown);
    const QString base = QFileInfo(source).completeBaseName();
    const QString rate = rateOf(data);
    // Tiles in row order, as many to a process as the cores the cut may use suggest.
    const TileGrouping grouping =
        TileGrouping::forCores(m_tools.cores > 0 ? m_tools.cores : TileGrouping::usableCores());
    for (qsizetype first = 0; first < plan->tiles.size(); first += grouping.tilesPerProcess) {
        auto* group = new Group;
        const QList<TilingPlan::Tile> tiles = plan->tiles.mid(first, grouping.tilesPerProcess);
        for (const TilingPlan::Tile& tile : tiles) {
            group->results << tileFile(m_newTiles, base, tile.row, tile.colomn);
            group->temporaries << group->results.last() + QStringLiteral(".part");
        }
        group->arguments = tileArguments(source, *plan, tiles, group->temporaries, rate, grouping);
        m_groups << group;
    }
    startNext();
}

void TranscodeManager::transcode(const QString& source, const UnionData& data, Progress progress,
                                 Completion completion)
{
    if (!begin(std::move(progress), std::move(completion)))
        return;
    const qint64 n = wholeFileSizeOf(data);
    const QString rate = rateOf(data);
    const QString output = QDir(m_tools.transcodedDirectory)
                               .filePath(QFileInfo(source).completeBaseName() + QStringLiteral(".mp4"));
    if (!QDir().mkpath(m_tools.transcodedDirectory)) {
        end({EditError::directoryError, {}, QStringLiteral("Failed to create directory")});
        return;
    }
    const QString temporary = output + QStringLiteral(".part");
    QStringList args = kv::transcodeArguments(source, temporary, int(n), int(n), rate);
    if (args.isEmpty()) {
        end({EditError::transcodeFail, {}, QStringLiteral("%1 is not a picture, GIF or video").arg(source)});
        return;
    }
    args.insert(args.size() - 1, QStringLiteral("-f"));
    args.insert(args.size() - 1, QStringLiteral("mp4"));
    args =
        QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostats"),  QStringLiteral("-loglevel"),
                    QStringLiteral("error"),        QStringLiteral("-progress"), QStringLiteral("pipe:1")} +
        args;
    const quint64 generation = m_generation;
    probe(source, [this, args, output, temporary, generation](std::optional<Probe> found) {
        if (generation != m_generation)
            return;
        m_seconds = found && found->seconds > 0 ? found->seconds : kPictureSeconds;
        m_shown = 0.05;
        if (m_progress)
            m_progress(m_shown);
        auto* group = new Group;
        group->arguments = args;
        group->temporaries << temporary;
        group->results << output;
        m_groups << group;
        m_folder.clear();
        startNext();
    });
}

void TranscodeManager::startNext()
{
    while (m_next < m_groups.size() && m_running.size() < kMaxProcesses) {
        const int index = m_next++;
        Group* group = m_groups.at(index);
        auto* job = new FFmpegJob(m_tools.ffmpeg, group->arguments, this);
        job->setExpectedOutputs(group->temporaries);
        group->job = job;
        m_running << job;
        connect(job, &FFmpegJob::outputLine, this, [this, group](const QByteArray& line) {
            const double seconds = FFmpegJob::progressSeconds(line);
            if (seconds < 0)
                return;
            if (seconds > 0 && m_seconds > 0)
                group->fraction = std::clamp(seconds / m_seconds, group->fraction, 1.0);
            reportProgress();
        });
        connect(job, &FFmpegJob::finished, this,
                [this, index](const FFmpegResult& result) { groupFinished(index, result); });
        job->start();
    }
}

void TranscodeManager::groupFinished(int index, const FFmpegResult& result)
{
    Group* group = m_groups.at(index);
    m_running.removeAll(group->job);
    group->job->deleteLater();
    group->done = true;
    group->fraction = 1.0;
    for (int i = 0; i < group->temporaries.size(); ++i) {
        const QString& temporary = group->temporaries.at(i);
        const QString& final = group->results.at(i);
        const QString name = QFileInfo(final).fileName();
        if (!result.succeeded()) {
            QFile::remove(temporary);
            m_failures << QStringLiteral("%1: %2").arg(name, result.message());
            continue;
        }
        // One rename replaces the earlier file: there is never a moment without one.
        if (!renamePath(temporary, final)) {
            QFile::remove(temporary);
            m_failures << QStringLiteral("%1: could not be written").arg(name);
        }
    }
    reportProgress();
    if (m_running.isEmpty() && m_next >= m_groups.size()) {
        if (!m_failures.isEmpty()) {
            end({EditError::transcodeFail, m_folder, m_failures.join(QLatin1Char('\n'))});
            return;
        }
        // Every tile checked before the cut counts as done.
        for (const Group* g : std::as_const(m_groups)) {
            for (const QString& path : g->results) {
                if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0) {
                    end({EditError::transcodeFail, m_folder,
                         QStringLiteral("%1 is missing").arg(QFileInfo(path).fileName())});
                    return;
                }
            }
        }
        const Swap swap = m_newTiles.isEmpty() ? Swap::done : replaceFolder(m_newTiles, m_folder);
        if (swap == Swap::notReplaced) {
            end({EditError::directoryError, m_folder,
                 QStringLiteral("the new tiles could not take the place of %1").arg(m_folder)});
            return;
        }
        if (swap == Swap::earlierLeft) {
            // The new tiles are in place, but the earlier ones are still beside them.
            m_newTiles.clear();
            const QString aside = earlierTilesFolder(m_folder);
            qCWarning(lcUnion).noquote() << "the earlier tiles could not be removed from" << aside;
            end({EditError::directoryError, aside, leftoverMessage(aside)});
            return;
        }
        const QString path = m_folder.isEmpty() ? m_groups.first()->results.first() : m_folder;
        m_shown = 1.0;
        if (m_progress)
            m_progress(1.0);
        end({EditError::none, path, {}});
        return;
    }
    startNext();
}

void TranscodeManager::reportProgress()
{
    if (m_groups.isEmpty())
        return;
    double sum = 0;
    for (const Group* group : std::as_const(m_groups))
        sum += group->fraction;
    const double shown = 0.05 + 0.94 * (sum / double(m_groups.size()));
    // Never backwards, and 1.0 only after the check.
    if (shown > m_shown + 1e-9 && shown <= 0.99 + 1e-9) {
        m_shown = shown;
        if (m_progress)
            m_progress(shown);
    }
}

void TranscodeManager::cancel()
{
    if (!m_busy || m_cancelling)
        return;
    ++m_generation;
    m_cancelling = true;
    m_next = int(m_groups.size());
    if (m_probeJob)
        m_probeJob->stop();
    // Every child is stopped; each one's partial files go once it has ended, and the
    // cut reports `cancelled` when the last one has.
    QList<QPointer<FFmpegJob>> running = m_running;
    m_running.clear();
    for (const Group* group : std::as_const(m_groups)) {
        const QPointer<FFmpegJob> job = group->job;
        if (!job || !running.contains(job))
            continue;
        job->disconnect(this);
        ++m_stopping;
        const QStringList temporaries = group->temporaries;
        connect(job, &FFmpegJob::finished, this, [this, job, temporaries] {
            for (const QString& temporary : temporaries)
                QFile::remove(temporary);
            job->deleteLater();
            if (--m_stopping == 0)
                end({EditError::cancelled, m_folder, QStringLiteral("cancelled")});
        });
        job->stop();
    }
    for (const Group* group : std::as_const(m_groups)) {
        for (const QString& temporary : group->temporaries)
            QFile::remove(temporary);
    }
    if (m_stopping == 0) {
        const QString folder = m_folder;
        QTimer::singleShot(0, this, [this, folder] {
            end({EditError::cancelled, folder, QStringLiteral("cancelled")});
        });
    }
}

void TranscodeManager::end(Outcome outcome)
{
    m_cancelling = false;
    qDeleteAll(m_groups);
    m_groups.clear();
    m_next = 0;
    m_running.clear();
    // Every child has ended by now: a cut that did not succeed leaves no new folder.
    if (!m_newTiles.isEmpty())
        removeFolder(std::exchange(m_newTiles, QString()));
    if (m_holdsFolder)
        releaseFolder(m_folder);
    m_holdsFolder = false;
    m_busy = false;
    if (!outcome.ok())
        qCWarning(lcUnion).noquote() << "tiling ended:" << outcome.message;
    const Completion completion = std::exchange(m_completion, nullptr);
    m_progress = nullptr;
    if (completion)
        completion(outcome);
}
