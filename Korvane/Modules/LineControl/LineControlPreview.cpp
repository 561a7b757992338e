/*
 * Previews one file at a time and reports its end: by a timer for pictures, by the frame numbers
 * for GIFs, and by player signals or the progress watch for videos. showItem() raises
 * m_generation, and the callbacks carry the number they were made under. finish() and fail() drop
 * a call whose number is out of date or has already ended, so one item ends at most once. Pictures
 * and GIFs share m_imageView, videos use m_playView, and m_stack switches between them.
 */
#include "Modules/LineControl/LineControlPreview.h"

#include "App/ApplicationHelpers.h"

#include <Ambrel/Log.h>

#include <QAudioOutput>
#include <QFileInfo>
#include <QImageReader>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMovie>
#include <QStackedLayout>
#include <QWheelEvent>

namespace korvane {

void NoMousePlayView::wheelEvent(QWheelEvent* event)
{
    // The player never scrolls: the wheel goes on to the parent.
    if (QWidget* parent = parentWidget())
        QCoreApplication::sendEvent(parent, event);
    else
        event->ignore();
}

// The watch is given the member m_scheduler, not the parameter, which has been moved from by then;
// m_scheduler must therefore stay declared before m_videoWatch.
LineControlPreview::LineControlPreview(am::SchedulerPtr scheduler, QWidget* parent)
    : QWidget(parent), m_scheduler(std::move(scheduler)), m_videoWatch(m_scheduler)
{
    selectMediaBackend();
    m_imageView = new QLabel;
    m_imageView->setAlignment(Qt::AlignCenter);
    m_imageView->setMinimumSize(1, 1);
    // The label's size must not follow its pixmap. Otherwise a large picture would push the layout
    // wider, and every rescale() would feed the next resize.
    m_imageView->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_imageView);
    setStyleSheet(QStringLiteral("background: black;"));
}

LineControlPreview::~LineControlPreview()
{
    // Raised first, so that a callback arriving during the teardown counts as out of date.
    ++m_generation;
    m_pictureWait.dispose();
    m_videoWatch.forget();
    clearMedia();
}

void LineControlPreview::selectMediaBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

bool LineControlPreview::isPicture(const QUrl& url)
{
    return pictureFileTypes().contains(QFileInfo(url.path()).suffix(), Qt::CaseSensitive);
}

bool LineControlPreview::isGif(const QUrl& url)
{
    return QFileInfo(url.path()).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0;
}

bool LineControlPreview::isShowingPicture() const
{
    return m_stack->currentWidget() == m_imageView;
}

void LineControlPreview::clearMedia()
{
    // Disconnected before stop(), whose own status signals would otherwise reach the handlers
    // here. The objects go through deleteLater() because this can run inside one of their signals:
    // an end reported by the player may lead straight to the next showItem(). The pointers are
    // cleared by hand below, as the objects live on until the event loop runs.
    if (m_player) {
        m_player->disconnect(this);
        m_player->stop();
        m_player->deleteLater();
    }
    if (m_audio)
        m_audio->deleteLater();
    if (m_movie) {
        m_movie->disconnect(this);
        m_movie->stop();
        m_movie->deleteLater();
    }
    m_player = nullptr;
    m_audio = nullptr;
    m_movie = nullptr;
}

void LineControlPreview::showItem(const QUrl& url)
{
    const quint64 generation = ++m_generation;
    m_pictureWait.dispose();
    m_videoWatch.forget();
    m_picturePaused = false;
    const QString path = url.toLocalFile();
    if (isPicture(url)) {
        // The movie must be gone before showPicture(), since rescale() prefers a movie to the
        // pixmap.
        clearMedia();
        m_stack->setCurrentWidget(m_imageView);
        // A picture that cannot be read shows nothing and still ends after its time.
        QImageReader reader(path);
        // Turns the picture as its orientation data says, so photos taken upright do not lie on
        // their side.
        reader.setAutoTransform(true);
        showPicture(QPixmap::fromImage(reader.read()));
        startPictureTimer(pictureDuration);
        return;
    }
    if (!QFileInfo(path).isFile()) {
        // Nothing to play: an empty view, without making a player for it.
        clearMedia();
        m_stack->setCurrentWidget(m_imageView);
        showPicture({});
        // Reports failed() and ended() within this call, so a listener may start the next item
        // before it returns; nothing may follow it here.
        fail(generation, Failure::missing);
        return;
    }
    if (isGif(url))
        startGif(path);
    else
        startVideo(url);
}

void LineControlPreview::showPicture(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    rescale();
}

void LineControlPreview::rescale()
{
    if (m_movie) {
        const QSize frame = m_movie->currentPixmap().size();
        if (!frame.isEmpty())
            m_movie->setScaledSize(frame.scaled(m_imageView->size(), Qt::KeepAspectRatio));
        return;
    }
    if (m_pixmap.isNull()) {
        m_imageView->clear();
        return;
    }
    // Scaled from the kept original each time, so repeated resizing does not blur the picture
    // further. A 1920 x 1080 picture in a 640 x 480 label becomes 640 x 360.
    m_imageView->setPixmap(m_pixmap.scaled(m_imageView->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void LineControlPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rescale();
}

void LineControlPreview::startPictureTimer(am::DispatchTimeInterval duration)
{
    m_pictureWait.dispose();
    m_pictureLeft = duration;
    m_pictureStarted = m_scheduler->now();
    const quint64 generation = m_generation;
    QPointer<LineControlPreview> self(this);
    m_pictureWait = m_scheduler->scheduleAfter(duration, [self, generation] {
        if (self) {
            // Cleared before finish(): a listener of ended() may start the next picture, and
            // clearing afterwards would wipe that picture's timer.
            self->m_pictureWait = {};
            self->finish(generation);
        }
    });
}

void LineControlPreview::stopPictureTimer()
{
    m_pictureWait.dispose();
    m_videoWatch.forget();
    m_picturePaused = false;
    ++m_generation; // nothing shown now reports an end any more
}

void LineControlPreview::startGif(const QString& path)
{
    clearMedia();
    m_stack->setCurrentWidget(m_imageView);
    m_pixmap = {};
    const quint64 generation = m_generation;
    auto* movie = new QMovie(path, QByteArray(), this);
    // The first frame is decoded before any signal is connected, so an unreadable file is caught
    // here and the movie can be deleted directly.
    if (!movie->isValid() || !movie->jumpToFrame(0) || movie->currentImage().isNull()) {
        delete movie;
        m_imageView->clear();
        fail(generation, Failure::unplayable);
        return;
    }
    // One frame, or frames without timing: shown like a picture.
    if (movie->frameCount() <= 1 || movie->nextFrameDelay() <= 0) {
        // A frame count of 0, which QMovie gives for formats that cannot tell, lands here too. The
        // pixmap is taken before its movie is deleted.
        const QPixmap first = movie->currentPixmap();
        delete movie;
        showPicture(first);
        startPictureTimer(pictureDuration);
        return;
    }
    m_movie = movie;
    // No frame seen yet: with -1 the first frameChanged() cannot pass for a return to the start.
    // In a GIF of 12 frames the numbers rise to 11, and the following 0 is smaller, which ends the
    // pass.
    m_lastGifFrame = -1;
    m_imageView->setMovie(movie);
    connect(movie, &QMovie::frameChanged, this, [this, generation](int frame) {
        // Back at an earlier frame: one pass through the frames is over.
        if (m_lastGifFrame >= 0 && frame < m_lastGifFrame) {
            // Paused before the end is reported, as a listener of ended() may put another movie
            // into m_movie.
            if (m_movie)
                m_movie->setPaused(true);
            finish(generation);
            return;
        }
        m_lastGifFrame = frame;
    });
    connect(movie, &QMovie::finished, this, [this, generation] { finish(generation); });
    connect(movie, &QMovie::error, this, [this, generation] { fail(generation, Failure::unplayable); });
    rescale();
    movie->start();
}

void LineControlPreview::showPlayView()
{
    if (!m_playView) {
        // The video view brings the media backend in: made once, for the first video.
        m_playView = new NoMousePlayView;
        m_playView->setAspectRatioMode(Qt::KeepAspectRatio);
        m_stack->addWidget(m_playView);
    }
    m_stack->setCurrentWidget(m_playView);
}

void LineControlPreview::startVideo(const QUrl& url)
{
    clearMedia();
    showPlayView();
    const quint64 generation = m_generation;
    m_player = new QMediaPlayer(this);
    // Without a sound device an audio output would bring the player down.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_audio = new QAudioOutput(this);
        m_player->setAudioOutput(m_audio);
    }
    m_player->setVideoOutput(m_playView);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this, generation](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            finish(generation);
        else if (status == QMediaPlayer::InvalidMedia)
            fail(generation, Failure::unplayable);
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this, generation](QMediaPlayer::Error, const QString& text) {
                AM_LOG_AT(am::LogLevel::Warning, QStringLiteral("Line-control preview cannot play: %1").arg(text));
                fail(generation, Failure::unplayable);
            });
    m_player->setSource(url);
    m_player->play();
    m_videoGeneration = generation;
    if (m_endedGeneration == generation) // a source that failed at once has ended already
        return;
    // The watch outlives single players, so it reads this one through a guarded pointer and gets
    // an empty sample once the player is deleted.
    QPointer<QMediaPlayer> player(m_player);
    m_videoWatch.start(
        [player] {
            if (!player)
                return linecontrol::VideoProgressWatch::Sample{};
            return linecontrol::VideoProgressWatch::Sample{
                videoPhase(player->playbackState(), player->mediaStatus()), player->position(),
                player->duration()};
        },
        [this, generation](linecontrol::VideoProgressWatch::Verdict verdict) {
            videoExpired(generation, verdict);
        });
}

linecontrol::VideoProgressWatch::Phase LineControlPreview::videoPhase(QMediaPlayer::PlaybackState state,
                                                                      QMediaPlayer::MediaStatus status)
{
    // Both conditions are needed, because a player can be in PlayingState while its media still
    // loads or has stalled. PlayingState with StalledMedia is therefore waiting, and falls under
    // the wait limit instead of the stall limit.
    const bool loaded = status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia;
    return state == QMediaPlayer::PlayingState && loaded ? linecontrol::VideoProgressWatch::Phase::playing
                                                         : linecontrol::VideoProgressWatch::Phase::waiting;
}

void LineControlPreview::videoExpired(quint64 generation, linecontrol::VideoProgressWatch::Verdict verdict)
{
    if (generation != m_generation || m_endedGeneration == generation)
        return;
    using Verdict = linecontrol::VideoProgressWatch::Verdict;
    // Whole seconds for the log, cut off and not rounded: 1,900 ms reads as 1 s.
    const auto seconds = [](am::DispatchTimeInterval time) {
        return qint64(std::chrono::duration_cast<std::chrono::seconds>(time).count());
    };
    QString what;
    switch (verdict) {
    case Verdict::stalled:
        what = QStringLiteral("the video made no progress for %1 s while playing")
                   .arg(seconds(m_videoWatch.still()));
        break;
    case Verdict::waitedTooLong:
        what = QStringLiteral("the video did not load or play for %1 s").arg(seconds(m_videoWatch.waited()));
        break;
    case Verdict::overdue:
        what = QStringLiteral("the video did not end after playing for %1 s")
                   .arg(seconds(m_videoWatch.played()));
        break;
    }
    const linecontrol::VideoProgressWatch::Sample& seen = m_videoWatch.lastSample();
    AM_LOG_AT(am::LogLevel::Warning,
              QStringLiteral("Line-control preview: %1 (player state %2, media status %3, at "
                             "%4 of %5 ms); taken as ended")
                  .arg(what)
                  .arg(m_player ? int(m_player->playbackState()) : -1)
                  .arg(m_player ? int(m_player->mediaStatus()) : -1)
                  .arg(seen.positionMs)
                  .arg(seen.durationMs));
    // Ends through finish() and not fail(): no failed() goes out, so the screen shows no alert and
    // treats it as an ordinary end.
    finish(generation);
}

void LineControlPreview::finish(quint64 generation)
{
    if (generation != m_generation || m_endedGeneration == generation)
        return;
    // Marked before the signal, since ended() can lead back into this object. With item 7 showing,
    // the first call sets 7 and reports; a second call for 7 is dropped, and so is any call for 7
    // once showItem() has moved on to 8.
    m_endedGeneration = generation;
    m_videoWatch.forget();
    emit ended();
}

void LineControlPreview::fail(quint64 generation, Failure failure)
{
    if (generation != m_generation || m_endedGeneration == generation)
        return;
    // Marked as ended before stop(), so that nothing the player signals while stopping is reported
    // as well. A broken file can raise both an error and InvalidMedia; the first one counts.
    // failed() must go out before ended(), because the screen decides in its ended() handler
    // whether the item had failed.
    m_endedGeneration = generation;
    m_videoWatch.forget();
    if (m_player)
        m_player->stop();
    emit failed(failure);
    emit ended();
}

void LineControlPreview::pausePreview()
{
    if (m_player)
        m_player->pause();
    m_videoWatch.stop(); // time paused counts toward no bound
    if (m_movie)
        m_movie->setPaused(true);
    if (!m_pictureWait.isDisposed()) {
        // A five-second picture paused after 2 s keeps 3 s; resumed and paused again after 1 s, it
        // keeps 2 s. A second pause in a row finds the timer disposed and leaves the remaining
        // time alone.
        const am::DispatchTimeInterval ran = m_scheduler->now() - m_pictureStarted;
        m_pictureLeft = std::max(am::DispatchTimeInterval::zero(), m_pictureLeft - ran);
        m_pictureWait.dispose();
        m_picturePaused = true;
    }
}

void LineControlPreview::resumePreview()
{
    if (isShowingPicture()) {
        if (m_movie) {
            m_movie->setPaused(false);
        } else if (m_picturePaused) {
            m_picturePaused = false;
            const am::DispatchTimeInterval left = m_pictureLeft;
            startPictureTimer(left);
        }
        return;
    }
    if (m_player) {
        m_player->play();
        // The watch goes on just for the item it was started for and while its end is unreported.
        // After stopPictureTimer() the generation has moved on, so a video left on screen plays
        // again unwatched.
        if (m_videoGeneration == m_generation && m_endedGeneration != m_generation)
            m_videoWatch.resume();
    }
}

} // namespace korvane
